/*
 * Leads one long mission, DeliverBookToPigOff3, through stages that each have their own text and
 * pointer target. The stage is not stored: each message shows the stage that follows it, as long
 * as that mission is current. Handing over the ancient book, editing it and putting it down change
 * the display, and the pig's meal ends the mission. The first frame resets the mission list before
 * it starts it.
 */
#include "game/missions/MissionHandlerOffice3.h"

#include "engine/platform/Store.h"
#include "engine/ui/Text.h"
#include "game/boss/BossPopups.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/OfficeMessages.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/localization/LocalizationComponents.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionBar.h"
#include "game/stacks/BookHolder.h"
#include "game/windows/WindowHelper.h"
#include "packages/windows/WindowController.h"

namespace Quillmont {

using enum MissionID;

namespace {

constexpr std::string_view kWelcomeClaimed = "GetStartRewardOffice3";

bool WelcomeClaimed() {
    return Store::GetInt(kWelcomeClaimed) == 1;
}

} // namespace

void MissionHandlerOffice3::OnEnabled() {
    WhileEnabled(BookTransportToHolderFinish::OnExecute(), &MissionHandlerOffice3::OnBookHanded);
    WhileEnabled(EditAncientBook::OnExecute(), &MissionHandlerOffice3::OnEditAncientBook);
    WhileEnabled(PlayerTransportingBook::OnExecute(), &MissionHandlerOffice3::OnBookPut);
    WhileEnabled(PigEatBookEnd::OnExecute(), &MissionHandlerOffice3::OnPigEatBookEnd);
}

void MissionHandlerOffice3::OnFirstFrame() {
    if (WelcomeClaimed() && PlayerprefManager::GetRate() == 0) {
        WindowController::ShowDialogAsync(WindowType::RateusPopup, WindowShowType::OVER_CURRENT);
    }
    RewardListPopup::PayWhatIsOwed();
    // The reset must come first, because it sets the index to 0 and clears the current mission
    // that ShowNextMissionIfHas tests.
    missionCreator->Initialized();
    missionCreator->ShowNextMissionIfHas();
}

bool MissionHandlerOffice3::CanCheckMission() const {
    return missionCreator->GetCurrentMission() != nullptr;
}

void MissionHandlerOffice3::ShowStartReward() {
    // A claim made during the following second does not stop the windows, since the flag is read
    // just here.
    if (WelcomeClaimed()) return;
    After(kWelcomeDelay, [] {
        WindowController::ShowDialogAsync(WindowType::RateusPopup, WindowShowType::STACK);
        WindowHelper::ShowNewOfficeWelcomePopup(WindowShowType::OVER_CURRENT, BossRewardType::StartedRewardOffice3);
    });
}

// Entering the zone completes PigMissionOff3, a separate mission from the book delivery. Entering
// while another mission is current has no effect.
void MissionHandlerOffice3::PigMissionEnterZone() {
    if (CanCheckMission() && missionCreator->IsCurrent(PigMissionOff3)) EndMissionEvent::Raise(PigMissionOff3);
}

bool MissionHandlerOffice3::InBookMission() const {
    return CanCheckMission() && missionCreator->IsCurrent(DeliverBookToPigOff3);
}

void MissionHandlerOffice3::ShowStage(const std::string& text, const Ref<Object>& point) {
    if (const Ref<MissionBar>& bar = missionCreator->missionBar; bar && bar->description) {
        // The text is written straight into the label, not through ChangeID, because the stages
        // share one mission ID. The next ChangeID call, for the completed card, goes through the
        // localization component again.
        if (const auto words = bar->description->Self().Find<Text>()) words->SetText(text);
    }
    // The text and the pointer are handled apart: a stage without a point still changes its text
    // and leaves the pointer where it was.
    if (const Ref<Mission> view = missionCreator->GetCurrentMissionObject(); view && point) view->ChangePointer(*point);
}

void MissionHandlerOffice3::OnBookHanded(const BookTransportToHolderFinish& message) {
    // The box is tested for null before its type is read. Other kinds of book do not advance the
    // stage.
    if (!InBookMission() || !message.box || message.box->type != BookTypeOffice1::AncientBook) return;
    ShowStage(stage1Desc, EditAncientBookPosition);
}

void MissionHandlerOffice3::OnEditAncientBook() {
    if (InBookMission()) ShowStage(stage2Desc, DeliverAncientBookPosition);
}

void MissionHandlerOffice3::OnBookPut(const PlayerTransportingBook& message) {
    // The mission is not over when the book is put down; the pointer now shows where to wait for
    // the pig.
    if (InBookMission() && message.bookType == BookTypeOffice1::AncientBook) ShowStage(stage3Desc, WaitForPigPosition);
}

void MissionHandlerOffice3::OnPigEatBookEnd() {
    // The mission has no count to reach, so this message ends it whichever stage was shown last.
    if (InBookMission()) EndMissionEvent::Raise(DeliverBookToPigOff3);
}

} // namespace Quillmont
