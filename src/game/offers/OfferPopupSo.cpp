/*
 * Picks one upgrade that the player can still take, puts it on a HUD button and sells it in a
 * window for a ticket or an advert. The authored rows are read from data; their payment functions
 * are attached each time a row is fetched. Both payments end in the same step, which upgrades and
 * then sends a message that hides the button and closes the window. So neither payment has to know
 * who presented the offer.
 */
#include "game/offers/OfferPopupSo.h"

#include <fmt/format.h>

#include "engine/core/Data.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/CurrencyBarsCanvas.h"
#include "game/kernel/Balance.h"
#include "game/kernel/DataAssets.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/kernel/messages/UpgradeMessages.h"
#include "game/localization/LocalizationComponents.h"
#include "game/wheel/SpinWheelController.h"
#include "packages/ads/AdsController.h"
#include "packages/windows/WindowController.h"

namespace Quillmont {
namespace {

/// The level that an offer of that kind raises, for the kinds whose top is known.
std::optional<OfficeDataName> LevelOf(UpgradableItem type) {
    switch (type) {
        case UpgradableItem::HelperHire: return OfficeDataName::HelperHireLevel;
        case UpgradableItem::HelperSpeed: return OfficeDataName::HelperMoveSpeedLevel;
        case UpgradableItem::HelperCapacity: return OfficeDataName::HelperCapacityLevel;
        case UpgradableItem::ManagerSpeed: return OfficeDataName::ManagerMoveSpeedLevel;
        case UpgradableItem::ManagerCapacity: return OfficeDataName::ManagerCapacityLevel;
        case UpgradableItem::ProfitUp: return OfficeDataName::ProfitUpLevel;
        // A kind with no known level can never be taken, as there is no way to tell whether it is
        // at its top.
        default: return std::nullopt;
    }
}

std::string Placement(UpgradableItem type) {
    return fmt::format("OfferPopup_{}__{}", NameOf(type), NameOf(CurrentOffice().officeInitData->officeName));
}

/// Upgrades one step and lets the offer go.
void Take(UpgradableItem type) {
    if (const auto upgrade = CurrentOffice().upgradeSystem->GetUpgradeAction(type)) upgrade();
    // This message is what closes the window and hides the HUD button after either payment, so it
    // goes out even when there was no upgrade action to run.
    Simulation::Schedule<DeactiveOfferPopupBtnEvent>();
}

} // namespace

OfferPopupData::OfferPopupData(const Data& data)
    : type(EnumNamed<UpgradableItem>(data.Get<std::string>("type"))),
      popupIcon(Sprite::Portrait(data.Get<std::string>("popupIcon"))),
      buttonIcon(data.Get<std::string>("buttonIcon")),
      title(data.Get<std::string>("title")),
      message(data.Get<std::string>("message")),
      percent(data.Get<int>("percent", 0)),
      hasAd(data.Get<bool>("hasAd", true)),
      after(data.Get<std::string>("after", "")) {}

OfferPopupSo::OfferPopupSo(const Data& data)
    : offerPopupList(data["offerPopupList"].As<std::vector<OfferPopupData>>()) {}

bool OfferPopupSo::CanTake(UpgradableItem type) {
    UpgradeSystem& upgrades = *CurrentOffice().upgradeSystem;
    const std::optional<OfficeDataName> level = LevelOf(type);
    // All three must hold: an upgrade action exists, the kind has a known level, and that level is
    // below its top.
    return upgrades.GetUpgradeAction(type) && level && !upgrades.IsMaxed(*level);
}

OfferPopupData& OfferPopupSo::GetPopupData(UpgradableItem type) {
    const auto count = std::ranges::count(offerPopupList, type, &OfferPopupData::type);
    // Neither 0 nor 2 rows will do: the lookup below takes the first match, so it needs exactly
    // one.
    if (count != 1) Raise("there are {} upgrade offers of the kind {}", count, NameOf(type));
    OfferPopupData& row = *std::ranges::find(offerPopupList, type, &OfferPopupData::type);
    // A payment for an offer that would upgrade nothing is refused before it is taken.
    row.skipIt = [type] {
        // Asked again at the press, since the upgrade or the tickets may have changed while the
        // window was open. The ticket is taken before the upgrade, and a failed deduction ends
        // here with nothing upgraded.
        if (!CanTake(type) || Balance::GetTicket() <= 0) return;
        if (!Balance::DecreamentSkipIt(1, NameOf(RevenueType::skipitcurrency))) return;
        Take(type);
    };
    row.showAd = [type] {
        if (!CanTake(type)) return;
        // The upgrade sits in the reward callback, so an advert that fails upgrades nothing and
        // reports an error message instead. The callbacks capture just the kind, not the row,
        // whose functions are replaced at the next fetch.
        AdsController::ShowRewardVideo(
            [type] {
                Simulation::Schedule<ADSuccessfulEvent>();
                Take(type);
            },
            [] { Simulation::Schedule<ADErrorEvent>().ShowAdUnavailable = false; }, Placement(type));
    };
    return row;
}

void OfferPopupSo::Log() {
    Engine::Log::Info("AfterAd");
    if (const auto upgrade = CurrentOffice().upgradeSystem->GetUpgradeAction(UpgradableItem::HelperCapacity)) upgrade();
}

void OfferPopupBtnObject::OnEnabled() {
    WhileEnabled(DeactiveOfferPopupBtnEvent::OnExecute(), [this] { Self().Hide(); });
}

void OfferPopupBtnObject::OnFirstFrame() {
    if (Self().IsActiveInHierarchy()) After(duration, [this] { Self().Hide(); });
}

void OfferPopupBtnObject::ShowBtn(const std::string& text, Sprite sprite, std::function<void()> action, int percent) {
    Self().Show();
    offerTxt->SetText(text);
    icon->sprite = std::move(sprite);
    // Drops the action of an earlier offer, which would otherwise run along with the new one on a
    // press.
    btn->RemoveAllListeners();
    btn->onClick.Add(*this, std::move(action));
    // A percent of 0 hides the badge; 20 shows it as "%20", with the sign in front.
    percentObject->SetActive(percent != 0);
    percentTxt->SetText(fmt::format("%{}", percent));
}

void UpgradeOfferPopup::OnEnabled() {
    WindowWithResult::OnEnabled();
    // Closes the window after a ticket or an advert alike, which is why neither button handler
    // closes it.
    WhileEnabled(DeactiveOfferPopupBtnEvent::OnExecute(), [this] { ClosePanel(); });
}

void UpgradeOfferPopup::FillPopup(OfferPopupData& offer) {
    picture->sprite = offer.popupIcon;
    title->ChangeID(offer.title);
    message->ChangeID(offer.message);
    percentObject->SetActive(offer.percent != 0);
    percentTxt->SetText(fmt::format("%{}", offer.percent));
    adBtn->SetActive(offer.hasAd);
    // The functions are copied, so a later fetch that replaces those of the shared row leaves this
    // window's payments as they are.
    _showAd = offer.showAd;
    _skipIt = offer.skipIt;
    _cancel = offer.cancel;
}

void UpgradeOfferPopup::AdBtn() {
    // The exchange sets the flag and returns its old value, so a second press does not start a
    // second advert.
    if (std::exchange(_awaitsAdvert, true) || !_showAd) return;
    _showAd();
}

void UpgradeOfferPopup::TicketBtn() {
    // Without a ticket the currency bar gives the hint and the window stays open, so the advert or
    // the refusal can still be chosen.
    if (Balance::GetTicket() <= 0) {
        CurrencyBarsCanvas::Instance()->Bar(RevenueType::skipitcurrency).NotEnoughResource();
        return;
    }
    if (_skipIt) _skipIt();
}

void UpgradeOfferPopup::CancelBtn() {
    if (_cancel) _cancel();
    ClosePanel();
}

void OfferManager::ShowChanceWheel() {
    WindowHelper::ShowSpinWheelPopup(WindowShowType::STACK);
}

void OfferManager::OnFirstFrame() {
    StartRoutine(MakeOffer());
}

Routine OfferManager::MakeOffer() {
    // After the no-ads check, which waits one frame, so that the HUD settles once.
    co_await NextFrame();
    co_await NextFrame();
    if (const std::optional<UpgradableItem> offer = PickOffer()) {
        const OfferPopupData& row = offers->GetPopupData(*offer);
        // The press captures the kind and fetches the row anew. With no offer to make, the button
        // is left as it is.
        button->ShowBtn(
            LocalizationManager::GetTranslatedText(row.title), row.buttonIcon,
            [this, type = *offer] { ShowOffer(type); }, row.percent);
    }
}

std::optional<UpgradableItem> OfferManager::PickOffer() const {
    for (const OfferPopupData& row : offers->offerPopupList) {
        // The order of the list is the priority. If the first row waits for an unfinished mission
        // and the second is at its top level, the third is offered.
        if (!row.after.empty() && !PlayerprefManager::GetMissionIsDone(row.after)) continue;
        if (OfferPopupSo::CanTake(row.type)) return row.type;
    }
    return std::nullopt;
}

void OfferManager::ShowOffer(UpgradableItem type) {
    const Ref<Window> window = Instantiate(Templates::Get(UpgradeOfferPopup::kTemplate)).Find<Window>();
    const Ref<UpgradeOfferPopup> popup = window.As<UpgradeOfferPopup>();
    // Filled before it is handed to the window controller, so it does not appear with the
    // template's contents.
    popup->FillPopup(offers->GetPopupData(type));
    WindowController::ShowDialog(window, WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING);
}

} // namespace Quillmont
