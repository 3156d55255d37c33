/*
 * Checks how the kinds of quest count messages, keep counters in the store and find their progress
 * again. A table of cases drives one parameterised test through the common life of a quest:
 * register, count, unregister, reset, restore. Rules that need more than this, such as counting in
 * one office only or climbing to a total, have tests of their own. Quests are built from JSON
 * text. Messages reach them either by a direct call of the handlers or through the simulation's
 * schedule, and then a tick must run before the results are read.
 */
#include "game/quests/QuestKinds.h"

#include <fmt/format.h>

#include "engine/platform/Store.h"
#include "game/kernel/OfficeManager.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/BoosterMessages.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/MoneyMessages.h"
#include "game/kernel/messages/OfficeMessages.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/kernel/messages/StaffMessages.h"
#include "game/kernel/messages/UnlockMessages.h"
#include "game/kernel/messages/UpgradeMessages.h"
#include "packages/economy/Configuration.h"
#include "support/TestRuntime.h"

namespace Quillmont {
namespace {

/// A quest of that kind with a goal of 3, and the kind's own parameters.
std::shared_ptr<QuestDeffination> MakeQuest(const std::string& kind, const std::string& parameters = "") {
    // Doubled braces stand for literal ones in fmt. The parameters follow the last fixed field,
    // with a comma only if there are some, so the text stays valid JSON: with `"item": "desk1"` it
    // ends in `"icon": "star", "item": "desk1"}`.
    const std::string text = fmt::format(R"({{"id": "q", "quest": "UseChanceWheel", "kind": "{}", "goal": 3,
        "skipAds": 1, "icon": "star"{}{}}})",
                                         kind, parameters.empty() ? "" : ", ", parameters);
    return QuestDeffination::Make(Data::Parse(text, "quest"));
}

void Deliver() {
    Simulation::Tick();
}

void EnterOffice(OfficeName office) {
    CurrentOffice().officeInitData = OfficeManager::Load().GetOffice(office);
}

/// One kind and parameter: what it counts, what it passes over, the counter that it keeps, and how it finds its count
/// again after a restart.
struct KindCase {
    std::string kind;
    std::string parameters;
    std::function<void()> counted;
    std::function<void()> ignored; ///< Empty when every message counts.
    std::string counter;           ///< Empty for none.
    // Writes the stored state from which the count is to be found again. The default writes
    // nothing, so the quest has only its own counter to go by.
    std::function<void()> restoreSource = [] {};
    int restored = 0;
};

/// Hands a message to its handlers, without what it does by itself.
template <class T>
std::function<void()> Send(std::function<void(T&)> fill = [](T&) {}) {
    // The filler is captured by value because the returned function outlives this call: the table
    // is built first and its functions run later, inside the tests.
    return [fill] {
        T& message = Simulation::New<T>();
        fill(message);
        T::OnExecute()(message);
    };
}

Ref<PlayerInventoryItem> Item(std::string_view id) {
    return Configuration::Load().GetPlayerInventoryItem(id);
}

