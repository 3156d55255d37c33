// The windows of the joy room: the gate that skips its cool-down, and the notice at the shut room.
#pragma once

#include <functional>
#include <string>

#include "game/Quillmont.h"
#include "packages/windows/Popup.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Quillmont {

/// Skips the joy room's cool-down for one ticket, or for an advert when the player has none. Once either is pressed
/// it takes no further press.
class JoyroomShowADPopup final : public WindowWithResult<int> {
public:
    JoyroomShowADPopup() { enableEscape = true; }

    void FillPopup(std::function<void()> afterAd, std::string placement);
    void AdBtn();
    void TicketBtn();
    void ClosePopup();
    void ClosePanel() override { ClosePopup(); }

    Ref<Object> adBtn, ticketBtn;

private:
    /// Runs the action at most once, however many presses and adverts come.
    void Pass();

    std::function<void()> _afetAd;
    std::string _placement;
    bool _closing = false; ///< A press was taken: the popup is on its way out.
    bool _awaitsAdvert = false;
};

/// The notice shown in front of the shut joy room.
class JoyRoomUnlockPopup final : public WindowWithResult<int> {
public:
    JoyRoomUnlockPopup() { enableEscape = true; }

    void FillPopup(const std::string& message);
    void ClosePanel() override;

    Ref<Object> icon;
    Ref<Button> closeBtn;
};

namespace WindowHelper {
Ref<JoyroomShowADPopup> ShowJoyroomShowADPopup(WindowShowType rule, std::function<void()> afterAd,
                                               const std::string& placement);
Ref<JoyRoomUnlockPopup> ShowJoyRoomBlockPopup(const std::string& message, WindowShowType rule);
} // namespace WindowHelper

} // namespace Quillmont
