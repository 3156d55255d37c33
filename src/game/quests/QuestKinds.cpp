/*
 * Builds quests from authored entries and gives each kind its way to hear progress and to restore
 * it. MakeQuestKind looks up the entry's kind in a table of makers, and the maker constructs the
 * matching class. Once registered, a quest gets bus messages through its link; the handler filters
 * them, raises a stored counter if the kind has one, and calls UpdateStatus. At an office's start
 * the quest manager resets a quest, restores it with GetProgressData and registers it only if the
 * goal is still open. Some kinds restore from a counter they write themselves, others reread the
 * game's own state and store nothing here.
 */
#include "game/quests/QuestKinds.h"

#include <functional>
#include <map>

#include "engine/platform/Store.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/Revenue.h"
#include "game/kernel/messages/BoosterMessages.h"
#include "game/kernel/messages/MoneyMessages.h"
#include "game/kernel/messages/OfficeMessages.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/kernel/messages/StaffMessages.h"
#include "game/kernel/messages/UnlockMessages.h"
#include "game/kernel/messages/UpgradeMessages.h"
#include "game/office/GameController.h"
#include "game/stations/PaperToMoneyTable.h"
#include "game/stations/Printer.h"
#include "game/upgrades/UpgradableItemsList.h"
#include "game/upgrades/UpgradeSystem.h"
#include "packages/economy/Economy.h"

namespace Quillmont {
namespace {

/// The first office's record, while the first office runs.
Office1Model* RunningOffice1() {
    // Null when there is no controller or no first-office model; callers restore a count of 0
    // then. The pointer is borrowed, so use it within the call and do not keep it.
    const Ref<GameController>& controller = GameController::Instance();
    return controller ? controller->office1Model.get() : nullptr;
}

// False while the current office has no init data, so a quest that filters by office ignores
// messages until then.
bool InOffice(OfficeName office) {
    const OfficeModel& model = CurrentOffice();
    return model.officeInitData && model.officeInitData->officeName == office;
}

int CountOf(const std::string& key) {
    return Store::GetInt(key);
}

void AddOneTo(const std::string& key) {
    PlayerprefManager::Add(key, 1);
}

/// A kind that listens to one message type, and counts when `Counts` holds for it.
template <class Message>
class OneMessageQuest : public QuestDeffination {
public:
    void Register() override {
        UnRegister();
        // The handler captures a bare this. That holds because the link is a member and detaches
        // when destroyed, so the bus cannot call into a quest that is gone.
        link.Attach<Message>(*this, [this](const Message& message) { OnMessage(message); });
    }
    void UnRegister() override { link.Detach(); }
    // The count inside the record is ignored; only the claim flag comes from it. A kind changes
    // where its count comes from by overriding Restored, as this method is final.
    void GetProgressData(const QuestData& data) final {
        rewardCollected = data.IsRewardCollected;
        CurrentAmount = Restored();
    }

protected:
    /// The count, from where the kind keeps it: its counter, by default.
    virtual int Restored() const { return CountOf(CounterKey()); }
    // A kind without an override counts each message of its type.
    virtual bool Counts(const Message&) const { return true; }

    void OnMessage(const Message& message) {
        if (!Counts(message)) return;
        // The counter is written before UpdateStatus, because that call may reach the goal and
        // announce it, and the store should hold the last step by then. Kinds that restore from
        // elsewhere leave the key empty and skip the write. If two listening quests shared a key,
        // one message would add 2 to it while each quest counted 1, and both would restore too
        // high.
        if (const std::string key = CounterKey(); !key.empty()) AddOneTo(key);
        UpdateStatus();
    }

    // Protected rather than private, since some kinds override Register and attach a handler of
    // their own to it.
    QuestGameEventLink link;
};

/// A kind that listens to the capacity and the speed message of one role.
template <class Capacity, class Speed>
class TwoMessageQuest : public QuestDeffination {
public:
    void Register() override {
        UnRegister();
        // Each message type needs its own link: a link holds one handler, and a second Attach on
        // it would drop the first.
        link1.Attach<Capacity>(*this, [this](const Capacity&) { OnMessage(); });
        link2.Attach<Speed>(*this, [this](const Speed&) { OnMessage(); });
    }
    void UnRegister() override {
        link1.Detach();
        link2.Detach();
    }

