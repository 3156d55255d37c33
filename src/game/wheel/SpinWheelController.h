// The prize wheel's window, its logic and its zone on the floor.
#pragma once

#include "game/kernel/MissionID.h"
#include "game/kernel/OwedPay.h"
#include "game/wheel/SpinWheel.h"
#include "game/windows/WindowHelper.h"
#include "game/zones/WindowRingZone.h"
#include "packages/windows/Popup.h"

namespace Engine {
class Button;
class Collider;
class Image;
class Text;
} // namespace Engine

namespace Quillmont {

class CurrencyAnim;
class SpinWheelPopup;

/// What one spin has won. It is promised, and counted as a spin, in the frame that the wheel starts to turn, so that
/// a prize that a quit or a kill interrupts is paid when the office next opens, and never twice.
struct WheelPrize {
    SpinWheelSpace::WheelPiece piece;
    MissionID mission = MissionID::None; ///< The free spin's mission that it ends.

    /// Counts the spin and promises its prize.
    static WheelPrize Promise(const SpinWheelSpace::WheelPiece& piece);
    /// What the wheel still owes in that currency.
    static OwedPay Owed(RevenueType currency);
    /// Pays whatever the wheel still owes, as an office opens.
    static void PayWhatIsOwed();
    /// The spins of the player's life that have paid a currency prize.
    static int FreeSpins();
    /// Ends a free spin's mission that a spin has already earned, and tells whether it did.
    static bool EndIfSpun(MissionID mission);
    /// For prepared saves: counts the free spin that ends this mission, if one does, as spun.
    static void SkipFreeSpin(MissionID mission);

    /// The currency of a currency piece.
    RevenueType Currency() const;
};

/// The logic of the wheel's window: the first two spins are free and land on their pieces, and later ones cost an
/// advert or a ticket. From the moment a spin is paid for until the window closes, nothing else can be paid.
class SpinWheelController final : public Component {
public:
    void SpinFreeButton();
    void Spin2FreeButton();
    void SpinButton();
    void SpinByTicket();
    /// Starts a paid or free spin; the caller has taken the payment.
    void Spin();
    /// Whether a spin has been paid for, which holds until the window closes.
    bool HasSpun() const { return _prize.has_value(); }
    /// A window that closes while its wheel still turns settles the prize at once. One that goes with its office
    /// leaves it to be paid when the office next opens.
    void WindowClosing();

    Ref<Button> uiSpinButton; ///< The one in use.
    Ref<Button> uiFreeSpinButton, uiADSpinButton, uiTicketButton;
    Ref<SpinWheelSpace::SpinWheel> spinWheel;
    Ref<Button> closeBtn;
    Ref<CurrencyAnim> cAnim;
    Sprite cashSprite, gemSprite, ticketSprite;
    Ref<SpinWheelPopup> spinPop;

private:
    void OnEnabled() override;
    void GetReward(const SpinWheelSpace::WheelPiece& piece);
    /// Lets the icons of a currency prize fly to their bar.
    void CurrencyReward(const SpinWheelSpace::WheelPiece& piece);
    void Report(std::string_view event);

    std::optional<WheelPrize> _prize;
    bool _handedOver = false; ///< The prize has gone to the host, or been settled, and is done with here.
    bool _awaitsAdvert = false;
};

/// The window of the prize wheel. It has no back key: a spin decides when it closes.
class SpinWheelPopup final : public WindowWithResult<> {
public:
    /// In a paid round, shows the ticket button if the player has enough tickets, and the advert button if not.
    void CheckTicket(int tickets);
    void OnClickOK();
    void ClosePanel() override;
    void FillPopup() {}

    Ref<SpinWheelController> controller;
    Ref<Button> adsBtn, ticketBtn;
    int adsNeedNum = 1; ///< Tickets for a paid spin.

private:
    void OnClose() override;
};

/// Opens the wheel's window once the player has stood in its ring for a second; after a prize it stays off until
/// the scene is loaded again.
class SpinWheelZone final : public WindowRingZone {
public:
    Ref<Text> timerText, zoneText;
    Ref<Collider> zoneColl;

private:
    void OnEnabled() override;
    void Open() override;
    void Closed();
};

namespace WindowHelper {
Ref<SpinWheelPopup> ShowSpinWheelPopup(WindowShowType rule);
}

} // namespace Quillmont
