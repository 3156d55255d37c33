/*
 * Fills the offer for one shelf-area level and turns a press on cash, ticket or advert into a
 * single ShelfAreaUpgradeEvent. FillPopup has to run first, because the three buttons do nothing
 * while _data is empty. Each way of paying ends in Purchase, which reports, schedules the event
 * and shrinks the panel; the new level is not saved here. The flags _closing and _awaitsAdvert are
 * shared by the handlers and keep them from overlapping.
 */
#include "game/bookstore/ShelfAreaUpgradePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/ButtonHighlighter.h"
#include "game/kernel/Balance.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/kernel/messages/UpgradeMessages.h"
#include "game/windows/WindowHelper.h"
#include "packages/ads/AdsController.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/analytics/FirebaseManager.h"

namespace Quillmont {

void ShelfAreaUpgradePopup::FillPopup(const ShelfAreaLevel& data, BookTypeOffice1 type) {
    _data = data;
    _type = type;
    // An icon name with a slash is loaded through Sprite::Portrait, a plain name directly as a
    // sprite.
    if (icon) icon->sprite = data.Icon.find('/') != std::string::npos ? Sprite::Portrait(data.Icon) : Sprite(data.Icon);
    if (capacityTxt) capacityTxt->SetText(fmt::format("% {}", data.CapacityPercent));
    if (const auto cash = data.GetPurchaseData(PurchaseType::Cash); cash && cashTxt) {
        cashTxt->SetText(fmt::format("{}", cash->price));
        if (buttonHighlighter) buttonHighlighter->ShowPrice(RevenueType::moneycurrency, CashPrice());
    }
    const bool hasTicket = Balance::GetTicket() > 0;
    if (adBtn) adBtn->SetActive(!hasTicket);
    if (ticketBtn) ticketBtn->SetActive(hasTicket);
    // With a saved level of 2 this ends in "level3". The same text labels the cash or ticket spent
    // and the advert shown.
    _placement = "ShelfArea Upgrade To level" + std::to_string(SavedLevel() + 1);
}

int ShelfAreaUpgradePopup::SavedLevel() const {
    return PlayerprefManager::GetShelfAreaLevel(_type);
}

int ShelfAreaUpgradePopup::CashPrice() const {
    const auto cash = _data ? _data->GetPurchaseData(PurchaseType::Cash) : std::nullopt;
    return cash ? int(cash->price) : 0;
}

void ShelfAreaUpgradePopup::CashBtn() {
    if (_closing || _awaitsAdvert || !_data) return;
    if (Balance::GetCash() < CashPrice()) {
        if (buttonHighlighter) buttonHighlighter->buttonClicked("Cash");
        return;
    }
    // The cash is taken before the level is announced; if the balance refuses, the popup stays
    // open and nothing is sold.
    if (!Balance::DecreamentCash(CashPrice(), _placement)) return;
    Purchase(PurchaseType::Cash);
}

void ShelfAreaUpgradePopup::TicketBtn() {
    if (_closing || _awaitsAdvert || !_data) return;
    // The button was chosen when the popup opened; the tickets may have been spent since.
    if (Balance::GetTicket() < 1 || !Balance::DecreamentSkipIt(1, _placement)) return;
    Purchase(PurchaseType::Ticket);
}

void ShelfAreaUpgradePopup::AdBtn() {
    // The exchange stands last, so the flag is raised only for a filled, open popup, and a second
    // press during the advert finds it already set.
    if (_closing || !_data || std::exchange(_awaitsAdvert, true)) return;
    // The callbacks may run after the popup is gone, so they hold this reference and test it
    // first.
    const Ref<ShelfAreaUpgradePopup> self = *this;
    AdsController::ShowRewardVideo(
        [self] {
            if (!self) return;
            self->_awaitsAdvert = false;
            self->Purchase(PurchaseType::Ad);
            Simulation::Schedule<ADSuccessfulEvent>();
        },
        [self] {
            Simulation::Schedule<ADErrorEvent>().ShowAdUnavailable = false;
            if (self) self->_awaitsAdvert = false;
        },
        _placement);
}

// Reads the saved level, so it must run before the upgrade is stored: a saved 2 is reported as 3.
void ShelfAreaUpgradePopup::Report(PurchaseType type) const {
    const int level = SavedLevel() + 1;
    AnalyticsController::ShelfAreaUpgradeEvent(NameOf(_type), level, type);
    FirebaseManager::LogEvent(
        fmt::format("Upgrade ShelfArea : {} _lvl: {}_Purchase Type:{}", NameOf(_type), level, NameOf(type)));
}

void ShelfAreaUpgradePopup::Purchase(PurchaseType type) {
    if (std::exchange(_closing, true)) return;
    Report(type);
    Simulation::Schedule<ShelfAreaUpgradeEvent>().bookType = _type;
    SetResultData(Open);
    ShrinkPanel();
}

void ShelfAreaUpgradePopup::ClosePopup() {
    // Closing now would set _closing, and the Purchase that follows a watched advert would then
    // return without an upgrade.
    if (_awaitsAdvert) return;
    _closing = true;
    ShrinkPanel();
}

Ref<ShelfAreaUpgradePopup> WindowHelper::ShowShelfAreaUpgradePopup(const ShelfAreaLevel& data, BookTypeOffice1 type,
                                                                   WindowShowType rule) {
    return Show<ShelfAreaUpgradePopup>(WindowType::ShelfAreaUpgradePopup, rule,
                                       [&](ShelfAreaUpgradePopup& popup) { popup.FillPopup(data, type); });
}

} // namespace Quillmont
