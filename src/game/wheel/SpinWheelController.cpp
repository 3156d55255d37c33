/*
 * A click on the free, advert or ticket button leads to Spin, which starts the wheel and at once
 * records the prize in the save through WheelPrize::Promise. When the wheel stops, GetReward hands
 * the prize over: a booster runs immediately, while currency is paid by delayed calls on the
 * booster controller. _prize and _handedOver decide between GetReward and WindowClosing, so that
 * whichever comes first settles the prize and the other does nothing. PayWhatIsOwed works from the
 * saved promises alone and needs no window. Finish ends the mission and schedules the event that
 * turns the ring on the floor off.
 */
#include "game/wheel/SpinWheelController.h"

#include <fmt/format.h>

#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/boosters/BoosterController.h"
#include "game/hud/CurrencyAnim.h"
#include "game/kernel/Balance.h"
#include "game/kernel/DataAssets.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "packages/ads/AdsController.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/analytics/FirebaseManager.h"

namespace Quillmont {
namespace {

using SpinWheelSpace::RewardsID;
using SpinWheelSpace::RewardsType;
using SpinWheelSpace::WheelPiece;

using SpinWheelSpace::kFreeSpinKey;

constexpr const char* kRewardLabel = "ChanceWheelRewards";
/// The booster that a turning wheel has promised, until it runs.
constexpr const char* kOwedBoosterKey = "Owed_ChanceWheelRewards_booster";
constexpr int kMostIcons = 10;
constexpr float kFlightSeconds = 1;
constexpr float kLingerSeconds = 0.5f;

void SetShown(const Ref<Button>& button, bool shown) {
    if (button) button->Self().SetActive(shown);
}

void SetLive(const Ref<Button>& button, bool live) {
    if (button) button->interactable = live;
}

/// Where prizes are settled: it outlives the window, which an advert break or a trip may close.
BoosterController& Host() {
    return *CurrentOffice().boosterController;
}

// Does nothing for a booster, so WindowClosing can call it for either kind of prize. Currency is
// paid through the same currency and label that Promise used, which ties the payment to its
// promise.
void Pay(const WheelPrize& prize) {
    if (prize.piece.rewardType == RewardsType::Currency) WheelPrize::Owed(prize.Currency()).Pay(prize.piece.Amount);
}

/// What is left to do once a prize has been given, also when the window has gone.
void Finish(const WheelPrize& prize, const Ref<SpinWheelPopup>& window) {
    // A window that has gone leaves the Ref null, so the mission and the event must not depend on
    // it. WindowClosing passes nullptr because its window is already on the way out.
    if (prize.mission != MissionID::None) EndMissionEvent::Raise(prize.mission);
    Simulation::Schedule<SpinWheelPopUpCloseedEvent>();
    if (window) window->ClosePanel();
}

/// The spins that a player has had once that mission is done; 0 for other missions.
int SpinsFor(MissionID mission) {
    if (mission == MissionID::FirstChanceWheel) return 1;
    if (mission == MissionID::SecendChanceWheel) return 2;
    return 0;
}

void BoosterReward(const WheelPiece& piece) {
    // The debt is cleared as the booster starts, so PayWhatIsOwed finds no key later and does not
    // run it a second time. A reward that the switch does not list just has its key cleared.
    Store::Delete(kOwedBoosterKey);
    BoosterController& boosters = Host();
    switch (piece.rewardID) {
        case RewardsID::Fever2x:
            boosters.Active2XIncomeMode();
            boosters.ActiveFeverAnotherWhere();
            break;
        case RewardsID::Skate: boosters.ActiveSkateAnotherWhere(); break;
        default: break;
    }
}

} // namespace

RevenueType WheelPrize::Currency() const {
    switch (piece.rewardID) {
        case RewardsID::Gem: return RevenueType::gemcurrency;
        case RewardsID::SkipIt: return RevenueType::skipitcurrency;
        default: return RevenueType::moneycurrency;
    }
}

// Promise, Pay and PayWhatIsOwed must all come through here: a different label would separate a
// payment from its promise.
OwedPay WheelPrize::Owed(RevenueType currency) {
    return {currency, kRewardLabel};
}

void WheelPrize::PayWhatIsOwed() {
    for (const RevenueType currency :
         {RevenueType::moneycurrency, RevenueType::gemcurrency, RevenueType::skipitcurrency}) {
        Owed(currency).PayAll();
    }
    // The booster was saved by its enum name, so renaming a RewardsID value would break the
    // promises in existing saves. The mission of an interrupted spin is not ended here; EndIfSpun
    // does that from the spin count.
    const std::string booster = Store::GetString(kOwedBoosterKey);
    if (booster.empty()) return;
    WheelPiece piece;
    piece.rewardType = RewardsType::booster;
    piece.rewardID = EnumNamed<RewardsID>(booster);
    BoosterReward(piece);
}

// Despite its name the count goes on rising with paid spins that win currency. The code here tells
// apart just 0, 1, and 2 or more.
int WheelPrize::FreeSpins() {
    return Store::GetInt(kFreeSpinKey);
}

WheelPrize WheelPrize::Promise(const WheelPiece& piece) {
    WheelPrize prize{piece};
    // Only a currency prize counts as a spin. A booster is owed until it runs, so that a kill cannot lose what was
    // paid.
    if (piece.rewardType != RewardsType::Currency) {
        Store::SetString(kOwedBoosterKey, NameOf(piece.rewardID));
        return prize;
    }
    // The count before this spin picks the mission: at 0 the spin ends FirstChanceWheel and saves
    // 1, at 1 it ends SecendChanceWheel and saves 2. From 2 on the prize carries no mission, and
    // the next window opens in its paid round.
    const int spins = FreeSpins();
    if (spins == 0) prize.mission = MissionID::FirstChanceWheel;
    if (spins == 1) prize.mission = MissionID::SecendChanceWheel;
    Store::SetInt(kFreeSpinKey, spins + 1);
    Owed(prize.Currency()).Promise(piece.Amount);
    return prize;
}

// Catches up on a mission whose spin was counted but whose Finish never ran. With a count of 1,
// FirstChanceWheel is raised and gives true, while SecendChanceWheel needs 2 and gives false.
bool WheelPrize::EndIfSpun(MissionID mission) {
    if (PlayerprefManager::GetMissionIsDone(NameOf(mission))) return true;
    if (FreeSpins() < SpinsFor(mission)) return false;
    EndMissionEvent::Raise(mission);
    return true;
}

// Raises the count but never lowers it: a save that already has 2 spins keeps them when
// FirstChanceWheel is skipped.
void WheelPrize::SkipFreeSpin(MissionID mission) {
    if (FreeSpins() < SpinsFor(mission)) Store::SetInt(kFreeSpinKey, SpinsFor(mission));
}

void SpinWheelController::OnEnabled() {
    SetShown(uiADSpinButton, false);
    SetShown(uiFreeSpinButton, false);
    const int spins = WheelPrize::FreeSpins();
    uiSpinButton = spins >= 2 ? uiADSpinButton : uiFreeSpinButton;
    if (spins == 1) uiFreeSpinButton->onClick.Add(*this, &SpinWheelController::Spin2FreeButton);
    SetShown(uiSpinButton, true);
    // A free spin ends a mission, and the ring that opened it works once a visit: it is not to be put off.
    SetShown(closeBtn, spins >= 2);
    // Comes last because in a paid round it chooses again between the advert and the ticket
    // button, by the tickets held.
    spinPop->CheckTicket(spinPop->adsNeedNum);
}

void SpinWheelController::Report(std::string_view event) {
    AnalyticsController::SendEvent(event);
    FirebaseManager::LogEvent(event);
}

void SpinWheelController::SpinFreeButton() {
    if (HasSpun()) return;
    Report("FirstChanceWheel");
    Spin();
    // Must follow Spin, which hides whatever uiSpinButton points to; changed earlier, the free
    // button would stay on screen.
    uiSpinButton = uiADSpinButton;
    // Added during the click, so it answers the next one only.
    uiFreeSpinButton->onClick.Add(*this, &SpinWheelController::Spin2FreeButton);
}

void SpinWheelController::Spin2FreeButton() {
    Report("SecondChanceWheel");
    Spin();
    uiSpinButton = uiADSpinButton;
}

void SpinWheelController::SpinButton() {
    // The order matters: once a spin is paid for, the flag is left alone, and otherwise the first
    // click sets it, so further clicks cannot ask for a second advert.
    if (HasSpun() || std::exchange(_awaitsAdvert, true)) return;
    const Ref<SpinWheelController> self = *this;
    // The controller may be destroyed while the advert plays, so both callbacks test self before
    // they touch it. A failed advert clears the flag, which lets the player try again or use a
    // ticket.
    AdsController::ShowRewardVideo(
        [self] {
            if (!self) return;
            self->_awaitsAdvert = false;
            self->Spin();
            Simulation::Schedule<ADSuccessfulEvent>();
        },
        [self] {
            if (self) self->_awaitsAdvert = false;
            Simulation::Schedule<ADErrorEvent>().ShowAdUnavailable = false;
        },
        fmt::format("ChanceWheel _{}", NameOf(CurrentOffice().officeInitData->officeName)));
}

void SpinWheelController::SpinByTicket() {
    // Checked before the tickets are taken, since Spin would turn down a second spin without
    // giving them back.
    if (HasSpun() || _awaitsAdvert) return;
    if (Balance::GetTicket() < spinPop->adsNeedNum) return;
    if (!Balance::DecreamentSkipIt(spinPop->adsNeedNum, NameOf(RevenueType::skipitcurrency))) return;
    Spin();
}

void SpinWheelController::Spin() {
    if (HasSpun() || spinWheel->IsSpinning()) return;
    for (const Ref<Button>& button : {uiFreeSpinButton, uiADSpinButton, uiTicketButton, closeBtn}) {
        SetLive(button, false);
    }
    SetShown(uiSpinButton, false);
    spinWheel->OnSpinEnd = [this](const WheelPiece& piece) { GetReward(piece); };
    spinWheel->Spin();
    // Filling _prize also makes HasSpun true, which shuts out the other ways to pay for the rest
    // of this window's life.
    _prize = WheelPrize::Promise(spinWheel->Picked());
}

void SpinWheelController::GetReward(const WheelPiece& piece) {
    // Set before anything is given, so a window that closes during the icons' flight does not
    // settle the prize again in WindowClosing.
    if (std::exchange(_handedOver, true)) return;
    const WheelPrize prize = *_prize;
    const Ref<SpinWheelPopup> window = spinPop;
    if (piece.rewardType == RewardsType::booster) {
        BoosterReward(piece);
        Finish(prize, window);
        return;
    }
    CurrencyReward(piece);
    // The delayed calls hold copies of the prize and the window instead of this, as the controller
    // may be gone by then. Payment comes after 1 second, when the icons' flight time is over, and
    // Finish after 1.5.
    Host().After(kFlightSeconds, [prize] { Pay(prize); });
    Host().After(kFlightSeconds + kLingerSeconds, [prize, window] { Finish(prize, window); });
}

// Purely for show: Pay moves the money, so returning early for want of an animation or a target
// costs the player nothing. An amount of 250 flies as 10 icons, an amount of 3 as 3.
void SpinWheelController::CurrencyReward(const WheelPiece& piece) {
    OfficeModel& office = CurrentOffice();
    Ref<Object> target = office.cashPos;
    Sprite sprite = cashSprite;
    if (piece.rewardID == RewardsID::Gem) {
        target = office.gemPos;
        sprite = gemSprite;
    } else if (piece.rewardID == RewardsID::SkipIt) {
        target = office.ticketPos;
        sprite = ticketSprite;
    }
    if (!cAnim || !target || !spinWheel->rewardPoint) return;
    cAnim->icon = sprite;
    cAnim->ShowCurrencyAnim(std::min(piece.Amount, kMostIcons), *spinWheel->rewardPoint, target);
}

void SpinWheelController::WindowClosing() {
    // _prize is tested first, so closing an unspun window neither sets the flag nor schedules the
    // event that turns the ring off.
    if (!_prize || std::exchange(_handedOver, true)) return;
    if (_prize->piece.rewardType == RewardsType::booster) BoosterReward(_prize->piece);
    Pay(*_prize);
    Finish(*_prize, nullptr);
}

void SpinWheelPopup::CheckTicket(int tickets) {
    // In the free rounds the buttons stay as OnEnabled left them.
    if (WheelPrize::FreeSpins() < 2) return;
    const bool enough = Balance::GetTicket() >= tickets;
    ticketBtn->Self().SetActive(enough);
    adsBtn->Self().SetActive(!enough);
}

void SpinWheelPopup::OnClose() {
    // Also reached when Finish closes the window after a normal spin; _handedOver is set by then,
    // so nothing is paid twice.
    if (controller) controller->WindowClosing();
    WindowWithResult::OnClose();
}

void SpinWheelPopup::OnClickOK() {
    Simulation::Schedule<MoveTowardStorageEvent>();
    Close();
}

void SpinWheelPopup::ClosePanel() {
    ShrinkPanel();
}

void SpinWheelZone::OnEnabled() {
    WhileEnabled(SpinWheelPopUpCloseedEvent::OnExecute(), &SpinWheelZone::Closed);
}

void SpinWheelZone::Open() {
    WindowHelper::ShowSpinWheelPopup(WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING);
}

// Answers the event that Finish schedules. Disabling the collider is what stops the ring from
// opening the window again.
void SpinWheelZone::Closed() {
    if (timerText) timerText->Self().Show();
    if (zoneText) zoneText->Self().Hide();
    if (zoneColl) zoneColl->SetEnabled(false);
}

Ref<SpinWheelPopup> WindowHelper::ShowSpinWheelPopup(WindowShowType rule) {
    return Show<SpinWheelPopup>(WindowType::SpinWheelPopup, rule, {}, "OpenSpinWheelPopup");
}

} // namespace Quillmont
