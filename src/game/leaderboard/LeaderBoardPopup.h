// The leaderboard's window and its rows.
#pragma once

#include "game/Quillmont.h"
#include "packages/windows/Popup.h"

namespace Engine {
class Image;
}

namespace Quillmont {

struct CompanyInfo;

/// Shows one company.
class leaderboardRow final : public Component {
public:
    void Fill(const CompanyInfo& company, int rank);

    Ref<Text> companyNameTxt;
    Ref<Text> rankTxt;
    Ref<Text> scoreTxt;
    Ref<Image> iconImage;
};

/// The window that the `LeaderBoardController` beside it fills.
class LeaderBoardPopup final : public WindowWithResult<> {
public:
    std::vector<Ref<leaderboardRow>> rows;
    Ref<leaderboardRow> playerPanel; ///< The copy of the player's row that stays in view.
};

/// Pins a copy of the player's row to the edge of the list beyond which the row itself lies.
class PlayerRowSituation final : public Component {
public:
    void CheckSituationRow() { StartRoutine(KeepPinned()); }

    Ref<Object> upPoint;
    Ref<Object> downPoint;
    Ref<Object> playerPoint;
    Ref<Object> playerRow; ///< A sibling of the two edge points.

private:
    /// Hiding the window, as an ad break does, ends the routine.
    void OnEnabled() override;
    Routine KeepPinned();
};

} // namespace Quillmont
