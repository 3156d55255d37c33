// The book store's helpers, as the player buys them in their zones.
#include <gtest/gtest.h>

#include "game/bookstore/BookShelf.h"
#include "game/kernel/Office2Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/UnlockMessages.h"
#include "game/quests/QuestManager.h"
#include "game/staff/BookStorageToShelfHelper.h"
#include "game/staff/TruckToStorageHelper.h"
#include "game/storage/BookStorage.h"
#include "game/storage/BookTruck.h"
#include "game/storage/StorageManagerOffice2.h"
#include "game/upgrades/UpgradeSystem.h"
#include "packages/windows/WindowController.h"
#include "support/Heard.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

using enum BookTypeOffice1;

// Adds one for each book whose genre matches, as the comparison counts as 1 or 0. Empty stacks, or
// no stacks at all, give 0.
int BooksIn(const std::vector<Ref<BookHolder>>& stacks, BookTypeOffice1 genre) {
    int count = 0;
    for (const Ref<BookHolder>& stack : stacks) {
        for (int i = 0; i < stack->Count(); ++i) count += stack->At(i)->type == genre;
    }
    return count;
}

// Reads the shelf list afresh at each call, so it can be polled from RunUntil while the helpers
// work.
int OnShelves(BookTypeOffice1 genre) {
    std::vector<Ref<BookHolder>> stacks;
    for (const Ref<BookShelf>& shelf : Simulation::GetModel<Office2Model>().shelfList)
        stacks.push_back(shelf->_bookHolder);
    return BooksIn(stacks, genre);
}

int InStorages(BookTypeOffice1 genre) {
    std::vector<Ref<BookHolder>> stacks;
    for (const Ref<BookStorage>& storage : Simulation::GetModel<Office2Model>().bookStorageList) {
        stacks.push_back(storage->_holder);
    }
    return BooksIn(stacks, genre);
}

