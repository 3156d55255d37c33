#pragma once

#include "game/Quillmont.h"

namespace Quillmont {

struct GemGetEvent;
struct TokenGetEvent;

/// Counts all the cash that the player has ever earned, which is the game's main measure of progress.
class Revenue final : public Component {
public:
    static int GetTotalRevenue();
    /// The number of grants, whatever their size.
    static int GetGemTotalRevenue();
    /// Adds to the total without telling anyone.
    static void SetTotalRevenue(int amount);

private:
    void OnEnabled() override;
    void InsertTotalRevenue(const TokenGetEvent& grant);
    void InsertGemTotalRevenue(const GemGetEvent& grant);
};

} // namespace Quillmont
