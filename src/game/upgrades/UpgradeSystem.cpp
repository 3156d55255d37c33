/*
 * Sells upgrades, stores their levels and turns those levels into the working values that the rest
 * of the game reads. SetAllData loads an office, forces the saved levels into range and fills the
 * cached data. After that, Buy takes the payment, raises the saved level, refreshes the cache,
 * announces the change and reports it to analytics, in that order. One table of families lists
 * what can be sold, and switches over the same ids supply ranges, prices and cached values. The
 * saved record is the single source of a level; the models are worked out from it on demand.
 */
#include "game/upgrades/UpgradeSystem.h"

#include <algorithm>
#include <limits>

#include "game/kernel/Balance.h"
#include "game/kernel/DataManager.h"
#include "game/kernel/OfficeManager.h"
#include "game/kernel/messages/BoosterMessages.h"
#include "game/kernel/messages/UpgradeMessages.h"
#include "game/sound/AudioManager.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/analytics/FirebaseManager.h"
#include "packages/economy/Economy.h"

namespace Quillmont {
namespace {

using enum OfficeDataName;
using Payment = UpgradeSystem::Payment;
using Analytics = AnalyticsController;

// Schedules the main message of an upgrade, with its sound clip, and then one plain message for
// each companion type, such as HrUpgradeEvent after a helper upgrade.
template <class Upgraded, class... Companions>
void Announce(OfficeDataName upgrade, int newLevel) {
    // The fields are filled in after scheduling, so the message must not be handled within the
    // Schedule call itself.
    Upgraded& message = Simulation::Schedule<Upgraded>();
    message.clip = AudioManager::GetClip(AudioType::Upgrade);
    // Decided at compile time, so the other message types need not have these two fields.
    if constexpr (std::is_same_v<Upgraded, SupplyUpgradeEvent>) {
        message.newLevel = newLevel;
        message.upgradedData = upgrade;
    }
    (Simulation::Schedule<Companions>(), ...);
}

/// How the purchases of one upgrade are made known.
struct Family {
    OfficeDataName upgrade;
    void (*announce)(OfficeDataName upgrade, int newLevel);
    const char* itemId;    ///< The stem of its analytics item ids.
    bool numbered = false; ///< Those ids go on to name the payment, the count and the office.
    // Left null where a family has no event of its own; Report then skips the Firebase log as
    // well.
    void (*designEvent)(int count, PurchaseType, std::string_view office) = nullptr;
};

// SetAllData walks this table to check and refresh levels, and Buy refuses what is not in it. A
// new upgrade needs an entry here and, where they apply, cases in LevelRange, GetPrice and
// Refresh, whose defaults otherwise take it without complaint.
constexpr Family kFamilies[] = {
    {HelperHireLevel, Announce<HelperUpgradeHire, HrUpgradeEvent>, "HelperHire", true, Analytics::HireHelperEvent},
    {HelperMoveSpeedLevel, Announce<HelperUpgradeSpeed, HrUpgradeEvent>, "HelperSpeed", true,
     Analytics::UpgradeHelperSpeedEvent},
    {HelperCapacityLevel, Announce<HelperUpgradeCapacity, HrUpgradeEvent>, "HelperCapacity", true,
     Analytics::UpgradeHelperCapacityEvent},
    {ManagerMoveSpeedLevel, Announce<ManagerUpgradeSpeed, ManagerUpgradeEvent>, "ManagerSpeed", true,
     Analytics::UpgradeManagerSpeedEvent},
    {ManagerCapacityLevel, Announce<ManagerUpgradeCapacity, ManagerUpgradeEvent>, "ManagerCapacity", true,
     Analytics::UpgradeManagerCapacityEvent},
    {ProfitUpLevel, Announce<ProfitUpUpgrade, ManagerUpgradeEvent>, "ProfitUp", true},
    {vendingMachineLevel, Announce<VendingMachineUpgradeSpeed>, "VendingMachine", true},
    {FanBrekChanceLevel, Announce<SupplyUpgradeEvent>, "FanUpgrade"},
    {MonitorBrekChanceLevel, Announce<SupplyUpgradeEvent>, "MonitorUpgrade"},
    {KeyboardBrekChanceLevel, Announce<SupplyUpgradeEvent>, "KeyboardUpgrade"},
    {BoxZonePrinter, Announce<BoxZonePrinterUpgradeCapacity>, "BoxZonePrinterLevel"},
    {PaperToBoxPrinter, Announce<PaperToBoxPrinterUpgradeSpeed>, "PaperToBoxPrinterLevel"},
};

const Family& FamilyOf(OfficeDataName upgrade) {
    const auto found = std::ranges::find(kFamilies, upgrade, &Family::upgrade);
    // Buy comes here before it takes any payment, so an id without a family costs the player
    // nothing.
    if (found == std::end(kFamilies)) Raise("{} is not for sale", NameOf(upgrade));
    return *found;
}

/// One level that was bought.
struct Purchase {
    // Points into the constant table, so it stays valid however long the purchase is kept.
    const Family& family;
    Payment payment;
    int price;
    // Buy passes the level held before the purchase. For a family that starts at level 1, going
    // from 3 to 4 is therefore count 3.
    int count; ///< Levels of this family bought so far.
    std::string machineId;
    std::string office;
};

std::string PaymentLabel(const Purchase& purchase) {
    // Tested first, so an offer on a vending machine gets this label too and not the machine's id.
    if (purchase.payment == Payment::AdOffer) return "OfferAD";
    if (purchase.family.upgrade == vendingMachineLevel) return purchase.machineId + "_AD";
    return purchase.payment == Payment::Money ? "Money" : purchase.payment == Payment::Ad ? "AD" : "Ticket";
}

// Helper speed bought for cash at level 2 in Office1 gives HelperSpeed_Money_U2_Office1. Families
// that are not numbered use the bare stem, and an advert offer on the fan gives FanUpgradeOffer.
std::string ItemId(const Purchase& purchase) {
    const std::string stem = purchase.family.itemId;
    if (!purchase.family.numbered) return purchase.payment == Payment::AdOffer ? stem + "Offer" : stem;
    return fmt::format("{}_{}_U{}_{}", stem, PaymentLabel(purchase), purchase.count, purchase.office);
}

void Report(const Purchase& purchase) {
    const bool byCash = purchase.payment == Payment::Money;
    const bool byTicket = purchase.payment == Payment::Ticket;
    // Offers send no design event, but they are still counted as an item spent further down.
    if (purchase.family.designEvent && purchase.payment != Payment::AdOffer) {
        const PurchaseType type = byCash ? PurchaseType::Cash : byTicket ? PurchaseType::Ticket : PurchaseType::Ad;
        purchase.family.designEvent(purchase.count, type, purchase.office);
        FirebaseManager::LogEvent(fmt::format("{}{}{}", purchase.count, NameOf(type), purchase.office));
    }
    // Dashboards have always counted a hire by ticket as one unit of cash.
    const bool asCash = byCash || (byTicket && purchase.family.upgrade == HelperHireLevel);
    // The amount is the price for cash alone. Every other payment counts as 1, including a hire by
    // ticket, which is booked under the cash currency.
    Analytics::ItemSpent("upgrade", ItemId(purchase), asCash ? NameOf(RevenueType::moneycurrency) : "adcurrency",
                         byCash ? float(purchase.price) : 1);
}

// Does not look at the balance, so the caller must have compared it with the price, as
// LevelSale::ByCash does.
void TakeCash(int amount) {
    CurrencyDefinition& cash = Balance::GetCurrencyDefinition(RevenueType::moneycurrency);
    Economy::DecrementBalance(Economy::CreateCurrencyInstance(cash, amount));
}

bool TakeTicket(OfficeDataName upgrade, const std::string& machineId) {
    const std::string label =
        upgrade == vendingMachineLevel ? "VendingMachine_" + machineId : NameOf(RevenueType::skipitcurrency);
    // The count is tested first, so no ticket is asked for when there is none; after that the
    // result of taking it decides.
    return Balance::GetTicket() > 0 && Balance::DecreamentSkipIt(1, label);
}

} // namespace

UpgradeSystem::UpgradeSystem() {
    // Made before any helper, so the helpers' own handlers already see the refreshed numbers.
    ActiveFeverModeEvent::OnExecute().Add(*this, [this] { SetFever(true); });
    DeactiveFeverModeEvent::OnExecute().Add(*this, [this] { SetFever(false); });
}

// The flag has to change before the refresh, which reads it. At the start of fever the refresh
// leaves helperData as it is; at the end it works out speed and capacity again from the saved
// levels.
void UpgradeSystem::SetFever(bool active) {
    _inFever = active;
    Refresh(HelperMoveSpeedLevel);
}

void UpgradeSystem::SetAllData(const OfficeInformation& office) {
    // The levels shared by all offices live in the record of Office1, so that record is set up
    // whichever office is opened.
    DataManager::SetInitOffice(OfficeManager::Load().GetOffice(OfficeName::Office1)->officeData);
    DataManager::SetInitOffice(office.officeData);
    // RecordOf reads this name, so it must be set before the loops below touch a level.
    _officeName = office.officeName;
    // A flag left over from the previous office would keep Refresh from filling helperData.
    _inFever = false;
    for (const Family& family : kFamilies) KeepInRange(family.upgrade);
    // A second loop, because one refresh can read several levels: the one for helper speed also
    // looks up hire and capacity. All of them must be in range by then.
    for (const Family& family : kFamilies) Refresh(family.upgrade);
    OnInitialize();
}

// Pays for one level and puts it into force. The caller must have ruled out an upgrade that is
// already at its top, since the level is raised here without a look at LevelRange.
void UpgradeSystem::Buy(OfficeDataName upgrade, Payment payment, const std::string& machineId) {
    const Family& family = FamilyOf(upgrade);
    // Read before the level rises, because afterwards it would be the price of the following
    // level.
    const int price = GetPrice(upgrade);
    if (payment == Payment::Money) TakeCash(price);
    // A ticket that cannot be taken ends the purchase with the level unchanged and nothing
    // announced or reported.
    if (payment == Payment::Ticket && !TakeTicket(upgrade, machineId)) return;

    const int oldLevel = GetLevel(upgrade);
    DataManager::SetOffice(RecordOf(upgrade), upgrade, oldLevel + 1);
    // Comes before the announcement, so that handlers find the new values in the cached data.
    Refresh(upgrade);
    family.announce(upgrade, oldLevel + 1);
    Report({family, payment, price, oldLevel, machineId, NameOf(_officeName)});
}

// Picks the advert-offer purchase for an item. The returned function holds a pointer to this
// system and must not outlive it. An item without a case gives an empty function, which has to be
// tested before it is called.
std::function<void()> UpgradeSystem::GetUpgradeAction(UpgradableItem type) {
    switch (type) {
        case UpgradableItem::HelperHire: return [this] { UpgradeHelperHireWithAdOffer(); };
        case UpgradableItem::HelperSpeed: return [this] { UpgradeHelperSpeedWithAdOffer(); };
        case UpgradableItem::HelperCapacity: return [this] { UpgradeHelperCapacityWithAdOffer(); };
        case UpgradableItem::ManagerSpeed: return [this] { UpgradeManagerSpeedWithAdOffer(); };
        case UpgradableItem::ManagerCapacity: return [this] { UpgradeManagerCapacityWithAdOffer(); };
        case UpgradableItem::FanBrekChance: return [this] { UpgradeFanbreakChanceWithAdOffer(); };
        case UpgradableItem::MonitorBrekChance: return [this] { UpgradeMonitorbreakChanceWithAdOffer(); };
        case UpgradableItem::KeyboardBrekChance: return [this] { UpgradeKeyboardbreakChanceWithAdOffer(); };
        case UpgradableItem::VendingMachine: return [this] { UpgradeVendingMachineSpeedWithAdOffer(); };
        case UpgradableItem::ProfitUp: return [this] { UpgradeProfitWithAdOffer(); };
        default: return {};
    }
}

int UpgradeSystem::RecordOf(OfficeDataName upgrade) const {
    // Depends on the order of the enum: every id up to and including ManagerCapacityLevel is kept
    // once, under Office1, and later ones are kept per office. Inserting or moving an id across
    // that border changes where its level is stored.
    const bool sharedByAllOffices = upgrade <= ManagerCapacityLevel;
    return int(sharedByAllOffices ? OfficeName::Office1 : _officeName);
}

// Gives the lowest and highest level that may be saved, both included. Desk items start at 0, the
// other families at 1.
std::pair<int, int> UpgradeSystem::LevelRange(OfficeDataName upgrade) const {
    switch (upgrade) {
        case HelperHireLevel: return {1, helperModelSO.helperHrModelSO.GetMaxLevel()};
        case HelperMoveSpeedLevel: return {1, helperModelSO.helperSpeedModelSO.GetMaxLevel()};
        case HelperCapacityLevel: return {1, helperModelSO.helperCapacityModelSO.GetMaxLevel()};
        case ManagerMoveSpeedLevel: return {1, managerModelSO.managerSpeedModelSO.GetMaxLevel()};
        case ManagerCapacityLevel: return {1, managerModelSO.managerCapacityModelSO.GetMaxLevel()};
        case ProfitUpLevel: return {1, managerModelSO.profitUpModelSO.GetMaxLevel()};
        case vendingMachineLevel: return {1, vendingMachinSO.GetMaxLevel()};
        case BoxZonePrinter: return {1, boxZonePrinterSO.GetMaxLevel()};
        case PaperToBoxPrinter: return {1, paperToBoxPrinterSo.GetMaxLevel()};
        case FanBrekChanceLevel: return {0, fanUpgradeModel.breakChanceUpgradeModel.MxLevel()};
        case MonitorBrekChanceLevel: return {0, monitorUpgradeModel.breakChanceUpgradeModel.MxLevel()};
        case KeyboardBrekChanceLevel: return {0, keyboardUpgradeModel.breakChanceUpgradeModel.MxLevel()};
        // The full range of int, so KeepInRange leaves an id without a case untouched.
        default: return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    }
}

// Repairs a saved level that its tables do not cover. With a range of 1 to 5, a stored 9 is logged
// and saved as 5, and a stored 0 as 1.
void UpgradeSystem::KeepInRange(OfficeDataName upgrade) {
    const auto [lowest, highest] = LevelRange(upgrade);
    const int level = GetLevel(upgrade);
    if (level >= lowest && level <= highest) return;
    const int sound = std::clamp(level, lowest, highest);
    Log::Notice(fmt::format("Data holds level {} of {} in office {}, outside {} to {}; it is read as {}", level,
                            NameOf(upgrade), RecordOf(upgrade), lowest, highest, sound));
    DataManager::SetOffice(RecordOf(upgrade), upgrade, sound);
}

int UpgradeSystem::GetLevel(OfficeDataName upgrade) const {
    return DataManager::GetOfficeInt(RecordOf(upgrade), upgrade);
}

// Price of the next level, from the level held now.
int UpgradeSystem::GetPrice(OfficeDataName upgrade) const {
    const int level = GetLevel(upgrade);
    switch (upgrade) {
        case HelperHireLevel: return helperModelSO.helperHrModelSO.GetPrice(level);
        case HelperMoveSpeedLevel: return helperModelSO.helperSpeedModelSO.GetPrice(level);
        case HelperCapacityLevel: return helperModelSO.helperCapacityModelSO.GetPrice(level);
        case ManagerMoveSpeedLevel: return managerModelSO.managerSpeedModelSO.GetPrice(level);
        case ManagerCapacityLevel: return managerModelSO.managerCapacityModelSO.GetPrice(level);
        case ProfitUpLevel: return managerModelSO.profitUpModelSO.GetPrice(level);
        // Tables of desk items are asked by the level to be reached, the others by the level held,
        // hence the added 1.
        case FanBrekChanceLevel: return fanUpgradeModel.breakChanceUpgradeModel.GetPriceAtLevel(level + 1);
        case MonitorBrekChanceLevel: return monitorUpgradeModel.breakChanceUpgradeModel.GetPriceAtLevel(level + 1);
        case KeyboardBrekChanceLevel: return keyboardUpgradeModel.breakChanceUpgradeModel.GetPriceAtLevel(level + 1);
        case BoxZonePrinter: return boxZonePrinterSO.GetPrice(level);
        case PaperToBoxPrinter: return paperToBoxPrinterSo.GetPrice(level);
        // The vending machine ends up here: it has no cash price, and its purchases are reported
        // with an amount of 1 unless they are paid in cash.
        default: return 0;
    }
}

// Copies the values of one upgrade's current level into the cached data. It must run after each
// change of a level, or readers of that data go on with the old numbers.
void UpgradeSystem::Refresh(OfficeDataName upgrade) {
    switch (upgrade) {
        case HelperHireLevel: HiredCount = GetHiredCount(); break;
        case HelperMoveSpeedLevel:
        case HelperCapacityLevel:
            // Speed and capacity are written together, so during fever a purchase of either
            // changes only the saved level. The value arrives with the refresh at the end of
            // fever.
            if (!_inFever) helperData = {GetHelperModel().Speed.Value, GetHelperModel().Capacity.Value};
            break;
        case ManagerMoveSpeedLevel:
        case ManagerCapacityLevel:
            playerData = {GetManagerModel().Speed.Value, GetManagerModel().Capacity.Value};
            break;
        case vendingMachineLevel: vendingMachineData.Rate = GetVendingMachineModel().Value; break;
        // The work time follows a level of its own, which no family sells; buying a lower break
        // chance does not raise it.
        case FanBrekChanceLevel: fandata = ItemData(fanUpgradeModel, upgrade, FanWorkTimeLevel); break;
        case MonitorBrekChanceLevel: monitordata = ItemData(monitorUpgradeModel, upgrade, MonitorWorkTimeLevel); break;
        case KeyboardBrekChanceLevel:
            keyboardData = ItemData(keyboardUpgradeModel, upgrade, KeyboardWorkTimeLevel);
            break;
        case BoxZonePrinter: boxZonePrinterData.capacity = GetBoxZonePrinterModel().Value; break;
        case PaperToBoxPrinter: paperToBoxData.rate = GetPaperToBoxPrinterModel().Value; break;
        // Profit has no cached value, and is read through GetManagerModel when needed.
        default: break;
    }
}

TableItemData UpgradeSystem::ItemData(const TableItemUpgradeModel& tables, OfficeDataName chance,
                                      OfficeDataName time) const {
    return {.Level = GetLevel(chance),
            .breackChance = tables.breakChanceUpgradeModel.GetValueAtLevel(GetLevel(chance)),
            .workTime = tables.workTimeUpgradeModel.GetValueAtLevel(GetLevel(time))};
}

HelperModel UpgradeSystem::GetHelperModel() const {
    // Filled by position, so the order has to match the fields of HelperModel. The levels are read
    // on every call, and fever has no influence on the result.
    return {helperModelSO.helperHrModelSO.GetModel(GetLevel(HelperHireLevel)),
            helperModelSO.helperSpeedModelSO.GetModel(GetLevel(HelperMoveSpeedLevel)),
            helperModelSO.helperCapacityModelSO.GetModel(GetLevel(HelperCapacityLevel))};
}

HelperModel UpgradeSystem::GetHelperMaxModel() const {
    // Takes no saved level into account, so it gives the same answer before and after a purchase.
    return {helperModelSO.helperHrModelSO.GetMaxModel(), helperModelSO.helperSpeedModelSO.GetMaxModel(),
            helperModelSO.helperCapacityModelSO.GetMaxModel()};
}

ManagerModel UpgradeSystem::GetManagerModel() const {
    return {managerModelSO.managerSpeedModelSO.GetModel(GetLevel(ManagerMoveSpeedLevel)),
            managerModelSO.managerCapacityModelSO.GetModel(GetLevel(ManagerCapacityLevel)),
            managerModelSO.profitUpModelSO.GetModel(GetLevel(ProfitUpLevel))};
}

ManagerModel UpgradeSystem::GetManagerMaxModel() const {
    return {managerModelSO.managerSpeedModelSO.GetMaxModel(), managerModelSO.managerCapacityModelSO.GetMaxModel(),
            managerModelSO.profitUpModelSO.GetMaxModel()};
}

VendingMachineSpeedModel UpgradeSystem::GetVendingMachineModel() const {
    return vendingMachinSO.GetModel(GetLevel(vendingMachineLevel));
}

BoxZonePrinterCapacityModel UpgradeSystem::GetBoxZonePrinterModel() const {
    return boxZonePrinterSO.GetModel(GetLevel(BoxZonePrinter));
}

PaperToBoxPrinterSpeedModel UpgradeSystem::GetPaperToBoxPrinterModel() const {
    return paperToBoxPrinterSo.GetModel(GetLevel(PaperToBoxPrinter));
}

bool UpgradeSystem::IsMaxVendingMachineUpgrade() const {
    // This check and the next two ask the model for the saved level, because IsMaxed below has no
    // case for these upgrades.
    return GetVendingMachineModel().IsMaxed();
}

bool UpgradeSystem::IsMaxBoxZonePrinterCapacityUpgrade() const {
    return GetBoxZonePrinterModel().IsMaxed();
}

bool UpgradeSystem::IsMaxPaperToBoxPrinterSpeedUpgrade() const {
    return GetPaperToBoxPrinterModel().IsMaxed();
}

bool UpgradeSystem::IsMaxed(OfficeDataName upgrade) const {
    const int level = GetLevel(upgrade);
    switch (upgrade) {
        case HelperHireLevel: return level >= GetHelperModel().Hr.MaxLevel;
        case HelperMoveSpeedLevel: return level >= GetHelperModel().Speed.MaxLevel;
        case HelperCapacityLevel: return level >= GetHelperModel().Capacity.MaxLevel;
        case ManagerMoveSpeedLevel: return level >= GetManagerModel().Speed.MaxLevel;
        case ManagerCapacityLevel: return level >= GetManagerModel().Capacity.MaxLevel;
        case ProfitUpLevel: return level >= GetManagerModel().ProfitUp.MaxLevel;
        // Only the helper and manager upgrades are compared by level. Any other id counts as maxed
        // whatever its level is.
        default: return true;
    }
}

} // namespace Quillmont
