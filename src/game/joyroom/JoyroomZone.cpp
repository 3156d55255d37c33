/*
 * Runs the floor zone that asks for a joy-room visit, together with its signs, its countdown and
 * the notice at the shut room. Standing in the zone fills a gauge, and a full gauge hands the
 * decision to the JoyRoomManager. The zone's dressing is locked until the bar is bought, then
 * switches between the ready look and the timer. When the timer runs out it restores the ready
 * look first and tells the manager last.
 */
#include "game/joyroom/JoyroomZone.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/joyroom/JoyRoom.h"
#include "game/joyroom/JoyroomPopups.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/Revenue.h"
#include "game/kernel/messages/MoneyMessages.h"
#include "game/localization/LocalizationComponents.h"
#include "game/missions/MissionHandlerOffice1.h"
#include "game/player/Player.h"
#include "game/zones/UnlockZoneView.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/analytics/FirebaseManager.h"
#include "packages/windows/UIExtension.h"
#include "packages/windows/WindowController.h"

namespace Quillmont {
namespace {

constexpr float kStepSeconds = 0.02f;

bool IsPlayer(const Collider& body) {
    return body.Self().Find<Player>() != nullptr;
}

// Looked up at each use and possibly absent, so callers test it.
Ref<JoyRoomManager> Manager() {
    return Simulation::GetModel<Office1Model>().joyRoomManager;
}

} // namespace

void JoyroomZone::OnEnabled() {
    if (view && view->_borderFiller) view->_borderFiller->SetFill(0);
    ADtimeCounter = 0;
}

void JoyroomZone::OnTriggerEnter(Collider& body) {
    if (!collidePermission || !IsPlayer(body)) return;
    // Stops an earlier fill, since two running together would both add to the counter.
    unlockroueine.Stop();
    unlockroueine = StartRoutine(Fill());
}

Routine JoyroomZone::Fill() {
    // As in the other stand zones, a step adds one frame's time however long it waited.
    while (ADtimeCounter < 1) {
        // At 60 frames a second a step adds about 0.0167, so some 60 steps are needed; with at
        // least 0.02 s between them, filling takes about 1.2 s or longer rather than 1 s.
        ADtimeCounter += Time::Delta();
        if (view) view->ResetFillVisual(ADtimeCounter, 1);
        co_await Seconds(kStepSeconds);
    }
    if (const Ref<JoyRoomManager> manager = Manager()) manager->MakeDecision();
}

void JoyroomZone::OnTriggerExit(Collider& body) {
    if (!collidePermission || !IsPlayer(body)) return;
    unlockroueine.Stop();
    ADtimeCounter = 0;
    if (view) view->ResetFillVisual(0, 1);
}

void JoyroomZoneObject::OnEnabled() {
    WhileEnabled(PurchasedJoypackEvent::OnExecute(), [this](const PurchasedJoypackEvent& message) {
        const Ref<JoyRoomManager> manager = Manager();
        // The item is tested for null first, because a missing item would otherwise equal a
        // missing bar and unlock the zone.
        if (manager && message.inventoryItem && message.inventoryItem == manager->bar) SetZone(false);
    });
    WhileEnabled(RevenueUpdated::OnExecute(), &JoyroomZoneObject::SetFiller);
    // The message only reports changes, so the gauge is also set once here.
    SetFiller();
}

void JoyroomZoneObject::SetFiller() {
    const int revenue = Revenue::GetTotalRevenue();
    const Ref<MissionHandlerOffice1> handler = MissionHandlerOffice1::Instance();
    const int target = handler ? handler->unlockJoyRoomRevenue : 11000;
    // 5500 of 11000 fills half. The casts keep integer division from giving 0 until the target is
    // met, and a target of 0 or less counts as full instead of being divided by.
    if (unlockFiller) unlockFiller->SetFill(target > 0 ? float(revenue) / float(target) : 1);
    const bool reached = revenue >= target;
    // Once the revenue is there, nothing about the room is locked any more: "Completed" stands alone.
    if (lockImg) lockImg->SetActive(!reached);
    if (currentRevenue) {
        currentRevenue->Self().SetActive(!reached);
        currentRevenue->SetText(UIExtension::GetNumber(float(revenue)));
    }
    if (targetRevenue) {
        targetRevenue->Self().SetActive(!reached);
        targetRevenue->SetText(UIExtension::GetNumber(float(target)));
    }
    if (dashText) dashText->ChangeID(reached ? "JoyRoomRevenueDone" : "JoyRoomRevenueDash");
}

void JoyroomZoneObject::SetZone(bool isLock) {
    if (lockZone) lockZone->SetActive(isLock);
    if (isLock) {
        if (goToJoyroom) goToJoyroom->Hide();
        if (unlockMode) unlockMode->Hide();
        if (adImg) adImg->Hide();
        return;
    }
    ShowUnlockMode();
}

void JoyroomZoneObject::ShowUnlockMode() {
    if (goToJoyroom) goToJoyroom->Show();
    if (unlockMode) unlockMode->Show();
    if (adImg) adImg->Hide();
}

void JoyroomZoneObject::StartTimer() {
    if (adImg) adImg->Hide();
    // The ready look returns through this action when the countdown ends.
    if (timer) timer->StartTimer([this] { ShowUnlockMode(); });
    if (unlockMode) unlockMode->Hide();
}

void JoyroomZoneObject::ShowADState(bool show) {
    if (adImg) adImg->SetActive(show);
}

void JoyRoomTimer::StartTimer(std::function<void()> action) {
    _action = std::move(action);
    // Must be set before the object is shown: showing it enables the component, which starts
    // CountDown, and a count of 0 would end at once.
    remainingTime = timerValue;
    Show();
    Self().Show();
}

void JoyRoomTimer::OnEnabled() {
    StartRoutine(CountDown());
}

Routine JoyRoomTimer::CountDown() {
    while (remainingTime > 0) {
        // Subtracts before waiting, so a start at 100 goes straight to 01:39 and holds 00:00 for
        // the last of its 100 seconds.
        remainingTime -= 1;
        Show();
        co_await Seconds(1);
    }
    remainingTime = 0;
    // Emptied before it runs, so it runs once, and a new action set from inside it is not lost.
    if (_action) std::exchange(_action, {})();
    Self().Hide();
    if (const Ref<JoyRoomManager> manager = Manager()) manager->CoolDownEnded();
}

void JoyRoomTimer::Show() {
    // A fractional start ends below zero, as in 1.5, 0.5, -0.5; the last is shown as 00:00.
    // Minutes are not folded into hours: 3700 gives 61:40.
    const float value = std::max(remainingTime, 0.0f);
    if (timerText) {
        timerText->SetText(fmt::format("{:02}:{:02}", int(std::floor(value / 60)), int(std::fmod(value, 60.0f))));
    }
}

void JoyRoomLockZone::OnTriggerEnter(Collider& body) {
    if (!IsPlayer(body)) return;
    WindowHelper::ShowJoyRoomBlockPopup("Unlock Joyroom To Improve Personals Performans.",
                                        WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING);
    // Sent on each entry by the player, whether or not another window kept the notice from
    // opening.
    AnalyticsController::SendEvent("Lock_JoyRoom");
    FirebaseManager::LogEvent("Lock_JoyRoom");
}

void JoyRoomLockZone::OnTriggerExit(Collider& body) {
    if (IsPlayer(body)) WindowController::CloseCurrentDialog();
}

} // namespace Quillmont
