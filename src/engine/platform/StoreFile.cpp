#include "engine/platform/StoreFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

namespace Engine {

namespace {

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

std::optional<Store::Value> ValueAt(sqlite3_stmt* row, int column) {
    using Limits = std::numeric_limits<int>;
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return static_cast<int>(
                std::clamp<sqlite3_int64>(sqlite3_column_int64(row, column), Limits::min(), Limits::max()));
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_TEXT: return TextAt(row, column);
        default: return std::nullopt;
    }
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

} // namespace

void StoreFile::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void StoreFile::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

StoreFile::StoreFile(const std::filesystem::path& path, Access access) {
    sqlite3* database = nullptr;
    const int status = sqlite3_open(path.c_str(), &database);
    _database.reset(database);
    Check(status);
    if (access == Access::Exclusive) Execute("PRAGMA locking_mode = EXCLUSIVE");
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    Execute("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value)");
    _put = Prepare("INSERT OR REPLACE INTO entries(key, value) VALUES(?, ?)");
    _erase = Prepare("DELETE FROM entries WHERE key = ?");
}

Store::Entries StoreFile::ReadAll() {
    // A damaged index would still read, and then make every write fail.
    const Statement verdict = Prepare("PRAGMA integrity_check(1)");
    if (sqlite3_step(verdict.get()) != SQLITE_ROW || TextAt(verdict.get(), 0) != "ok") Check(SQLITE_CORRUPT);

    Store::Entries entries;
    const Statement rows = Prepare("SELECT key, value FROM entries");
    int status = sqlite3_step(rows.get());
    for (; status == SQLITE_ROW; status = sqlite3_step(rows.get())) {
        if (auto value = ValueAt(rows.get(), 1)) entries.emplace(TextAt(rows.get(), 0), std::move(*value));
    }
    Check(status);
    return entries;
}

void StoreFile::Write(const Store::Keys& keys, const Store::Entries& entries) {
    try {
        Execute("BEGIN");
        for (const std::string& key : keys) {
            const auto entry = entries.find(key);
            entry == entries.end() ? Erase(key) : Put(key, entry->second);
        }
        Execute("COMMIT");
    } catch (const std::runtime_error&) {
        // Its result does not matter: after some failures SQLite has rolled back already.
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void StoreFile::Sync() {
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

void StoreFile::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) throw std::runtime_error(sqlite3_errstr(status));
}

} // namespace Engine
