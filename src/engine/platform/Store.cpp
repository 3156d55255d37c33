#include "engine/platform/Store.h"

#include "engine/platform/StoreFile.h"

namespace Engine {

namespace {

constexpr std::string_view kFileName = "store.db";
constexpr std::string_view kJournalName = "store.db-wal";

Store& Self() {
    return Runtime::Get<Store>();
}

bool Exists(std::string_view name) {
    std::error_code unknown;
    return std::filesystem::exists(DataFolder::PathOf(name), unknown);
}

} // namespace

Store::Store() {
    if (Exists(kFileName)) Load();
}

Store::~Store() = default;

int Store::GetInt(std::string_view key, int fallback) {
    const int* value = std::get_if<int>(Find(key));
    return value ? *value : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) {
    const Value* value = Find(key);
    if (const int* whole = std::get_if<int>(value)) return static_cast<float>(*whole);
    const float* number = std::get_if<float>(value);
    return number ? *number : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = std::get_if<std::string>(Find(key));
    return value ? *value : std::string(fallback);
}

const Store::Value* Store::Find(std::string_view key) {
    const Entries& entries = Self()._entries;
    const auto entry = entries.find(key);
    return entry == entries.end() ? nullptr : &entry->second;
}

void Store::Set(std::string_view key, Value value) {
    if (const Value* held = Find(key); held && *held == value) return;
    Self()._entries.insert_or_assign(std::string(key), std::move(value));
    Self()._changed.emplace(key);
}

void Store::Delete(std::string_view key) {
    if (Self()._entries.erase(std::string(key)) > 0) Self()._changed.emplace(key);
}

void Store::DeleteAll() {
    Store& store = Self();
    for (const auto& [key, value] : store._entries) store._changed.insert(key);
    store._entries.clear();
}

void Store::Save() {
    Self()._syncWanted = true;
}

void Store::Run(Phase phase) {
    if (phase == Phase::Commit && (_syncWanted || !_changed.empty()) && _retry.Due()) Commit();
}

void Store::OnSave() {
    if (!_file && _changed.empty()) return;
    _syncWanted = true;
    Commit();
}

void Store::Load() {
    std::string failure;
    for (const auto access : {StoreFile::Access::Shared, StoreFile::Access::Exclusive}) {
        try {
            auto file = std::make_unique<StoreFile>(DataFolder::PathOf(kFileName), access);
            _entries = file->ReadAll();
            _file = std::move(file);
            return;
        } catch (const std::runtime_error& error) {
            failure = error.what();
        }
    }
    _mayWrite = DataFolder::SetAside(kFileName, failure);
    if (_mayWrite && Exists(kJournalName)) _mayWrite = DataFolder::SetAside(kJournalName, "it belongs to that store");
}

void Store::Commit() {
    if (!_mayWrite) return;
    try {
        if (!_file) _file = std::make_unique<StoreFile>(DataFolder::PathOf(kFileName), StoreFile::Access::Shared);
        _file->Write(_changed, _entries);
        _changed.clear();
        if (_syncWanted) _file->Sync();
        _syncWanted = false;
        _retry.Succeeded();
    } catch (const std::runtime_error& error) {
        _retry.Failed(kFileName, error.what());
    }
}

} // namespace Engine