    void GetProgressData(const QuestData& data) final {
        rewardCollected = data.IsRewardCollected;
        CurrentAmount = CountOf(CounterKey());
    }

protected:
    virtual bool Counts() const { return true; }

    void OnMessage() {
        if (!Counts()) return;
        // Both messages feed one counter, so one capacity upgrade and one speed upgrade make 2.
        // There is no check for an empty key here, unlike in OneMessageQuest, so a kind built on
        // this class must override CounterKey.
        AddOneTo(CounterKey());
        UpdateStatus();
    }

    QuestGameEventLink link1;
    QuestGameEventLink link2;
};

/// Counts purchases or unlocks of the listed items, and restores from what the player owns.
template <class Message>
class InventoryQuest final : public OneMessageQuest<Message> {
public:
    explicit InventoryQuest(const Data& entry) : items(entry.Get<std::vector<std::string>>("items")) {}

    // Items owned before the quest began to listen count too. An id listed twice would count twice
    // here but once per message, so each id should appear once in the entry.
    int Restored() const override {
        return int(std::ranges::count_if(items, [](const std::string& id) { return Economy::HasItemInInventory(id); }));
    }

private:
    bool Counts(const Message& message) const override {
        // A message without an item counts for nothing.
        const Ref<PlayerInventoryItem>& item = ItemOf(message);
        return item && std::ranges::find(items, item->Id) != items.end();
    }
    static const Ref<PlayerInventoryItem>& ItemOf(const Message& message) {
        // The message types name their item field differently, and the choice is made at compile
        // time. A new message type needs one of these two fields to work with InventoryQuest.
        if constexpr (requires { message.inventoryItem; }) {
            return message.inventoryItem;
        } else {
            return message.item;
        }
    }

    std::vector<std::string> items;
};

/// Counts books of one genre, or of all, by the place that the player put them.
template <class Message>
class BookQuest final : public OneMessageQuest<Message> {
public:
    BookQuest(const Data& entry, std::string pattern)
        : deliverBookType(EnumNamed<BookTypeOffice1>(entry.Get<std::string>("books"))), pattern(std::move(pattern)) {}

    // The pattern is known only at run time, hence fmt::runtime, which gives up the compile-time
    // check: a malformed pattern throws when the key is first built. A quest for all books has a
    // key of its own, apart from those of the single genres.
    std::string CounterKey() const override { return fmt::format(fmt::runtime(pattern), NameOf(deliverBookType)); }

private:
    bool Counts(const Message& message) const override {
        return deliverBookType == BookTypeOffice1::AllCharBooks || deliverBookType == message.bookType;
    }

    BookTypeOffice1 deliverBookType;
    std::string pattern; ///< With {} for the genre.
};

class DeliverPaperQuest final : public OneMessageQuest<PlayerTransportingPaper> {
public:
    explicit DeliverPaperQuest(const Data& entry) : deliverToCustomerDesk(entry.Get<bool>("toCustomerDesk")) {}

    std::string CounterKey() const override {
        // The flag itself is spelled into the key: true gives "DeliverPaperToTrueDesk", false
        // gives "DeliverPaperToFalseDesk". Changing the words would lose the counts already
        // stored.
        return fmt::format("DeliverPaperTo{}Desk", deliverToCustomerDesk ? "True" : "False");
    }

private:
    bool Counts(const PlayerTransportingPaper& message) const override {
        // With the flag false, a delivery to any holder other than TakeAwayDeskOffice1 counts, not
        // just to one certain desk.
        return (message.toHolder == HolderName::TakeAwayDeskOffice1) == deliverToCustomerDesk;
    }

    bool deliverToCustomerDesk;
};

class DeliverRawBookQuest final : public OneMessageQuest<PlayerTransportingRawBook> {
public:
    explicit DeliverRawBookQuest(const Data& entry)
        : deliverDeskType(EnumNamed<BookTypeOffice1>(entry.Get<std::string>("books"))) {}

