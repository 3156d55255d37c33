/*
 * Holds the entries in memory, read from store.db at the start, and writes the changed ones in the
 * Commit phase or on OnSave. Setters touch only the map and note the key; Commit writes the noted
 * keys in one go with the file contents that Files has not journaled yet, then has Files put them
 * in place. What is noted is forgotten only after a successful write, so a failed one is tried
 * again. A store that cannot be read is set aside whole, a value of the wrong type by its key.
 */
#include "engine/platform/Store.h"

#include "engine/platform/Files.h"
#include "engine/platform/StoreFile.h"

#include <fcntl.h>
#include <fmt/format.h>

#include "engine/core/Errors.h"

namespace Engine {

namespace {

constexpr std::string_view kFileName = "store.db";
constexpr std::string_view kJournalName = "store.db-wal";
constexpr std::string_view kIndexName = "store.db-shm"; ///< Rebuilt from the log by whoever opens the store.

Store& Self() {
    return Runtime::Get<Store>();
}

// An error while looking counts as absent.
bool Exists(std::string_view name) {
    std::error_code unknown;
    return std::filesystem::exists(DataFolder::PathOf(name), unknown);
}

/// Nothing if it is absent or cannot be read.
std::optional<std::string> Bytes(std::string_view name, size_t most = SIZE_MAX) {
    // A file that is there but empty gives an empty text, which Load tells apart from nothing.
    try {
        return FileDescriptor(DataFolder::PathOf(name), O_RDONLY).ReadAll().substr(0, most);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

} // namespace

Store::Store() {
    Load();
}

Store::~Store() = default;

int Store::GetInt(std::string_view key, int fallback) {
    const Value* value = Find(key);
    if (value && !std::holds_alternative<int>(*value)) SetAside(key, "is not a whole number");
    // get_if gives null for a null pointer as well as for another type, so a missing key and a
    // wrong one both end at the fallback.
    const int* whole = std::get_if<int>(value);
    return whole ? *whole : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) {
    const Value* value = Find(key);
    // A whole number will do for a float, so 3 reads as 3.0 and is not set aside. Beyond
    // 16,777,216 it may be rounded.
    if (const int* whole = std::get_if<int>(value)) return static_cast<float>(*whole);
    if (value && !std::holds_alternative<float>(*value)) SetAside(key, "is not a number");
    const float* number = std::get_if<float>(value);
    return number ? *number : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) {
    const Value* value = Find(key);
    if (value && !std::holds_alternative<std::string>(*value)) SetAside(key, "is not a text");
    const std::string* text = std::get_if<std::string>(value);
    return text ? *text : std::string(fallback);
}

void Store::SetAside(std::string_view key, std::string_view fault) {
    Store& store = Self();
    // `_reported` is never cleared here, so a key that is read every frame is logged and set aside
    // once. Its entry stays in memory.
    if (!store._reported.emplace(key).second) return;
    store._aside.emplace(key);
    Log::Notice(fmt::format("\"{}\" in store.db {}; it is kept in its table \"aside\"", key, fault));
}

// The pointer leads into `_entries`, so do not keep it across a Set or a Delete.
const Store::Value* Store::Find(std::string_view key) {
    const Entries& entries = Self()._entries;
    const auto entry = entries.find(key);
    return entry == entries.end() ? nullptr : &entry->second;
}

const Store::Entries& Store::All() {
    return Self()._entries;
}

void Store::Set(std::string_view key, Value value) {
    // Setting the same value every frame thus causes no write. The type counts too: a whole 3
    // replaces a float 3.0.
    if (const Value* held = Find(key); held && *held == value) return;
    Self()._entries.insert_or_assign(std::string(key), std::move(value));
    Self()._changed.emplace(key);
}

void Store::Delete(std::string_view key) {
    // A deleted key is in `_changed` but no longer in `_entries`, which is what tells it from a
    // changed one when both go to the file.
    if (Self()._entries.erase(std::string(key)) > 0) Self()._changed.emplace(key);
}

void Store::DeleteAll() {
    Store& store = Self();
    // Has to come before the clearing, which loses the keys.
    for (const auto& [key, value] : store._entries) store._changed.insert(key);
    store._entries.clear();
}

void Store::Save() {
    // Writes nothing itself; the next commit that goes through also syncs the file, even if no
    // entry has changed.
    Self()._syncWanted = true;
}

void Store::Run(Phase phase) {
    if (phase == Phase::Commit) Commit(true);
}

void Store::OnSave() {
    // With no file open and nothing changed, no sync is asked for, so this alone does not create a
    // store.
    if (_file || !_changed.empty()) _syncWanted = true;
    Commit(false);
}

void Store::Load() {
    // The store and its logs are judged before anything writes to them, and what is set aside is kept as it was found.
    const std::optional<std::string> log = Bytes(kJournalName);
    const std::optional<std::string> index = Bytes(kIndexName);
    if (!Exists(kFileName)) {
        // Without a store the entries stay empty, and the first write creates one. A log with
        // contents has to be moved away before that, and the result decides whether anything may
        // be written.
        if (log && !log->empty()) _mayWrite = DataFolder::SetAside({kJournalName, kIndexName}, "its store is missing");
        return;
    }
    const std::string header = Bytes(kFileName, 100).value_or("");
    // With nothing in the store, SQLite would drop its log.
    std::string failure = header.empty() ? "it is empty" : StoreFile::LogDamage(log.value_or(""), header);
    // Shared access is tried first, then exclusive, and the last failure is the one reported.
    // Damage that was found beforehand skips both. `_file` is set only once everything has been
    // read, so a failed attempt closes its own file.
    for (const auto access : {StoreFile::Access::Shared, StoreFile::Access::Exclusive}) {
        if (!failure.empty() && access == StoreFile::Access::Shared) break;
        try {
            auto file = std::make_unique<StoreFile>(DataFolder::PathOf(kFileName), access, true);
            _entries = file->ReadAll();
            _recovered = file->ReadContents();
            _file = std::move(file);
            return;
        } catch (const std::runtime_error& error) {
            failure = error.what();
        }
    }
    // Trying to open the store may have changed the index or made a new one. The bytes read at the
    // start go back, or the new one is removed, before the files are set aside.
    try {
        if (index) FileDescriptor(DataFolder::PathOf(kIndexName), O_WRONLY | O_TRUNC).Write(*index);
    } catch (const std::system_error&) {
        // Only the log's index, which the log rebuilds.
    }
    std::error_code unknown;
    if (!index) std::filesystem::remove(DataFolder::PathOf(kIndexName), unknown);
    _mayWrite = DataFolder::SetAside({kFileName, kJournalName, kIndexName}, failure);
}

void Store::Commit(bool paced) {
    // Contents recovered from the store need Files in any case; otherwise it takes part only if
    // the runtime already has it.
    Files* files = _recovered.empty() ? Runtime::Find<Files>() : &Runtime::Get<Files>();
    if (!_mayWrite) {
        // With no store to hold them, files are replaced on their own.
        if (files) files->Journaled(files->Unjournaled());
    } else if (const Contents fresh = files ? files->Unjournaled() : Contents();
               (_syncWanted || !_changed.empty() || !fresh.empty() || !_settled.empty() || !_aside.empty()) &&
               (!paced || _retry.Due())) {
        try {
            // The order matters: nothing is cleared, and Files is told nothing, until Write has
            // returned, so a throw leaves it all for the next try. If only Sync throws, the
            // entries are written already and just `_syncWanted` remains.
            Open();
            _file->Write(_changed, _entries, fresh, _settled, _aside);
            _changed.clear();
            _settled.clear();
            _aside.clear();
            if (files) files->Journaled(fresh);
            if (_syncWanted) _file->Sync();
            _syncWanted = false;
            _retry.Succeeded();
        } catch (const std::runtime_error& error) {
            _retry.Failed(kFileName, error.what());
        }
    }
    if (!files) return;
    // Files that are now in place no longer need their contents in the store. They gather here
    // until a write has told it so, which may take several commits.
    _settled.merge(files->PutInPlace(paced));
    if (_settled.empty() || !_file) return;
    try {
        // No changed keys and no fresh contents: this write only reports the settled files.
        _file->Write({}, _entries, {}, _settled);
        _settled.clear();
    } catch (const std::runtime_error&) {
        // The next transaction forgets them; until then a start would only put the same contents in place again.
    }
}

void Store::Open() {
    // Load leaves `_file` set for a store that it could read, so the rest serves one that was
    // absent or set aside. An earlier try may have created the file and then failed, hence the
    // test before creating it.
    if (_file) return;
    const std::filesystem::path path = DataFolder::PathOf(kFileName);
    if (!Exists(kFileName)) StoreFile::Create(path);
    _file = std::make_unique<StoreFile>(path, StoreFile::Access::Shared, false);
}

} // namespace Engine
