/*
 * Lets the player pay to skip the cool-down, and shows the notice at the shut room. FillPopup
 * offers either the ticket or the advert; both ways meet in Pass, which runs the caller's action,
 * sets the result and shrinks the window. Two flags keep the order: `_awaitsAdvert` blocks presses
 * and closing while an advert is pending, and `_closing` blocks whatever comes after the decision.
 */
#include "game/joyroom/JoyroomPopups.h"

#include "engine/ui/Button.h"
#include "game/joyroom/JoyRoom.h"
#include "game/kernel/Balance.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/windows/WindowHelper.h"
#include "packages/ads/AdsController.h"

namespace Quillmont {

void JoyroomShowADPopup::FillPopup(std::function<void()> afterAd, std::string placement) {
    _afetAd = std::move(afterAd);
    _placement = std::move(placement);
    const bool hasTicket = Balance::GetTicket() > 0;
    if (ticketBtn) ticketBtn->SetActive(hasTicket);
    if (adBtn) adBtn->SetActive(!hasTicket);
}

void JoyroomShowADPopup::AdBtn() {
    // The exchange raises the flag in the same test, so a second press before the advert reports
    // back ends here.
    if (_closing || std::exchange(_awaitsAdvert, true)) return;
    // The callbacks may run after the popup has gone, so they hold a reference they can test; the
    // messages are sent either way.
    const Ref<JoyroomShowADPopup> self = *this;
    AdsController::ShowRewardVideo(
        [self] {
            Simulation::Schedule<ADSuccessfulEvent>();
            if (!self) return;
            self->_awaitsAdvert = false;
            self->Pass();
        },
        [self] {
            Simulation::Schedule<ADErrorEvent>().ShowAdUnavailable = false;
            // Lowering the flag makes the buttons usable again after a failed advert.
            if (self) self->_awaitsAdvert = false;
        },
        _placement);
}

void JoyroomShowADPopup::TicketBtn() {
    if (_closing || _awaitsAdvert) return;
    // The button was chosen when the popup opened; the tickets may have been spent since.
    if (Balance::GetTicket() < 1 || !Balance::DecreamentSkipIt(1, _placement)) return;
    Pass();
}

void JoyroomShowADPopup::Pass() {
    if (std::exchange(_closing, true)) return;
    if (_afetAd) _afetAd();
    SetResultData(1);
    ShrinkPanel();
}

void JoyroomShowADPopup::ClosePopup() {
    if (_awaitsAdvert) return;
    // Blocks presses made while the panel shrinks. No result is set on this path, unlike in Pass.
    _closing = true;
    ShrinkPanel();
}

void JoyRoomUnlockPopup::FillPopup(const std::string& message) {
    // The card carries its own words, in the player's language; the message is for the log.
    Log::Info(message);
    if (closeBtn) closeBtn->onClickAuthored.Add(*this, &JoyRoomUnlockPopup::ClosePanel);
}

void JoyRoomUnlockPopup::ClosePanel() {
    // Input comes back through the callback given to ShrinkPanel, whereas the room's dialogue flag
    // is cleared at once.
    ShrinkPanel([] { Simulation::Schedule<EnablePlayerInput>(); });
    if (const Ref<JoyRoomManager> room = Simulation::GetModel<Office1Model>().joyRoomManager)
        room->isOpenDialoge = false;
}

Ref<JoyroomShowADPopup> WindowHelper::ShowJoyroomShowADPopup(WindowShowType rule, std::function<void()> afterAd,
                                                             const std::string& placement) {
    return Show<JoyroomShowADPopup>(WindowType::JoyroomShowADPopup, rule,
                                    [&](JoyroomShowADPopup& popup) { popup.FillPopup(std::move(afterAd), placement); });
}

Ref<JoyRoomUnlockPopup> WindowHelper::ShowJoyRoomBlockPopup(const std::string& message, WindowShowType rule) {
    return Show<JoyRoomUnlockPopup>(WindowType::JoyRoomUnlockPopup, rule,
                                    [&](JoyRoomUnlockPopup& popup) { popup.FillPopup(message); });
}

} // namespace Quillmont
