#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Runtime.h"
#include "engine/platform/DataFolder.h"

namespace Engine {

class Files;
class StoreFile;

/// The key-value store. Reads come from memory, and all writes of a frame reach the disk together at its end.
///
/// It also commits the frame's new `Files`: their contents ride in the same transaction, and the files are replaced
/// after it. A kill or a full disk may keep a file from its place, but never the store from its file: the store keeps
/// the content until the file holds it, and puts it in place when it opens again.
class Store final : public System {
public:
    using Value = std::variant<int, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;
    using Contents = std::map<std::string, std::string, std::less<>>; ///< Whole files, by name in the data folder.

    Store();
    ~Store() override;

    /// A key that holds another kind of value reads as absent, except that an integer also reads as a float; that is
    /// reported, and the value is set aside.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    /// Null if absent; good until the next write.
    static const Value* Find(std::string_view key);
    static bool Has(std::string_view key) { return Find(key) != nullptr; }
    /// Every entry, as the disk holds it once this frame has been committed.
    static const Entries& All();

    static void SetInt(std::string_view key, int value) { Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Set(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    static void Set(std::string_view key, Value value);
    static void Delete(std::string_view key);
    static void DeleteAll();

    /// For a value of the wrong kind or out of range: reports it once, and keeps what the disk holds for the key in
    /// the store's table "aside", where no later write of the key reaches it.
    static void SetAside(std::string_view key, std::string_view fault);

    /// Has this frame's commit synced, so that it also survives a power cut. Pausing and quitting do the same.
    static void Save();

private:
    friend class Files;

    void Run(Phase phase) override;
    void OnSave() override;
    void Load();
    /// Unpaced, it tries at once whatever failed before.
    void Commit(bool paced);
    void Open();

    Entries _entries;
    Keys _changed;
    Contents _recovered; ///< Committed contents of files that may not be in place; `Files` takes them over.
    Keys _settled;       ///< Files whose contents the store need no longer keep.
    Keys _aside;         ///< To be set aside in the next transaction.
    Keys _reported;      ///< Keys whose values were found unsound.
    std::unique_ptr<StoreFile> _file;
    WriteRetry _retry;
    bool _syncWanted = false;
    bool _mayWrite = true; ///< False while an unreadable store is in the way.
};

} // namespace Engine