// Builds the table for the parameterised test. This happens before a test body runs and thus
// before its TestRuntime exists, so nothing here may touch the store, the configuration or the
// simulation directly. Such work sits inside functions that the test calls later.
std::vector<KindCase> Cases() {
    using enum BookTypeOffice1;
    const auto box = [](BookTypeOffice1 type) {
        return Send<PlayerTransportingBox>([type](auto& m) { m.bookType = type; });
    };
    const auto shelf = [](BookTypeOffice1 type) {
        return Send<PlayerTransportingBookToShelfOffice2>([type](auto& m) { m.bookType = type; });
    };
    const auto order = [](BookTypeOffice1 type) {
        return Send<PlayerTransportingBookToStorageOffice2>([type](auto& m) { m.bookType = type; });
    };
    // The holder decides which of the two paper quests counts: TakeAwayDeskOffice1 is for true and
    // None for false. Each case uses the other's message as the one to pass over.
    const auto paper = [](HolderName holder) {
        return Send<PlayerTransportingPaper>([holder](auto& m) { m.toHolder = holder; });
    };
    const auto unlock = [](const char* id) { return Send<UnlockNewItem>([id](auto& m) { m.item = Item(id); }); };
    // An owned item is a 1 in the store under its id. The UnlockItemsQuest case owns three desks
    // but its quest names only two, so it restores 2.
    const auto owns = [](std::vector<std::string> ids) {
        return [ids] {
            for (const std::string& id : ids) Store::SetInt(id, 1);
        };
    };
    const auto store = [](std::string key, int value) { return [key, value] { Store::SetInt(key, value); }; };
    // A kind has two cases where a parameter changes what counts or which key is used: the cash
    // machine's level is stored as vendingIndex for Office1 and as vendingIndex_Office2 for
    // Office2. Cases with neither a counter nor a restored number expect 0 after a restore.
    return {
        {"DeliverBookQuest", R"("books": "AllCharBooks")", box(MagicBook), {}, "DeliverAllCharBooksToStorage"},
        {"DeliverBookQuest", R"("books": "ScienceBook")", box(ScienceBook), box(MagicBook),
         "DeliverScienceBookToStorage", store("DeliverScienceBookToStorage", 2), 2},
        {"DeliverPaperQuest", R"("toCustomerDesk": false)", paper(HolderName::None),
         paper(HolderName::TakeAwayDeskOffice1), "DeliverPaperToFalseDesk"},
        {"DeliverPaperQuest", R"("toCustomerDesk": true)", paper(HolderName::TakeAwayDeskOffice1),
         paper(HolderName::None), "DeliverPaperToTrueDesk"},
        {"DeliverRawBookQuest", R"("books": "MusicBook")",
         Send<PlayerTransportingRawBook>([](auto& m) { m.bookType = MusicBook; }),
         Send<PlayerTransportingRawBook>([](auto& m) { m.bookType = ComicBook; }), "DeliverRawBookToDeskMusicBook"},
        {"DeliverBookToShelfQuest", R"("books": "ComicBook")", shelf(ComicBook), shelf(ScienceBook),
         "DeliverComicBookToShelf"},
        {"DeliverBookToOrderDeskQuest",
         R"("books": "AllCharBooks")",
         order(MagicBook),
         {},
         "DeliverAllCharBooksToOrderDesk"},
        {"UnlockItemsQuest", R"("items": ["desk1", "desk2"])", unlock("desk2"), unlock("desk3"), "",
         owns({"desk1", "desk2", "desk3"}), 2},
        {"BuyEnvironmentQuest", R"("items": ["desk1"])",
         Send<PurchasedEnvironmentEvent>([](auto& m) { m.inventoryItem = Item("desk1"); }),
         Send<PurchasedEnvironmentEvent>([](auto& m) { m.inventoryItem = Item("desk2"); }), "", owns({"desk1"}), 1},
        {"BuyJoypackQuest", R"("items": ["hr"])",
         Send<PurchasedJoypackEvent>([](auto& m) { m.inventoryItem = Item("hr"); }), Send<PurchasedJoypackEvent>(), "",
         owns({"hr"}), 1},
        {"BuySkinQuest",
         R"("items": ["manager"])",
         Send<PurchasedSkinEvent>([](auto& m) { m.inventoryItem = Item("manager"); }),
         {},
         "",
         owns({"manager"}),
         1},
        {"VendingMachineUpgradeQuest", R"("item": "cashMachine", "office": "Office1")",
         Send<VendingMachineUpgradeEvent>([](auto& m) { m.id = "cashMachine"; }),
         Send<VendingMachineUpgradeEvent>([](auto& m) { m.id = "gemMachine"; }), "", store("vendingIndex", 2), 2},
        {"VendingMachineUpgradeQuest",
         R"("item": "cashMachine", "office": "Office2")",
         Send<VendingMachineUpgradeEvent>([](auto& m) { m.id = "cashMachine"; }),
         {},
         "",
         store("vendingIndex_Office2", 1),
         1},
        {"UseBoosterQuest", R"("booster": "Magnet")",
         Send<ActiveBoosterEvent>([](auto& m) { m.boosterName = BoosterName::Magnet; }),
         Send<ActiveBoosterEvent>([](auto& m) { m.boosterName = BoosterName::Scooter; }), "", store("UseMagnet", 2), 2},
        {"UseChanceWheelQuest", "", Send<SpinWheelPopUpCloseedEvent>(), {}, "", store("FreeSpin", 1), 1},
        {"MinigameQuest", "", Send<MinigameBarEvent>([](auto& m) { m.start = true; }),
         Send<MinigameBarEvent>([](auto& m) { m.start = false; }), "", store("BarMinigameUse", 2), 2},
        {"HireStorageToShelfHelperQuest", R"("books": "MagicBook")",
         Send<HireStorageToShelfHelper>([](auto& m) { m.bookType = MagicBook; }),
         Send<HireStorageToShelfHelper>([](auto& m) { m.bookType = MusicBook; }), "",
         store("book_storage_to_shelf_helper_magic", 1), 1},
        {"UpgradeShelfAreaQuest", R"("books": "ScienceBook")",
         Send<UpgradeShelfAreaEvent>([](auto& m) { m.bookType = ScienceBook; }),
         Send<UpgradeShelfAreaEvent>([](auto& m) { m.bookType = MagicBook; }), "", store("ScienceBookShelfArea", 2), 2},
        {"DeskUpgradeQuest", R"("item": "desk1")", Send<UpgradeDeskEvent>([](auto& m) { m.ID = "desk1"; }),
         Send<UpgradeDeskEvent>([](auto& m) { m.ID = "desk2"; }), ""},
        {"PrinterUpgradeQuest", R"("item": "printer_100")",
         Send<UpgradePrinterEvent>([](auto& m) { m.ID = "printer_100"; }),
         Send<UpgradePrinterEvent>([](auto& m) { m.ID = "printer_1500"; }), ""},
        {"HireHelperQuest", "", Send<HelperUpgradeHire>(), {}, ""},
        {"HelperCapacityUpgradeQuest", "", Send<HelperUpgradeCapacity>(), Send<HelperUpgradeSpeed>(), ""},
        {"HelperSpeedUpgradeQuest", "", Send<HelperUpgradeSpeed>(), Send<HelperUpgradeCapacity>(), ""},
        {"ManagerCapacityUpgradeQuest", "", Send<ManagerUpgradeCapacity>(), Send<ManagerUpgradeSpeed>(), ""},
        {"ManageSpeedUpgradeQuest", "", Send<ManagerUpgradeSpeed>(), Send<ManagerUpgradeCapacity>(), ""},
        {"ManagerMaxUpgradeQuest", "", Send<ManagerUpgradeCapacity>(), {}, "manager_max_upgrade_quest"},
        {"ServicePigQuest", "", Send<PigEatBookEnd>(), {}, "PigEatBookEnd"},
    };
}