TEST(BookStoreStaff, TheZonesHireEachHelperOnceAndTheShelfHelpersTellTheirGenreAtEveryStart) {
    Play play{{.cash = 200'000, .owned = {"cashierCounterOff2", "scienceShelves", "magicShelves"}, .scene = "Office2"}};
    // Every mission is done, so the store greets the player with no gift; a request to rate the game may still open.
    play.Wait(1.5);
    while (WindowController::IsDialogShowing()) play.Back();
    // Held by pointer so that both listeners can be dropped before the restart further down.
    auto hires = std::make_unique<Heard<HireStorageToShelfHelper>>();
    auto ends = std::make_unique<Heard<EndMissionEvent>>();
    play.StandIn("storageHelperOff2/offer/zone");
    play.StandIn("book_storage_to_shelf_helper_magic/offer/zone");
    play.StandIn("book_storage_to_shelf_helper_science/offer/zone");
    play.Wait(1);

    ASSERT_EQ(Scenes::FindAll<TruckToStorageHelper>().size(), 1u);
    std::vector<BookTypeOffice1> genres;
    for (const auto& helper : Scenes::FindAll<BookStorageToShelfHelper>()) genres.push_back(helper->bookHolderType);
    EXPECT_THAT(genres, testing::UnorderedElementsAre(ScienceBook, MagicBook));
    std::vector<BookTypeOffice1> told;
    for (const auto& hire : hires->messages) told.push_back(hire.bookType);
    // Checked in order, unlike the helpers above: the magic zone was entered before the science
    // one.
    EXPECT_THAT(told, testing::ElementsAre(MagicBook, ScienceBook));
    std::vector<MissionID> ended;
    for (const auto& end : ends->messages) ended.push_back(end.ID);
    // A superset, because other missions may end in the same stretch.
    EXPECT_THAT(ended, testing::IsSupersetOf({MissionID::HireStorageHelperOff2, MissionID::HireScienceAreaHelperOff2}));

    hires.reset();
    ends.reset();
    play.Restart();
    play.Wait(1);
    EXPECT_EQ(Scenes::FindAll<TruckToStorageHelper>().size(), 1u);
    EXPECT_EQ(Scenes::FindAll<BookStorageToShelfHelper>().size(), 2u);

    // An empty scene to go to, so that the store can be loaded again with a listener already
    // waiting. The announcements come as the store starts, and a listener added after the load
    // could miss them.
    Scenes::Register("elsewhere", [](Object&) {});
    Scenes::Load("elsewhere");
    play.Wait(0.5);
    Heard<HireStorageToShelfHelper> again;
    Scenes::Load("Office2");
    play.Wait(1);
    EXPECT_EQ(again.messages.size(), 2u) << "an owned shelf helper is announced at every start";
}

TEST(BookStoreStaff, TheToDoListStillCountsAHiredShelfHelperAfterARestart) {
    Play play{{.cash = 200'000, .owned = {"cashierCounterOff2", "scienceShelves"}, .scene = "Office2"}};
    // Looks the quest up at each call, so the value after the restart comes from the list loaded
    // then. It throws because a fatal gtest assertion cannot be used in a function that returns a
    // value.
    const auto quest = [] {
        const auto found =
            QuestManager::FindQuestByTitle("scienceShelfHelper", *QuestManager::Instance()->GetQuestList(1));
        if (!found) throw std::runtime_error("no such quest");
        return found->CurrentAmount;
    };
    // The extra tenth puts the first look just past the quest manager's start delay; the same wait
    // follows the restart.
    play.Wait(QuestManager::kStartDelay + 0.1);
    while (WindowController::IsDialogShowing()) play.Back();
    EXPECT_EQ(quest(), 0);
    play.StandIn("book_storage_to_shelf_helper_science/offer/zone");
    play.Wait(1);
    EXPECT_EQ(quest(), 1);
    play.Pause(); // stores the lists once, so that the next start reads them back
    play.Resume();
    play.Restart();
    play.Wait(QuestManager::kStartDelay + 0.1);
    EXPECT_EQ(quest(), 1) << "the quest reads the hired helper from the inventory";
}

TEST(BookStoreStaff, TheHelpersBringTheTrucksBooksToTheStoragesAndTheirOwnGenreToTheShelves) {
    Play play{{.owned = {"cashierCounterOff2", "scienceShelves", "magicShelves", "storageHelperOff2",
                         "book_storage_to_shelf_helper_science"},
               .scene = "Office2"}};
    // Both genres must reach the storages first. That way the empty magic shelves checked below
    // come from the missing shelf helper and not from a lack of magic books.
    EXPECT_TRUE(play.RunUntil([] { return InStorages(MagicBook) > 0 && InStorages(ScienceBook) > 0; }, 60));
    EXPECT_TRUE(play.RunUntil([] { return OnShelves(ScienceBook) >= 12; }, 120));
    EXPECT_EQ(OnShelves(MagicBook), 0) << "nobody stocks the magic shelves";
    for (const auto& helper : Scenes::FindAll<BookStorageToShelfHelper>()) {
        EXPECT_EQ(BooksIn({helper->_bookHolder}, MagicBook), 0);
    }
}

// The truck's helper takes a whole round off the truck in one trip, and each capacity level bought adds a book to both.
TEST(BookStoreStaff, EveryCapacityLevelBoughtAddsABookToTheTrucksRoundAndToWhatItsHelperTakes) {
    // The expected load is 23 plus the level: level 1 gives 24, level 10 gives 33 and level 21
    // gives 44. The cases must stay in rising order, because the loop only buys levels and has no
    // way back down.
    Play play{{.owned = {"scienceShelves", "storageHelperOff2"}, .scene = "Office2"}};
    play.Wait(1);
    UpgradeSystem& upgrades = *CurrentOffice().upgradeSystem;
    const Truck_Office2& truck = *Simulation::GetModel<Office2Model>().storageManager->truck;
    const TruckToStorageHelper& helper = *Scenes::Find<TruckToStorageHelper>();
    const struct {
        int level, books;
    } cases[] = {{1, 24}, {2, 25}, {10, 33}, {21, 44}};
    for (const auto& [level, books] : cases) {
        // Buys nothing when the level is already reached, as in the first case if the store starts
        // at level 1.
        while (upgrades.GetHelperCapacityLvl() < level)
            upgrades.Buy(OfficeDataName::HelperCapacityLevel, UpgradeSystem::Payment::Ad);
        // Gives the new level a moment to reach the helper's stack before its capacity is read.
        play.Frames(2);
        EXPECT_EQ(helper._bookHolder->capacity, books) << "at level " << level;
        // Sold, say: a full storage would keep him from the truck.
        for (const Ref<BookStorage>& storage : Simulation::GetModel<Office2Model>().bookStorageList)
            while (storage->_holder->PopDestroyWithEffect()) {
            }
        // The truck loads at the end of the road, so its most books on the way back are its round.
        ASSERT_TRUE(play.RunUntil([&] { return !truck.canTransport; }, 60));
        // The truck must be seen away before this point; with a parked truck the next wait would
        // end at once. The condition doubles as the measurement: each time it is asked, it keeps
        // the largest load seen so far, up to and including the moment the truck can hand out
        // books again. Reading the count only after the wait could come too late, once the helper
        // has begun to unload.
        int most = 0;
        ASSERT_TRUE(play.RunUntil(
            [&] {
                most = std::max(most, truck.bookHolder->Count());
                return truck.canTransport;
            },
            30));
        EXPECT_EQ(most, books) << "at level " << level;
    }
}

} // namespace
} // namespace Quillmont
