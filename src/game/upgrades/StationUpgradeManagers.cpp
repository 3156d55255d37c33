/*
 * Presents the next model of a station and takes payment for it. Bind ties a manager to a
 * station's list and fills pictures and texts. Adverts, tickets, cash and gems then all lead to
 * Complete, which swaps the model and reports the sale. The subclasses supply the texts, the price
 * and the report, while the list's current index is the level they all read.
 */
#include "game/upgrades/StationUpgradeManagers.h"
#include "game/localization/LocalizationManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/ButtonHighlighter.h"
#include "game/kernel/Balance.h"
#include "game/kernel/OfficeManager.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/kernel/messages/UpgradeMessages.h"
#include "game/missions/MissionHandlerOffice1.h"
#include "packages/ads/AdsController.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/analytics/FirebaseManager.h"
#include "packages/economy/Economy.h"
#include "packages/windows/UIExtension.h"

namespace Quillmont {
namespace {

constexpr int kFirstDeskPrice = 1000;
constexpr int kDeskPriceStep = 3000;
// Also the ticket price of these stations, because BuyByTicket charges adsNumTarget.
constexpr int kAdvertsInPlaceOfGems = 3;

/// The binding machine's growth is negative, because its value is a rate and not a delay.
std::string Percent(float share) {
    // A share of -0.25 is passed on as 25.
    return LocalizationManager::Percent(std::abs(share) * 100);
}

template <class Message>
void Announce(const std::string& id, int level) {
    // The message is filled in after it is scheduled, so it must not be handled before this
    // function ends.
    Message& message = Simulation::Schedule<Message>();
    message.ID = id;
    message.level = level;
}

} // namespace

// The list comes first because Level reads it, and the id comes before FillTexts because some
// versions look things up by it. A model after the current one is expected to exist.
void BaseUpgradeManager::Bind(BaseUpgradableItemsList& list) {
    upgradableItemsList = list;
    id = list.StationId();
    currentIcon->sprite = Sprite::Portrait(list.ModelAt(Level()).model, view);
    icon->sprite = Sprite::Portrait(list.ModelAt(Level() + 1).model, view);
    FillTexts();
}

void BaseUpgradeManager::ShowAds() {
    const std::string office = NameOf(CurrentOffice().officeInitData->officeName);
    AdsController::ShowRewardVideo(
        [self = Ref<BaseUpgradeManager>(*this)] {
            // The manager may be gone when the video ends, so it is checked before the reward. The
            // success event is scheduled either way.
            if (self) self->Upgrade();
            Simulation::Schedule<ADSuccessfulEvent>();
        },
        [] { Simulation::Schedule<ADErrorEvent>().ShowAdUnavailable = false; },
        fmt::format("{}_UpgradeTo {}_{}", id, Level() + 1, office));
}

void BaseUpgradeManager::BuyByTicket() {
    if (Balance::GetTicket() < adsNumTarget) return;
    // The model is swapped only if the tickets were really taken.
    if (Balance::DecreamentSkipIt(adsNumTarget, NameOf(RevenueType::skipitcurrency))) Complete(PurchaseType::Ticket);
}

// The swap comes first, so Report sees the new level. That is why the reports test for level 1 to
// recognise a station's first upgrade.
void BaseUpgradeManager::Complete(PurchaseType paidWith) {
    upgradableItemsList->Upgrade();
    Report(paidWith);
}

void BaseUpgradeManager::LogEvent(std::string_view prefix, PurchaseType paidWith) const {
    FirebaseManager::LogEvent(fmt::format("{}{}_LVL {}_{}", prefix, id, Level(), NameOf(paidWith)));
}

void BaseUpgradeManager::ReportDesk(PurchaseType paidWith) const {
    AnalyticsController::UpgradeDeskEvent(id, Level(), paidWith);
    LogEvent("UpgradeDesk_", paidWith);
    Announce<UpgradeDeskEvent>(id, Level());
}

void PrinterUpgradeManager::FillTexts() {
    // Level is the model in use, so the figures shown are those of the one on sale.
    const PrinterData& data = upgradableItemsList->FactorsAt<PrinterFactors>(Level() + 1).tuning->data;
    speedText->SetText(Percent(data.ratePercent));
    capacityText->SetText(Percent(data.capacityPercent));
}

void PrinterUpgradeManager::Report(PurchaseType paidWith) const {
    AnalyticsController::UpgradePrinterEvent(id, Level(), paidWith);
    LogEvent("UpgradePrinter_", paidWith);
    // Only the first upgrade of this one printer ends the mission.
    if (Level() == 1 && id == MissionHandlerOffice1::Instance()->printerInventoryItem->Id) {
        EndMissionEvent::Raise(MissionID::UpgradePrinter1);
    }
    Announce<UpgradePrinterEvent>(id, Level());
}

// Prints the cost as it stands, so a subclass with a changing price must set it before calling
// this.
void PricedUpgradeManager::FillTexts() {
    profitText->SetText(Percent(upgradableItemsList->FactorsAt<SpeedFactors>(Level() + 1).GrowthRate()));
    costText->SetText(UIExtension::GetNumber(float(cost)));
    if (buttonHighlighter) buttonHighlighter->ShowPrice(currency, cost);
}

int DeskUpgradeManager::PriceAfter(int upgrades) {
    // The price grows evenly: 1000 for the first upgrade, 4000 for the second, 7000 for the third.
    return kFirstDeskPrice + kDeskPriceStep * upgrades;
}

void DeskUpgradeManager::FillTexts() {
    cost = PriceAfter(Level());
    PricedUpgradeManager::FillTexts();
    // Only a desk that has never been upgraded gets the hint, and only if it is the first table.
    handHint->SetActive(Level() == 0 && id == firstTableInventory->Id);
    // It points at a price that can be paid: the ticket while the cash falls short of the price.
    const bool byTicket = Balance::GetCash() < cost && Balance::GetTicket() >= adsNumTarget;
    // At a price of 1000, cash of 400 and one ticket put the hint on the ticket spot. Without a
    // ticket it goes to the cash spot, although the cash falls short.
    handHint->SetParent(byTicket ? ticketSpot : cashSpot, Keep::LocalPose);
}

void DeskUpgradeManager::Buy() {
    // Too little cash only triggers the button's response; nothing is taken.
    if (Balance::GetCash() < cost) return buttonHighlighter->buttonClicked("Cash");
    CurrencyDefinition& cash = Balance::GetCurrencyDefinition(RevenueType::moneycurrency);
    Economy::DecrementBalance(Economy::CreateCurrencyInstance(cash, cost));
    Complete(PurchaseType::Cash);
}

void DeskUpgradeManager::Report(PurchaseType paidWith) const {
    // Also between two missions: only the first upgrade can end these, so it must never be missed.
    const MissionHandlerOffice1& missions = *MissionHandlerOffice1::Instance();
    if (Level() == 1 && id == missions.deskInventoryItem->Id) EndMissionEvent::Raise(MissionID::UpgradeDesk);
    if (Level() == 1 && id == missions.deskInventoryItem2->Id) EndMissionEvent::Raise(MissionID::UpgradeDesk2);
    ReportDesk(paidWith);
}

// The gem price is fixed here and does not rise with the level, unlike the desk's cash price.
GemUpgradeManager::GemUpgradeManager(int gems, std::string spendLabel) : _spendLabel(std::move(spendLabel)) {
    cost = gems;
    currency = RevenueType::gemcurrency;
    adsNumTarget = kAdvertsInPlaceOfGems;
}

void GemUpgradeManager::FillTexts() {
    PricedUpgradeManager::FillTexts();
    adsCounter->SetText(fmt::format("{}/{}", PlayerprefManager::GetAdsShownIndex(id), adsNumTarget));
}

void GemUpgradeManager::Buy() {
    if (Balance::GetGem() < cost) return buttonHighlighter->buttonClicked("Gem");
    // The debit can fail even after the check above, and then the model stays as it is.
    if (Balance::DecreamentGem(cost, _spendLabel)) Complete(PurchaseType::Gem);
}

// Saves the count before anything else, so adverts watched earlier still count. From 0, the first
// two adverts only move the counter and the third completes the upgrade. The next upgrade starts
// from 3, so one advert makes it 4 and completes it at once.
void GemUpgradeManager::Upgrade() {
    const int adsIndex = PlayerprefManager::GetAdsShownIndex(id) + 1;
    PlayerprefManager::SetAdsShownIndex(adsIndex, id);
    // Comes before Complete, which raises the level and would make the texts describe the model
    // after the one being bought.
    FillTexts();
    if (adsIndex >= adsNumTarget) Complete(PurchaseType::Ad);
}

void FourDeskUpgradeManager::Report(PurchaseType paidWith) const {
    // Raised at every level, without the first-upgrade test that the ordinary desks have.
    EndMissionEvent::Raise(MissionID::UpgradeMegaDesk);
    ReportDesk(paidWith);
}

// Goes to analytics only: no mission is ended and no upgrade message is scheduled.
void BindingMachineUpgradeManager::Report(PurchaseType paidWith) const {
    AnalyticsController::UpgradeBindingMachineEvent(id, Level(), paidWith);
    LogEvent("UpgradeBindingMachine_", paidWith);
}

} // namespace Quillmont
