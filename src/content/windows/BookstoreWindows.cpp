/*
 * Builds the popup that sells an upgrade of a shelf area and registers it under its window type.
 * The player can pay with cash on the left, or with an advert or a ticket on the right. Each press
 * goes straight to a method of the popup, which also keeps the parts it has to update.
 */
#include "content/windows/BookstoreWindows.h"

#include "content/windows/PopupFrame.h"
#include "game/bookstore/ShelfAreaUpgradePopup.h"
#include "game/hud/ButtonHighlighter.h"

namespace Quillmont {
namespace {

constexpr float kHeight = 470;
constexpr float kStageHeight = 200;

void BuildShelfAreaUpgrade(Object& root) {
    auto& popup = root.Add<ShelfAreaUpgradePopup>();
    const RectTransform& body = AddPopupFrame(popup, "ShelfAreaUpgradeTitle", kHeight).body;
    const Image& stage = AddStageAndHint(body, kStageHeight, "ShelfAreaUpgradeHint", 70);
    popup.icon = AddImage(stage, "icon", Place::Center(0, 0, 180, 180));
    popup.capacityTxt = Kit::AddPill(stage, "capacity", Place::TopRight(12, 12, 120, 44), "% 100").label;

    constexpr float kButtonWidth = 200, kButtonHeight = 72;
    // The centres lie 110 to either side of the middle, so two buttons 200 wide leave a gap of 20.
    MyButton& cash = AddCashButton(body, "cash", Place::Bottom(-110, 4, kButtonWidth, kButtonHeight));
    cash.button->onClickAuthored.Add(popup, &ShelfAreaUpgradePopup::CashBtn);
    popup.cashBtn = cash.button;
    popup.cashTxt = cash._text;
    popup.buttonHighlighter = cash.Self().Add<ButtonHighlighter>();
    // Advert and ticket are given one place between them, beside the cash button.
    AddAdvertOrTicket(popup, body, Place::Bottom(110, 4, kButtonWidth, kButtonHeight), &ShelfAreaUpgradePopup::AdBtn,
                      &ShelfAreaUpgradePopup::TicketBtn);
}

} // namespace

void RegisterBookstoreWindows() {
    RegisterWindow<ShelfAreaUpgradePopup>(
        WindowType::ShelfAreaUpgradePopup, BuildShelfAreaUpgrade, [](ShelfAreaUpgradePopup& popup) {
            popup.FillPopup(ShelfAreaUpgradeSo::Load().GetShefUpgardeData(BookTypeOffice1::ScienceBook, 1),
                            BookTypeOffice1::ScienceBook);
        });
}

} // namespace Quillmont