    std::string CounterKey() const override { return "DeliverRawBookToDesk" + NameOf(deliverDeskType); }

private:
    // An exact match: AllCharBooks is no wildcard here, as it is in BookQuest.
    bool Counts(const PlayerTransportingRawBook& message) const override { return message.bookType == deliverDeskType; }

    BookTypeOffice1 deliverDeskType;
};

/// Counts the upgrades of one desk, and restores the desk's model.
class DeskUpgradeQuest final : public OneMessageQuest<UpgradeDeskEvent> {
public:
    explicit DeskUpgradeQuest(const Data& entry) : item(entry.Get<std::string>("item")) {}

    int Restored() const override {
        const Office1Model* office = RunningOffice1();
        if (!office) return 0;
        const auto has = [this](const auto& table) { return table && table->inventoryID == item; };
        // The id must be in the zone list as well as on a desk; otherwise the count is 0.
        if (std::ranges::none_of(office->tableZoneList, has)) return 0;
        for (const Ref<PaperToMoneyTable>& desk : office->paperToMoneyTableList) {
            // A matching desk without an upgrade view is passed over and the search goes on.
            if (!has(desk) || !desk->upgradeZoneView) continue;
            // The four-worker desk keeps its models in another list type. Both are held as the
            // shared DeskModelList, as only currentIndex is needed.
            const Ref<DeskModelList> list =
                item == kFourWorkerDesk ? Ref<DeskModelList>(desk->upgradeZoneView->Find<UpgradableFourDeskList>())
                                        : Ref<DeskModelList>(desk->upgradeZoneView->Find<UpgradableDeskList>());
            return list ? list->currentIndex : 0;
        }
        return 0;
    }

private:
    static constexpr std::string_view kFourWorkerDesk = "papertomoney4worker_2500";

    bool Counts(const UpgradeDeskEvent& message) const override { return message.ID == item; }

    std::string item;
};

/// Counts the upgrades of one printer, and restores the printer's model.
class PrinterUpgradeQuest final : public OneMessageQuest<UpgradePrinterEvent> {
public:
    explicit PrinterUpgradeQuest(const Data& entry) : item(entry.Get<std::string>("item")) {}

    int Restored() const override {
        const Office1Model* office = RunningOffice1();
        if (!office) return 0;
        for (const Ref<Printer>& printer : office->printersZoneList) {
            if (!printer || printer->id != item) continue;
            // The first printer with the id decides, even without an upgrade view, which gives 0;
            // the desk search would go on instead.
            return printer->upgradeZoneView ? printer->upgradeZoneView->currentIndex : 0;
        }
        return 0;
    }

private:
    bool Counts(const UpgradePrinterEvent& message) const override { return message.ID == item; }

    std::string item;
};

class VendingMachineUpgradeQuest final : public OneMessageQuest<VendingMachineUpgradeEvent> {
public:
    explicit VendingMachineUpgradeQuest(const Data& entry)
        : item(entry.Get<std::string>("item")), officeName(EnumNamed<OfficeName>(entry.Get<std::string>("office"))) {}

    int Restored() const override {
        // Any office other than Office1 reads the second key. The office matters for restoring
        // only: live messages are matched by machine id.
        return CountOf(officeName == OfficeName::Office1 ? "vendingIndex" : "vendingIndex_Office2");
    }

private:
    bool Counts(const VendingMachineUpgradeEvent& message) const override {
        // Logged before the comparison, so the ids of machines that this quest does not count show
        // up too.
        Log::Info("Current Vending Machine ID: " + message.id);
        return message.id == item;
    }

    std::string item;
    OfficeName officeName;
};

/// Counts every message of its type, and restores from a level of the office's upgrades.
template <class Message>
class UpgradeLevelQuest final : public OneMessageQuest<Message> {
public:
    // The getter should report the level that the message raises, or the restored count will
    // disagree with the live one.
    explicit UpgradeLevelQuest(int (UpgradeSystem::*level)() const) : level(level) {}

