#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"
#include "engine/platform/DataFolder.h"

namespace Engine {

/// Whole files in the data folder. A written file reads back at once, and is replaced atomically at the frame's end,
/// so the disk only ever holds whole frames.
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
    void Run(Phase phase) override;
    void OnSave() override { Commit(); }
    void Commit();

    std::map<std::filesystem::path, std::string> _unwritten;
    std::set<std::filesystem::path> _untouchable; ///< Unreadable, yet could not be moved out of the way.
    WriteRetry _retry;
};

} // namespace Engine
