#include "engine/platform/StoreFile.h"

#include <fcntl.h>
#include <sqlite3.h>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Errors.h"

namespace Engine {

namespace {

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

constexpr const char* kTables =
    "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value);"
    "CREATE TABLE IF NOT EXISTS files(name TEXT PRIMARY KEY, content BLOB);"
    "CREATE TABLE IF NOT EXISTS aside(key TEXT PRIMARY KEY, value);";

/// The nearest value that the store can hold, and what was wrong if that is not the one on the disk.
std::pair<std::optional<Store::Value>, std::string> ValueAt(sqlite3_stmt* row, int column) {
    using Whole = std::numeric_limits<int>;
    using Real = std::numeric_limits<float>;
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 whole = sqlite3_column_int64(row, column);
            const int nearest = int(std::clamp<sqlite3_int64>(whole, Whole::min(), Whole::max()));
            return {nearest, nearest == whole ? "" : "is too large a whole number"};
        }
        case SQLITE_FLOAT: {
            const double real = sqlite3_column_double(row, column);
            if (std::isfinite(real) && std::abs(real) <= Real::max()) return {float(real), ""};
            return {std::nullopt, "is too large a number"};
        }
        case SQLITE_TEXT: return {TextAt(row, column), ""};
        case SQLITE_NULL: return {std::nullopt, "is empty"};
        default: return {std::nullopt, "is of no kind the store knows"};
    }
}

uint32_t BigEndian(std::string_view bytes, size_t at) {
    uint32_t word = 0;
    for (size_t i = 0; i < 4; ++i) word = word << 8 | uint8_t(bytes[at + i]);
    return word;
}

uint32_t LittleEndian(std::string_view bytes, size_t at) {
    uint32_t word = 0;
    for (size_t i = 4; i > 0; --i) word = word << 8 | uint8_t(bytes[at + i - 1]);
    return word;
}

/// The log's checksum, over pairs of words in the byte order that the log names.
struct Checksum {
    uint32_t first = 0;
    uint32_t second = 0;
    bool operator==(const Checksum&) const = default;
};

Checksum Sum(std::string_view bytes, bool bigEndian, Checksum sum) {
    const auto word = [&](size_t at) { return bigEndian ? BigEndian(bytes, at) : LittleEndian(bytes, at); };
    for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
        sum.first += word(at) + sum.second;
        sum.second += word(at + 4) + sum.first;
    }
    return sum;
}