    int Restored() const override {
        const Ref<UpgradeSystem>& upgrades = CurrentOffice().upgradeSystem;
        // The dereference binds tighter than the member-pointer operator, so this calls the chosen
        // getter on the upgrade system. An office without one restores 0.
        return upgrades ? (*upgrades.*level)() : 0;
    }

private:
    int (UpgradeSystem::*level)() const;
};

class HireHelperQuest final : public OneMessageQuest<HelperUpgradeHire> {
public:
    std::string GetQuestDescription() const override {
        // The text is built only when the entry gives none: a goal of 2 reads "Hire 2 Helper".
        return Description.empty() ? fmt::format("Hire {} Helper", RequiredAmount) : Description;
    }
    int Restored() const override {
        const Ref<UpgradeSystem>& upgrades = CurrentOffice().upgradeSystem;
        return upgrades ? upgrades->GetHiredCount() : 0;
    }
};

class MinigameQuest final : public OneMessageQuest<MinigameBarEvent> {
public:
    int Restored() const override { return PlayerprefManager::GetBarMinigameCount(); }

private:
    // Messages with start unset are ignored.
    bool Counts(const MinigameBarEvent& message) const override { return message.start; }
};

/// Done once the office is open; it is seen at an office's start only.
class OpenOfficeQuest final : public QuestDeffination {
public:
    explicit OpenOfficeQuest(const Data& entry) : officeName(EnumNamed<OfficeName>(entry.Get<std::string>("office"))) {}

    // Nothing is attached, so the count changes only in Reset and GetProgressData.
    void Register() override {}
    void UnRegister() override {}
    void GetProgressData(const QuestData& data) override {
        rewardCollected = data.IsRewardCollected;
        // The count is 0 or 1, so a goal above 1 could never be reached.
        CurrentAmount = PlayerprefManager::IsOpenOffice(officeName) ? 1 : 0;
    }

private:
    OfficeName officeName;
};

/// Climbs one by one to the lifetime revenue.
class ReachToTotalRevenueQuest final : public OneMessageQuest<RevenueUpdated> {
public:
    int Restored() const override { return Revenue::GetTotalRevenue(); }

private:
    // Replaces the usual handler, which would count 1 per message however much the revenue grew.
    void Register() override {
        UnRegister();
        link.Attach<RevenueUpdated>(*this, [this](const RevenueUpdated&) { CatchUp(); });
    }
    // From a count of 480 and a total of 500 this makes 20 calls, each with its own update notice.
    // The loop ends only because UpdateStatus raises the count each time; an early return there
    // once the quest is done would hang it.
    void CatchUp() {
        // The goal unregisters the quest in the middle, and the count goes on to the total.
        const int total = Revenue::GetTotalRevenue();
        while (CurrentAmount < total) UpdateStatus();
    }
};

class UseBoosterQuest final : public OneMessageQuest<ActiveBoosterEvent> {
public:
    explicit UseBoosterQuest(const Data& entry)
        : boosterName(EnumNamed<BoosterName>(entry.Get<std::string>("booster"))) {}

    int Restored() const override { return PlayerprefManager::GetBoosterUseCount(boosterName); }

private:
    bool Counts(const ActiveBoosterEvent& message) const override { return message.boosterName == boosterName; }

