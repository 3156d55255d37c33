/*
 * Fills the leaderboard's rows, and keeps the copy of the player's row at the list's edge while
 * the real one is out of view.
 */
#include "game/leaderboard/LeaderBoardPopup.h"

#include "engine/ui/Ui.h"
#include "game/kernel/Extensions.h"
#include "game/leaderboard/CompanyInfo.h"
#include "packages/windows/UIExtension.h"

namespace Quillmont {
namespace {

constexpr float kPinSeconds = 0.25f;

} // namespace

void leaderboardRow::Fill(const CompanyInfo& company, int rank) {
    companyNameTxt->SetText(company.companyName);
    rankTxt->SetText(std::to_string(rank));
    scoreTxt->SetText(UIExtension::GetNumber(float(company.score)));
    iconImage->sprite = Sprite(company.logo);
}

// Becoming visible again restarts the pinning routine, which hiding had ended.
void PlayerRowSituation::OnEnabled() {
    if (playerPoint) CheckSituationRow();
}

Routine PlayerRowSituation::KeepPinned() {
    while (true) {
        // Waiting first lets the list be laid out, and the window grow from nothing.
        co_await Seconds(kPinSeconds);
        const float height = playerPoint->Position().y;
        // With edges at 900 and 100, a row at 950 pins the copy to the top, one at 50 to the
        // bottom, and one at 500 hides it.
        const bool above = height >= upPoint->Position().y;
        playerRow->SetActive(above || height <= downPoint->Position().y);
        const Object& edge = above ? *upPoint : *downPoint;
        playerRow->SetLocalPosition(ReplaceY(playerRow->LocalPosition(), edge.LocalPosition().y));
    }
}

} // namespace Quillmont