int Bind(sqlite3_stmt* statement, int index, int value) {
    return sqlite3_bind_int(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    return sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

/// As long as the log grows before it is folded into the store: SQLite's own choice.
constexpr int kLogPagesToFold = 1000;
/// Beyond this the folds do not keep up with the commits, and the log is folded in the commit, as SQLite would.
constexpr int kLongestLog = 4 * kLogPagesToFold;
/// How long a write waits while the log is being folded before it fails.
constexpr int kLongestWaitMs = 200;

} // namespace

/// Folds the log into the store on a thread and a connection of its own. Folding writes the store's changed pages and
/// syncs both files, which took milliseconds of a frame when it came at the end of a commit; nothing is lost by doing
/// it elsewhere, since the log holds all of it until then.
///
/// The log starts afresh at the first commit after a fold that took all of it; what was committed during a fold is
/// folded right after the next commit, which leaves the fold the most time before the one after.
class StoreFile::LogFolder {
public:
    explicit LogFolder(std::filesystem::path path) : _path(std::move(path)), _thread([this] { Work(); }) {}

    ~LogFolder() {
        {
            const std::scoped_lock lock(_mutex);
            _quitting = true;
        }
        _wake.notify_one();
        _thread.join();
    }

    /// Hears how many pages the log holds after a commit, on the connection that commits. A fold is asked for once the
    /// log has grown by so many pages since it was last asked for or started afresh, and whenever it has gone on past
    /// the last fold instead of starting afresh. A log that grows on regardless is folded here and now.
    void Grew(sqlite3* committer, int pages) {
        const bool afresh = pages < _pages;
        if (afresh) _foldAt = kLogPagesToFold;
        _pages = pages;
        if (pages >= kLongestLog) {
            const std::unique_lock<std::mutex> noFold = Hold();
            sqlite3_wal_checkpoint_v2(committer, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            return;
        }
        const bool grown = pages >= _foldAt;
        if (grown) _foldAt = pages + kLogPagesToFold;
        {
            const std::scoped_lock lock(_mutex);
            if (afresh) _foldedTo = 0;
            if (_folding || !(grown || (_foldedTo > 0 && pages > _foldedTo))) return;
            _asked = true;
        }
        _wake.notify_one();
    }

    /// Once no fold is under way; none starts while the lock is held.
    std::unique_lock<std::mutex> Hold() {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [this] { return !_folding; });
        return lock;
    }

private:
    void Work() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _wake.wait(lock, [this] { return _asked || _quitting; });
            if (_quitting) break;
            _asked = false;
            _folding = true;
            lock.unlock();
            const int folded = Fold();
            lock.lock();
            _folding = false;
            if (folded > 0) _foldedTo = folded;
            _idle.notify_all();
        }
    }

    /// How many of the log's pages are in the store once it has folded. A fold that fails, on a full disk say, leaves
    /// the log as it was, to be folded once it has grown again. Each fold has a connection of its own, which holds
    /// nothing once it is closed.
    int Fold() const {
        sqlite3* opened = nullptr;
        const int status = sqlite3_open_v2(_path.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
        const std::unique_ptr<sqlite3, Close> database(opened);
        if (status != SQLITE_OK) return 0;
        sqlite3_busy_timeout(opened, kLongestWaitMs);
        // A connection finds the log only as it first reads; until then it has none to fold.
        if (sqlite3_exec(opened, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
            return 0;
        int logged = 0, folded = 0;
        const int folding = sqlite3_wal_checkpoint_v2(opened, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &folded);
        return folding == SQLITE_OK ? folded : 0;
    }

    const std::filesystem::path _path;
    std::mutex _mutex;
    std::condition_variable _wake, _idle;
    bool _asked = false, _folding = false, _quitting = false;
    /// Where the last fold left the log, until it starts afresh.
    int _foldedTo = 0;
    /// Only the thread that commits reads and writes these.
    int _pages = 0, _foldAt = kLogPagesToFold;
    std::thread _thread;
};

void StoreFile::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void StoreFile::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

StoreFile::StoreFile(const std::filesystem::path& path, Access access, bool existing) {
    sqlite3* database = nullptr;
    const int status = sqlite3_open(path.c_str(), &database);
    _database.reset(database);
    Check(status);
    // Until the store is judged, closing it must neither fold its log into it nor delete the log.
    Check(sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
    if (access == Access::Exclusive) Execute("PRAGMA locking_mode = EXCLUSIVE");
    if (existing) Judge();
    Check(sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr));
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    try {
        MakeTables();
    } catch (const std::runtime_error&) {
        // A store from before it kept files, on a disk that takes no writes: its tables wait for the first write.
        const Statement made = Prepare("SELECT count(*) FROM sqlite_master WHERE name IN ('files', 'aside')");
        if (!existing || sqlite3_step(made.get()) != SQLITE_ROW || sqlite3_column_int(made.get(), 0) == 2) throw;
    }
    _put = Prepare("INSERT OR REPLACE INTO entries(key, value) VALUES(?, ?)");
    _erase = Prepare("DELETE FROM entries WHERE key = ?");
    // An exclusive store is used alone, and folds its log as it commits.
    if (access == Access::Exclusive) return;
    _logFolder = std::make_unique<LogFolder>(path);
    sqlite3_busy_timeout(database, kLongestWaitMs);
    sqlite3_wal_hook(
        database,
        [](void* folder, sqlite3* committer, const char*, int pages) {
            static_cast<LogFolder*>(folder)->Grew(committer, pages);
            return SQLITE_OK;
        },
        _logFolder.get());
}

StoreFile::~StoreFile() = default;

void StoreFile::MakeTables() {
    if (_setAside) return;
    Execute(kTables);
    _keep = Prepare("INSERT OR REPLACE INTO files(name, content) VALUES(?, ?)");
    _forget = Prepare("DELETE FROM files WHERE name = ?");
    _setAside = Prepare("INSERT OR IGNORE INTO aside(key, value) SELECT key, value FROM entries WHERE key = ?");
}

void StoreFile::Create(const std::filesystem::path& path) {
    const std::filesystem::path beside = path.string() + ".new";
    std::error_code ignored;
    std::filesystem::remove(beside, ignored); // Left by a kill.
    std::filesystem::remove(beside.string() + "-journal", ignored);
    {
        sqlite3* database = nullptr;
        const int status = sqlite3_open(beside.c_str(), &database);
        const std::unique_ptr<sqlite3, Close> owner(database);
        // Without a log, all of it is in the file once this returns.
        if (status != SQLITE_OK || sqlite3_exec(database, kTables, nullptr, nullptr, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(database));
        }
    }
    std::filesystem::rename(beside, path);
    FileDescriptor(path.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

void StoreFile::Judge() {
    // A damaged index would still read, and then make every write fail.
    const Statement verdict = Prepare("PRAGMA integrity_check(1)");
    if (sqlite3_step(verdict.get()) != SQLITE_ROW || TextAt(verdict.get(), 0) != "ok") Check(SQLITE_CORRUPT);
    const Statement table = Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'entries'");
    if (sqlite3_step(table.get()) != SQLITE_ROW) throw std::runtime_error("it holds no entries");
}

std::string StoreFile::LogDamage(std::string_view log, std::string_view store) {
    constexpr size_t kHeader = 32;
    constexpr size_t kFrameHeader = 24;
    if (log.empty()) return {};
    if (log.size() < kHeader) return "its log is cut short";
    const uint32_t magic = BigEndian(log, 0);
    const uint32_t pageSize = BigEndian(log, 8);
    const bool pageSizeSound = pageSize >= 512 && pageSize <= 65536 && std::has_single_bit(pageSize);
    if ((magic & ~1u) != 0x377f0682 || BigEndian(log, 4) != 3007000 || !pageSizeSound) {
        return "its log is of another kind";
    }
    const bool bigEndian = magic & 1;
    const Checksum header = Sum(log.substr(0, 24), bigEndian, {});
    if (header != Checksum{BigEndian(log, 24), BigEndian(log, 28)}) return "its log's header is damaged";
    if (store.size() >= 18) {
        const uint32_t storePageSize = uint32_t(uint8_t(store[16])) << 8 | uint8_t(store[17]);
        if ((storePageSize == 1 ? 65536 : storePageSize) != pageSize) return "its log belongs to another store";
    }

    const size_t frameSize = kFrameHeader + pageSize;
    const auto ofThisLog = [&](size_t at) { return log.substr(at + 8, 8) == log.substr(16, 8); };
    const auto stored = [&](size_t at) { return Checksum{BigEndian(log, at + 16), BigEndian(log, at + 20)}; };
    const auto whole = [&](size_t at, Checksum before) {
        const Checksum sum =
            Sum(log.substr(at + kFrameHeader, pageSize), bigEndian, Sum(log.substr(at, 8), bigEndian, before));
        return ofThisLog(at) && sum == stored(at);
    };
    size_t at = kHeader;
    for (Checksum chain = header; at + frameSize <= log.size() && whole(at, chain); at += frameSize) chain = stored(at);
    // Beyond the first frame that is not whole, a transaction of this log that was committed would be lost.
    for (size_t later = at + frameSize; later + frameSize <= log.size(); later += frameSize) {
        const bool commits = BigEndian(log, later + 4) != 0;
        if (commits && ofThisLog(later - frameSize) && whole(later, stored(later - frameSize))) {
            return "its log is damaged";
        }
    }
    return {};
}

Store::Entries StoreFile::ReadAll() {
    Store::Entries entries;
    const Statement rows = Prepare("SELECT key, value FROM entries");
    int status = sqlite3_step(rows.get());
    std::vector<std::string> unsound;
    for (; status == SQLITE_ROW; status = sqlite3_step(rows.get())) {
        const std::string key = TextAt(rows.get(), 0);
        auto [value, fault] = ValueAt(rows.get(), 1);
        if (value) entries.emplace(key, *value);
        if (fault.empty()) continue;
        unsound.push_back(fmt::format("\"{}\" {}", key, fault));
        try {
            SetAside(key);
            value ? Put(key, *value) : Erase(key);
        } catch (const std::runtime_error&) {
            // On a full disk it stays where it is, until the key is written again.
        }
    }
    Check(status);
    if (!unsound.empty()) {
        Log::Notice(fmt::format("store.db holds values that it cannot use ({}); they are kept in its table \"aside\"",
                                fmt::join(unsound, ", ")));
    }
    return entries;
}

void StoreFile::SetAside(const std::string& key) {
    MakeTables();
    Check(Bind(_setAside.get(), 1, key));
    Run(_setAside);
}

Store::Contents StoreFile::ReadContents() {
    Store::Contents contents;
    if (!_keep) return contents; // A store from before it kept files.
    const Statement rows = Prepare("SELECT name, content, rowid FROM files");
    int status = sqlite3_step(rows.get());
    std::vector<std::string> unsound;
    std::vector<sqlite3_int64> unsoundRows;
    for (; status == SQLITE_ROW; status = sqlite3_step(rows.get())) {
        const std::string name = TextAt(rows.get(), 0);
        // Only a file of the data folder, under the one name that it is written by, and whole contents.
        const std::filesystem::path path(name);
        const bool named = sqlite3_column_type(rows.get(), 0) == SQLITE_TEXT && !name.empty() && path.is_relative() &&
                           path.lexically_normal() == path && *path.begin() != "..";
        if (!named || sqlite3_column_type(rows.get(), 1) != SQLITE_BLOB) {
            unsound.push_back(name);
            unsoundRows.push_back(sqlite3_column_int64(rows.get(), 2));
            continue;
        }
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(rows.get(), 1));
        const auto size = static_cast<size_t>(sqlite3_column_bytes(rows.get(), 1));
        contents.emplace(name, bytes ? std::string(bytes, size) : std::string());
    }
    Check(status);
    if (unsound.empty()) return contents;
    Log::Notice(
        fmt::format("store.db holds files that it cannot put in place (\"{}\"); they are kept in its table "
                    "\"aside\"",
                    fmt::join(unsound, "\", \"")));
    try {
        Execute("BEGIN");
        const Statement keep = Prepare(
            "INSERT OR IGNORE INTO aside(key, value) SELECT 'file ' || quote(name), content "
            "FROM files WHERE rowid = ?");
        const Statement forget = Prepare("DELETE FROM files WHERE rowid = ?");
        for (const sqlite3_int64 row : unsoundRows) {
            for (const Statement* statement : {&keep, &forget}) {
                Check(sqlite3_bind_int64(statement->get(), 1, row));
                Run(*statement);
            }
        }
        Execute("COMMIT");
    } catch (const std::runtime_error&) {
        // On a full disk they stay where they are, and are passed over again at the next start.
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return contents;
}

void StoreFile::Write(const Store::Keys& keys, const Store::Entries& entries, const Store::Contents& contents,
                      const Store::Keys& placed, const Store::Keys& aside) {
    // The files are replaced after this returns, so what they are replaced with must outlast a power cut first.
    const bool durable = !contents.empty();
    try {
        if (durable) Execute("PRAGMA synchronous = FULL");
        MakeTables();
        Execute("BEGIN");
        for (const std::string& key : aside) SetAside(key);
        for (const std::string& name : placed) Forget(name);
        for (const auto& [name, content] : contents) Keep(name, content);
        for (const std::string& key : keys) {
            const auto entry = entries.find(key);
            entry == entries.end() ? Erase(key) : Put(key, entry->second);
        }
        Execute("COMMIT");
    } catch (const std::runtime_error&) {
        // Its result does not matter: after some failures SQLite has rolled back already.
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        if (durable) sqlite3_exec(_database.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
        throw;
    }
    if (durable) sqlite3_exec(_database.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
}

void StoreFile::Sync() {
    const std::unique_lock<std::mutex> noFold = _logFolder ? _logFolder->Hold() : std::unique_lock<std::mutex>();
    Execute("PRAGMA wal_checkpoint(PASSIVE)");
}

StoreFile::Statement StoreFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

void StoreFile::Execute(const char* sql) {
    Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}

void StoreFile::Run(const Statement& statement) {
    sqlite3_step(statement.get());
    Check(sqlite3_reset(statement.get())); // Repeats the step's error, if it had one.
}

void StoreFile::Put(const std::string& key, const Store::Value& value) {
    Check(Bind(_put.get(), 1, key));
    Check(std::visit([this](const auto& held) { return Bind(_put.get(), 2, held); }, value));
    Run(_put);
}

void StoreFile::Erase(const std::string& key) {
    Check(Bind(_erase.get(), 1, key));
    Run(_erase);
}

void StoreFile::Keep(const std::string& name, const std::string& content) {
    Check(Bind(_keep.get(), 1, name));
    Check(sqlite3_bind_blob(_keep.get(), 2, content.data(), static_cast<int>(content.size()), SQLITE_STATIC));
    Run(_keep);
}

void StoreFile::Forget(const std::string& name) {
    Check(Bind(_forget.get(), 1, name));
    Run(_forget);
}

void StoreFile::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) throw std::runtime_error(sqlite3_errstr(status));
}

} // namespace Engine