    BoosterName boosterName;
};

class UseChanceWheelQuest final : public OneMessageQuest<SpinWheelPopUpCloseedEvent> {
public:
    // Read only: with no CounterKey, this quest's handler never writes "FreeSpin".
    int Restored() const override { return CountOf("FreeSpin"); }
};

class HelperUpgradeQuest final : public TwoMessageQuest<HelperUpgradeCapacity, HelperUpgradeSpeed> {
public:
    std::string CounterKey() const override { return "upgrade_helper_office2"; }

private:
    // The first office's helper quests listen to the same messages, so without this check upgrades
    // made elsewhere would raise the second office's counter.
    bool Counts() const override { return InOffice(OfficeName::Office2); }
};

class ManagerUpgradeQuest final : public TwoMessageQuest<ManagerUpgradeCapacity, ManagerUpgradeSpeed> {
public:
    std::string CounterKey() const override { return "upgrade_manager_office2"; }

private:
    bool Counts() const override { return InOffice(OfficeName::Office2); }
};

// Has no office check, so upgrades in whichever office is running count. It shares its messages
// with ManagerUpgradeQuest but not its key, so one upgrade can raise both counters by one without
// counting double.
class ManagerMaxUpgradeQuest final : public TwoMessageQuest<ManagerUpgradeCapacity, ManagerUpgradeSpeed> {
public:
    std::string CounterKey() const override { return "manager_max_upgrade_quest"; }
};

class HireStorageToShelfHelperQuest final : public OneMessageQuest<HireStorageToShelfHelper> {
public:
    explicit HireStorageToShelfHelperQuest(const Data& entry)
        : helperBookType(EnumNamed<BookTypeOffice1>(entry.Get<std::string>("books"))) {}

    int Restored() const override {
        // This key is only read here; the live count goes through CurrentAmount alone.
        return CountOf("book_storage_to_shelf_helper_" + std::string(GenreWord(helperBookType)));
    }

private:
    bool Counts(const HireStorageToShelfHelper& message) const override { return message.bookType == helperBookType; }
    BookTypeOffice1 helperBookType;
};

class UpgradeShelfAreaQuest final : public OneMessageQuest<UpgradeShelfAreaEvent> {
public:
    explicit UpgradeShelfAreaQuest(const Data& entry)
        : bookShelfBookType(EnumNamed<BookTypeOffice1>(entry.Get<std::string>("books"))) {}

    int Restored() const override { return PlayerprefManager::GetShelfAreaLevel(bookShelfBookType); }

private:
    bool Counts(const UpgradeShelfAreaEvent& message) const override { return message.bookType == bookShelfBookType; }

    BookTypeOffice1 bookShelfBookType;
};

class UseExchangeQuest final : public OneMessageQuest<UseExchangeEvent> {
    bool Counts(const UseExchangeEvent&) const override { return InOffice(OfficeName::Office2); }

public:
    std::string CounterKey() const override { return "use_exchange_machine_amountOffice2"; }
};

/// Done once the pig has eaten a book; it keeps 1, not a count.
class ServicePigQuest final : public OneMessageQuest<PigEatBookEnd> {
public:
    // Still needed although the handler writes the key itself, because Restored reads the count
    // through it.
    std::string CounterKey() const override { return std::string(kKey); }

private:
    static constexpr std::string_view kKey = "PigEatBookEnd";