class EveryKind : public testing::TestWithParam<KindCase> {
protected:
    TestRuntime runtime;
};

TEST_P(EveryKind, CountsWhatItIsForKeepsItsCounterAndFindsItsCountAgain) {
    const KindCase& kind = GetParam();
    EnterOffice(OfficeName::Office1);
    const auto quest = MakeQuest(kind.kind, kind.parameters);
    int updates = 0;
    quest->OnUpdate.Add(*quest, [&] { ++updates; });
    quest->Register();
    quest->Register(); // Never attached twice.
    // The message to pass over goes first. If it were counted, the amount and the number of
    // updates below would be 2 and not 1.
    if (kind.ignored) kind.ignored();
    kind.counted();
    Deliver();
    EXPECT_EQ(quest->CurrentAmount, 1);
    EXPECT_EQ(updates, 1);
    if (!kind.counter.empty()) EXPECT_EQ(Store::GetInt(kind.counter), 1) << kind.counter;

    quest->UnRegister();
    // Sent after UnRegister, so it must not raise the stored counter either: the restore below
    // expects to find 1 there.
    kind.counted();
    Deliver();
    EXPECT_EQ(quest->CurrentAmount, 1) << "counted after it stopped listening";

    quest->Reset();
    kind.restoreSource();
    // The saved record claims an amount of 99, which must be passed over. The collected flag is
    // taken from the record, but the count comes from the store.
    quest->GetProgressData({.Id = "q", .CurrentAmount = 99, .IsRewardCollected = true});
    EXPECT_TRUE(quest->rewardCollected);
    // A case that gives `restored` expects that number, one without a counter expects 0, and one
    // with only a counter expects the 1 left by its counted message. DeliverScienceBookToStorage
    // is overwritten with 2 by its restoreSource, hence its 2.
    const int expected = kind.restored != 0 || kind.counter.empty() ? kind.restored : 1;
    EXPECT_EQ(quest->CurrentAmount, expected) << "the stored count is never read back";
}

