#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Store.h"

namespace Engine {

/// Whole files in the data folder. A written file reads back at once, and is replaced atomically at the frame's end,
/// after the store has committed its content with the rest of the frame, so the disk only ever holds whole frames.
class Files final : public System {
public:
    Files();

    static bool Exists(std::string_view name);
    /// Nothing if the file is absent, or unreadable, in which case it is set aside.
    static std::optional<std::string> Read(std::string_view name);
    static void Write(std::string_view name, std::string content);
    /// For a file whose content makes no sense: keeps it under another name and reports it.
    static void SetAside(std::string_view name, std::string_view reason);

private:
    friend class Store;

    /// What the store's next transaction is to carry.
    Store::Contents Unjournaled() const;
    void Journaled(const Store::Contents& contents);
    /// Replaces the files whose contents the store holds; returns the names of those now in place.
    Store::Keys PutInPlace(bool paced);

    Store::Contents _unwritten; ///< By name, until it is in place.
    Store::Keys _unjournaled;   ///< Written since the store's last transaction.
    Store::Keys _untouchable;   ///< Unreadable, yet could not be moved out of the way.
    WriteRetry _retry;
};

} // namespace Engine
