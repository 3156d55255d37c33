#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/Store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

/// The SQLite file behind the key-value store. Every failure is thrown as a std::runtime_error.
class StoreFile {
public:
    /// Exclusive access needs no index file beside the store, and so still reads on a full disk.
    enum class Access { Shared, Exclusive };

    /// An existing store is judged before anything is written to it: one that is damaged or holds no entries is
    /// thrown out with its log untouched.
    StoreFile(const std::filesystem::path& path, Access access, bool existing);

    /// Makes a store with its tables, whole or not at all: it is made beside and renamed into place, so that a kill
    /// leaves no store that is empty or holds no entries.
    static void Create(const std::filesystem::path& path);

    /// What is wrong with a store's log, or nothing if it is whole. A transaction that a kill left unfinished at the
    /// log's end is no damage; a committed one beyond a damaged frame, a damaged header or a log that was written for
    /// pages of another size is.
    static std::string LogDamage(std::string_view log, std::string_view store);

    /// A value that the store cannot hold is reported and kept aside, and what can be is replaced by the nearest one
    /// that it can.
    Store::Entries ReadAll();
    /// Keeps a copy of the key's entry, as the disk holds it, where no later write of that key reaches it.
    void SetAside(const std::string& key);
    /// The contents of whole files that were committed and may not have been put in place yet.
    Store::Contents ReadContents();
    /// Writes the entries of these keys, and deletes those that have none, all or nothing. In the same transaction it
    /// first keeps aside what the disk holds for the keys in `aside`, forgets the contents of the files that are in
    /// place and keeps the new ones; a transaction that keeps any has reached the disk for good when this returns.
    void Write(const Store::Keys& keys, const Store::Entries& entries, const Store::Contents& contents = {},
               const Store::Keys& placed = {}, const Store::Keys& aside = {});
    /// Returns once everything written so far would survive a power cut.
    void Sync();

    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;
    ~StoreFile();

private:
    class LogFolder;
    struct Close {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Close>;

    void Judge();
    void MakeTables();
    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    void Run(const Statement& statement);
    void Put(const std::string& key, const Store::Value& value);
    void Erase(const std::string& key);
    void Keep(const std::string& name, const std::string& content);
    void Forget(const std::string& name);
    void Check(int status) const;

    std::unique_ptr<sqlite3, Close> _database;
    Statement _put;
    Statement _erase;
    Statement _keep;
    Statement _forget;
    Statement _setAside;
    /// Goes first, since it has a connection of its own to the same store.
    std::unique_ptr<LogFolder> _logFolder;
};

} // namespace Engine