// The index is part of the name because a kind may have two cases, and test names must be unique.
INSTANTIATE_TEST_SUITE_P(Quests, EveryKind, testing::ValuesIn(Cases()),
                         [](const auto& info) { return fmt::format("{}_{}", info.param.kind, info.index); });

TEST(QuestKinds, EveryKindIsBuiltAndAnUnknownOneIsRefused) {
    TestRuntime runtime;
    EXPECT_EQ(QuestKindNames().size(), 29u);
    EXPECT_THROW(MakeQuest("NoSuchQuest"), std::exception);
}

TEST(QuestKinds, TheGoalIsAnnouncedOnceAndStopsTheListening) {
    TestRuntime runtime;
    const auto quest = MakeQuest("UseChanceWheelQuest");
    int completions = 0, announced = 0;
    quest->OnComplete.Add(*quest, [&](QuestDeffination&) { ++completions; });
    // This event is shared by all quests, so the handler has to check that it concerns this one.
    MissionCompleteEvent::OnExecute().Add(*quest, [&](const MissionCompleteEvent& m) {
        if (m.quest == quest) ++announced;
    });
    quest->Register();
    // Four spins meet a goal of 3. The quest stops listening when it is done, so the fourth
    // message leaves the count at 3 and does not complete it again.
    for (int spin = 0; spin < 4; ++spin) Simulation::Schedule<SpinWheelPopUpCloseedEvent>();
    Deliver();
    EXPECT_EQ(quest->CurrentAmount, 3);
    EXPECT_TRUE(quest->isDone);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(announced, 0) << "the service hears of it 0.2 s later";
    runtime.Wait(0.3);
    Deliver();
    EXPECT_EQ(announced, 1);
}

TEST(QuestKinds, TheSecondOfficesUpgradeAndExchangeKindsCountOnlyThere) {
    TestRuntime runtime;
    for (const char* kind : {"HelperUpgradeQuest", "ManagerUpgradeQuest", "UseExchangeQuest"}) {
        const auto quest = MakeQuest(kind);
        quest->Register();
        // Each branch sends two messages, so the count is 2 where they are accepted. For the
        // upgrade kinds the two differ in type, which shows that capacity and speed go into one
        // count.
        const auto both = [kind] {
            if (std::string_view(kind) == "HelperUpgradeQuest") {
                Simulation::Schedule<HelperUpgradeCapacity>();
                Simulation::Schedule<HelperUpgradeSpeed>();
            } else if (std::string_view(kind) == "ManagerUpgradeQuest") {
                Simulation::Schedule<ManagerUpgradeCapacity>();
                Simulation::Schedule<ManagerUpgradeSpeed>();
            } else {
                Simulation::Schedule<UseExchangeEvent>();
                Simulation::Schedule<UseExchangeEvent>();
            }
        };
        // The quest stays registered while the office changes, so it has to look at the current
        // office when a message arrives, not when it is registered.
        EnterOffice(OfficeName::Office1);
        both();
        Deliver();
        EXPECT_EQ(quest->CurrentAmount, 0) << kind;
        EnterOffice(OfficeName::Office2);
        both();
        Deliver();
        EXPECT_EQ(quest->CurrentAmount, 2) << kind;
        quest->Reset();
        quest->GetProgressData({});
        EXPECT_EQ(quest->CurrentAmount, 2) << kind << " restores from its counter";
    }
}