    void Register() override {
        UnRegister();
        // Skips OnMessage, which would add to the stored value. However many books are eaten, the
        // store holds 1 and the next start restores 1, so the goal should be 1. The write comes
        // first, so that it is in place when the goal is announced.
        link.Attach<PigEatBookEnd>(*this, [this](const PigEatBookEnd&) {
            Store::SetInt(kKey, 1);
            UpdateStatus();
        });
    }
};

using Maker = std::function<std::shared_ptr<QuestDeffination>(const Data&)>;

template <class Kind>
Maker Plain() {
    // The entry is not needed, as such a kind has no parameters. No maker here calls ReadBase, so
    // the fields common to all kinds are still at their defaults when the quest is handed back.
    return [](const Data&) { return std::make_shared<Kind>(); };
}
template <class Kind>
Maker WithEntry() {
    return [](const Data& entry) { return std::make_shared<Kind>(entry); };
}
template <class Message>
Maker Books(std::string pattern) {
    // The pattern is captured by copy, because the maker lives in the table long after this call
    // returns.
    return [pattern](const Data& entry) { return std::make_shared<BookQuest<Message>>(entry, pattern); };
}
template <class Message>
Maker Level(int (UpgradeSystem::*level)() const) {
    return [level](const Data&) { return std::make_shared<UpgradeLevelQuest<Message>>(level); };
}

const std::map<std::string, Maker, std::less<>>& Kinds() {
    // Built on the first call and kept for the rest of the run, so references to it stay valid.
    // The names must match the entries' "kind" letter for letter, so renaming one here means
    // changing the data too. A name listed twice would silently keep its first maker.
    static const std::map<std::string, Maker, std::less<>> kinds{
        // The first office's kinds.
        {"BuyEnvironmentQuest", WithEntry<InventoryQuest<PurchasedEnvironmentEvent>>()},
        {"BuyJoypackQuest", WithEntry<InventoryQuest<PurchasedJoypackEvent>>()},
        {"BuySkinQuest", WithEntry<InventoryQuest<PurchasedSkinEvent>>()},
        {"UnlockItemsQuest", WithEntry<InventoryQuest<UnlockNewItem>>()},
        {"DeliverBookQuest", Books<PlayerTransportingBox>("Deliver{}ToStorage")},
        {"DeliverPaperQuest", WithEntry<DeliverPaperQuest>()},
        {"DeliverRawBookQuest", WithEntry<DeliverRawBookQuest>()},
        {"DeskUpgradeQuest", WithEntry<DeskUpgradeQuest>()},
        {"PrinterUpgradeQuest", WithEntry<PrinterUpgradeQuest>()},
        {"VendingMachineUpgradeQuest", WithEntry<VendingMachineUpgradeQuest>()},
        {"HireHelperQuest", Plain<HireHelperQuest>()},
        {"HelperCapacityUpgradeQuest", Level<HelperUpgradeCapacity>(&UpgradeSystem::GetHelperCapacityLvl)},
        {"HelperSpeedUpgradeQuest", Level<HelperUpgradeSpeed>(&UpgradeSystem::GetHelperSpeedLvl)},
        {"ManagerCapacityUpgradeQuest", Level<ManagerUpgradeCapacity>(&UpgradeSystem::GetManagerCapacityLvl)},
        {"ManageSpeedUpgradeQuest", Level<ManagerUpgradeSpeed>(&UpgradeSystem::GetManagerSpeedLvl)},
        {"MinigameQuest", Plain<MinigameQuest>()},
        {"OpenOfficeQuest", WithEntry<OpenOfficeQuest>()},
        {"ReachToTotalRevenueQuest", Plain<ReachToTotalRevenueQuest>()},
        {"UseBoosterQuest", WithEntry<UseBoosterQuest>()},
        {"UseChanceWheelQuest", Plain<UseChanceWheelQuest>()},
        // The second office's.
        {"DeliverBookToOrderDeskQuest", Books<PlayerTransportingBookToStorageOffice2>("Deliver{}ToOrderDesk")},
        {"DeliverBookToShelfQuest", Books<PlayerTransportingBookToShelfOffice2>("Deliver{}ToShelf")},
        {"HelperUpgradeQuest", Plain<HelperUpgradeQuest>()},
        {"ManagerUpgradeQuest", Plain<ManagerUpgradeQuest>()},
        {"HireStorageToShelfHelperQuest", WithEntry<HireStorageToShelfHelperQuest>()},
        {"UpgradeShelfAreaQuest", WithEntry<UpgradeShelfAreaQuest>()},
        {"UseExchangeQuest", Plain<UseExchangeQuest>()},
        // The third office's.
        {"ManagerMaxUpgradeQuest", Plain<ManagerMaxUpgradeQuest>()},
        {"ServicePigQuest", Plain<ServicePigQuest>()},
    };
    return kinds;
}

} // namespace

std::shared_ptr<QuestDeffination> MakeQuestKind(const Data& entry) {
    const auto kind = entry.Get<std::string>("kind");
    const auto found = Kinds().find(kind);
    // Failing on the "kind" field itself ties the error to that value. Fail has to throw, as the
    // next line would otherwise use the end iterator.
    if (found == Kinds().end()) entry["kind"].Fail("\"" + kind + "\" is no kind of quest");
    return found->second(entry);
}

std::vector<std::string> QuestKindNames() {
    std::vector<std::string> names;
    // The names come out in alphabetical order, as the map is sorted, not grouped by office as in
    // the table.
    for (const auto& [name, make] : Kinds()) names.push_back(name);
    return names;
}

} // namespace Quillmont
