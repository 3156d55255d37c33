#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/Store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

/// The SQLite file behind the key-value store. Every failure is thrown as a std::runtime_error.
class StoreFile {
public:
    /// Exclusive access needs no index file beside the store, and so still reads on a full disk.
    enum class Access { Shared, Exclusive };

    StoreFile(const std::filesystem::path& path, Access access);

    Store::Entries ReadAll();
    /// Writes the entries of these keys, and deletes those that have none, all or nothing.
    void Write(const Store::Keys& keys, const Store::Entries& entries);
    /// Returns once everything written so far would survive a power cut.
    void Sync();

private:
    struct Close {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Close>;

    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    void Run(const Statement& statement);
    void Put(const std::string& key, const Store::Value& value);
    void Erase(const std::string& key);
    void Check(int status) const;

    std::unique_ptr<sqlite3, Close> _database;
    Statement _put;
    Statement _erase;
};

} // namespace Engine