TEST(QuestKinds, ThePigQuestKeepsAFlagAndNotACount) {
    TestRuntime runtime;
    const auto quest = MakeQuest("ServicePigQuest");
    quest->Register();
    Simulation::Schedule<PigEatBookEnd>();
    Simulation::Schedule<PigEatBookEnd>();
    Deliver();
    EXPECT_EQ(quest->CurrentAmount, 2);
    // Two messages make 2 in memory, but the store holds a plain 1, so the count falls from 2 to 1
    // when it is restored.
    EXPECT_EQ(Store::GetInt("PigEatBookEnd"), 1);
    quest->Reset();
    quest->GetProgressData({});
    EXPECT_EQ(quest->CurrentAmount, 1);
}

TEST(QuestKinds, TotalRevenueClimbsToTheTotalAndAnnouncesTheGoalOnce) {
    TestRuntime runtime;
    const auto quest = MakeQuest("ReachToTotalRevenueQuest");
    int updates = 0, completions = 0;
    quest->OnUpdate.Add(*quest, [&] { ++updates; });
    quest->OnComplete.Add(*quest, [&](QuestDeffination&) { ++completions; });
    quest->Register();
    // The total is stored before the event runs, and the quest climbs to it one step at a time: 5
    // steps give 5 updates. It passes the goal of 3 on the way, completes once and still goes on
    // to 5, unlike the chance wheel quest, which stops at its goal.
    Store::SetInt("TotalRevenue", 5);
    Simulation::Schedule<RevenueUpdated>().addRevenue = 5;
    Deliver();
    EXPECT_EQ(quest->CurrentAmount, 5);
    EXPECT_EQ(updates, 5);
    EXPECT_EQ(completions, 1);
    quest->Reset();
    quest->GetProgressData({});
    EXPECT_EQ(quest->CurrentAmount, 5);
}

TEST(QuestKinds, AnOfficeQuestIsDoneOnceTheOfficeIsOpenAndCountsNothingMeanwhile) {
    TestRuntime runtime;
    const auto quest = MakeQuest("OpenOfficeQuest", R"("office": "Office2")");
    quest->Register();
    // The count comes from the store key named after the office: 0 while the key is missing, and 1
    // once Office2 holds a 1. Registering alone adds nothing.
    quest->GetProgressData({});
    EXPECT_EQ(quest->CurrentAmount, 0);
    Store::SetInt("Office2", 1);
    quest->Reset();
    quest->GetProgressData({});
    EXPECT_EQ(quest->CurrentAmount, 1);
}

TEST(QuestKinds, DeskAndPrinterQuestsFindNothingOutsideTheFirstOffice) {
    TestRuntime runtime;
    // This test enters no office. Both kinds must then restore as 0 and not throw.
    for (const auto& [kind, item] : {std::pair{"DeskUpgradeQuest", "desk1"}, {"PrinterUpgradeQuest", "printer_100"}}) {
        const auto quest = MakeQuest(kind, fmt::format(R"("item": "{}")", item));
        quest->GetProgressData({});
        EXPECT_EQ(quest->CurrentAmount, 0) << kind;
    }
}

TEST(QuestKinds, TheHelperQuestNamesItsGoalWithoutADescription) {
    TestRuntime runtime;
    // Without a description the text is built from the goal of 3 that MakeQuest sets. A
    // description in the JSON takes its place and is returned as it stands.
    EXPECT_EQ(MakeQuest("HireHelperQuest")->GetQuestDescription(), "Hire 3 Helper");
    EXPECT_EQ(MakeQuest("HireHelperQuest", R"("description": "HireHelper3Times")")->GetQuestDescription(),
              "HireHelper3Times");
}

} // namespace
} // namespace Quillmont
