/*
 * Draws the HUD card for the mission that MissionCreator holds as current. The bar keeps its own
 * pointer to the mission it last showed, and compares it with the creator's to ignore repeated or
 * outdated calls. Completion runs as a routine that ends by dropping that pointer.
 */
#include "game/missions/MissionBar.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Ui.h"
#include "game/localization/LocalizationComponents.h"
#include "game/missions/MissionCreator.h"

#include <fmt/format.h>

namespace Quillmont {
namespace {

constexpr Color kOpenColor = Color::Hex(0xFFF7DA);
constexpr Color kCompletedColor{0, 1, 0, 1};
constexpr Vec3 kPunch{0.05f};
constexpr float kPunchSeconds = 0.25f;
constexpr float kFillSeconds = 0.3f;
constexpr float kFullBarSeconds = 0.5f;

} // namespace

void MissionBar::SetNewMission() {
    const auto mission = MissionCreator::Instance()->GetCurrentMission();
    if (!mission || mission == currentMission) return;
    currentMission = mission;
    const MissionsDefinition& definition = *mission->missionSo;
    Self().Show();
    card->color = kOpenColor;
    icon->sprite = definition.missionIcon;
    iconTile->SetActive(!definition.hasNotIcon);
    missionProgress->SetActive(definition.isProgressive);
    if (definition.isProgressive) UpdateProgress();
    Tween::PunchScale(description->Self(), kPunch, kPunchSeconds, 2, 1);
    description->ChangeID(NameOf(mission->ID));
}

void MissionBar::UpdateProgress() {
    if (!currentMission || currentMission != MissionCreator::Instance()->GetCurrentMission()) return;
    const int amount = currentMission->missionSo->currentAmount, goal = currentMission->missionSo->requiredAmount;
    // The fill takes 3 of 4 as 0.75, and a goal of zero gives an empty bar instead of a division
    // by zero. The text is capped, so 5 of 4 reads "4 /4".
    UiTween::Fill(*missionProgressFiller, goal > 0 ? float(amount) / float(goal) : 0, kFillSeconds);
    missionProgressText->SetText(fmt::format("{} /{}", std::min(amount, goal), goal));
}

void MissionBar::EndMission() {
    StartRoutine(ShowCompleted());
}

Routine MissionBar::ShowCompleted() {
    // The half second outlasts the 0.3-second fill, so the last step of progress is seen before
    // the bar is cleared.
    if (currentMission && currentMission->missionSo->isProgressive) co_await Seconds(kFullBarSeconds);
    card->color = kCompletedColor;
    missionProgress->Hide();
    iconTile->Hide();
    missionProgressFiller->SetFill(0);
    description->ChangeID(WordIDs::MissionCompleted);
    // From here UpdateProgress does nothing and a tap just closes the panel, until SetNewMission
    // stores another mission.
    currentMission = nullptr;
}

void MissionBar::ShowCurrentMissionByClick() {
    OnBoardmissionPanelState(false);
    if (!currentMission || !currentMission->tutorialPoint) return;
    // The glance has a view of its own, so hiding it two seconds later does not touch the running
    // mission's view.
    Mission& view = *MissionCreator::Instance()->clickedMission;
    view.SetModel(currentMission);
    view.ShowwWithoutArrow();
    view.DeactiveCamera();
    // A line that was hidden has stopped following the player: it is aimed anew, not only shown.
    const Ref<Mission> current = MissionCreator::Instance()->GetCurrentMissionObject();
    if (current) MissionCreator::ShowGuidLine(current->_point->GetPoint());
}

} // namespace Quillmont
