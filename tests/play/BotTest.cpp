// The whole first office, played by input from an empty data folder.
#include <gmock/gmock.h>

#include <span>

#include "content/templates/Items.h"
#include "engine/core/Random.h"
#include "engine/platform/Store.h"
#include "game/bookstore/Thief.h"
#include "game/kernel/OfficeManager.h"
#include "game/kernel/Revenue.h"
#include "game/kernel/messages/OfficeMessages.h"
#include "game/library/Desks.h"
#include "game/missions/MissionCreator.h"
#include "game/player/Player.h"
#include "game/restoration/AncientBooks.h"
#include "play/Monkey.h"
#include "play/bot/Bot.h"
#include "support/Heard.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

using enum MissionID;

constexpr double kMinute = 60;
constexpr double kLongestGame = 90 * kMinute;

PlayOptions NewGame(uint64_t seed) {
    return {.mission = "", .runtime = {.seed = seed}};
}

std::string Whereabouts() {
    return "stuck at " + NameOf(Survey::Mission()) + " in " + Scenes::CurrentName();
}

std::vector<MissionID> MissionList() {
    std::vector<MissionID> ids;
    for (const auto& mission : MissionCreator::Instance()->missionModel) ids.push_back(mission->ID);
    return ids;
}

/// Every mission of the current office but the last has ended, the early ones within 2 minutes each and the others
/// within 6, timed from when the player came in.
void ExpectPace(std::span<const Bot::Milestone> timeline, size_t earlyMissions, double cameInAt = 0) {
    ASSERT_EQ(timeline.size(), MissionList().size() - 1);
    for (size_t i = 0; i < timeline.size(); ++i) {
        const double took = timeline[i].endedAt - (i == 0 ? cameInAt : timeline[i - 1].endedAt);
        EXPECT_LE(took, (i < earlyMissions ? 2 : 6) * kMinute) << NameOf(timeline[i].id);
    }
}

/// The book store's missions, up to the first books on its shelves, are early ones. After its missions the player
/// buys the rest, which takes half an hour to an hour of the store's own earnings from the start.
constexpr size_t kEarlyStoreMissions = 5;
constexpr double kStoreAtLeast = 30 * kMinute;
constexpr double kStoreAtMost = 60 * kMinute;
/// A keen player works the street while saving for the store's last purchases, so little of the road's books is left:
/// the rest takes 2.5 to 6.5 minutes by the seed, longest when the vehicles ask for genres whose storages stand empty.
constexpr double kStreetPastTheBuildOut = 7 * kMinute;

class LongBotPace : public testing::TestWithParam<uint64_t> {};

TEST_P(LongBotPace, FinishesEveryMissionInGoodTime) {
    constexpr size_t kEarlyMissions = 15;
    Play play{NewGame(GetParam())};
    Bot bot(play);
    ASSERT_TRUE(bot.PlayUntil(End, kLongestGame)) << Whereabouts();

    const std::vector<Bot::Milestone>& timeline = bot.Timeline();
    ExpectPace(timeline, kEarlyMissions);
    const auto endOf = [&](MissionID id) { return *std::ranges::find(timeline, id, &Bot::Milestone::id); };
    EXPECT_LE(endOf(CollectMoney).endedAt - endOf(ChooseOfficeName).endedAt, kMinute);
    EXPECT_NEAR(endOf(FirstUpgradeHelper).revenue, 11'000, 2'000);
    EXPECT_NEAR(endOf(Fill4Truck).revenue, 100'000, 15'000);
    EXPECT_GE(timeline.back().endedAt, 45 * kMinute);

    // Then it takes the elevator to the book store: the company's revenue has opened it long before.
    EXPECT_GE(Revenue::GetTotalRevenue(), OfficeManager::Load().GetOffice(OfficeName::Office2)->UnlockCost);
    ASSERT_TRUE(bot.PlayUntilIn("Office2", 5 * kMinute)) << Whereabouts();
    // And builds the whole store at its pace, with the cash that it brought.
    const size_t firstOffice = timeline.size();
    const double cameInAt = bot.Seconds();
    ASSERT_TRUE(bot.PlayUntilBuilt(kLongestGame)) << Whereabouts();
    ExpectPace(std::span(bot.Timeline()).subspan(firstOffice), kEarlyStoreMissions, cameInAt);
    EXPECT_GE(bot.Seconds() - cameInAt, kStoreAtLeast);
    EXPECT_LE(bot.Seconds() - cameInAt, kStoreAtMost);
}

INSTANTIATE_TEST_SUITE_P(LongSeeds, LongBotPace, testing::Values(1, 2, 3));

// The book store from its empty floor: the gift, the counter, the first genre and its helpers, then the other genres.
class LongBookStoreBot : public testing::TestWithParam<uint64_t> {};

TEST_P(LongBookStoreBot, FinishesEveryMissionInGoodTime) {
    PlayOptions store = NewGame(GetParam());
    store.scene = "Office2";
    Play play{store};
    Bot bot(play);
    Heard<Office2MinigameEnd> searched;
    ASSERT_TRUE(bot.PlayUntilBuilt(kLongestGame)) << Whereabouts();

    ExpectPace(bot.Timeline(), kEarlyStoreMissions);
    EXPECT_GE(bot.Seconds(), kStoreAtLeast);
    EXPECT_LE(bot.Seconds(), kStoreAtMost);

    // It plays on, serving the street's vehicles, until the map's road has the 200 books loaded onto them; through the
    // store it plays the search game now and then.
    const double builtAt = bot.Seconds();
    ASSERT_TRUE(bot.PlayUntilDone(MileStoneName::Deliver200BooksToTheTrucks, kLongestGame)) << Whereabouts();
    EXPECT_FALSE(searched.messages.empty());
    EXPECT_LE(bot.Seconds() - builtAt, kStreetPastTheBuildOut);
}

INSTANTIATE_TEST_SUITE_P(LongSeeds, LongBookStoreBot, testing::Values(1, 2, 3));

PlayOptions NewStore(uint64_t seed) {
    PlayOptions store = NewGame(seed);
    store.scene = "Office2";
    return store;
}

// A restart at the start of every mission of the store: the street's zone, its packing table, the guard's offer and the
// search game among them.
TEST(LongBookStoreBot, FinishesWhenRestartedAtEveryMission) {
    Play play{NewStore(4)};
    Bot bot(play);
    for (const MissionID id : MissionList()) {
        ASSERT_TRUE(bot.PlayUntil(id, 10 * kMinute)) << Whereabouts();
        play.Restart();
    }
    ASSERT_TRUE(bot.PlayUntilDone(MileStoneName::Deliver200BooksToTheTrucks, kLongestGame)) << Whereabouts();
}

class LongLibraryBot : public testing::TestWithParam<uint64_t> {};

// From the welcome to the first reading desk: the gift pays for the cashier, the science shelves and the desk.
TEST_P(LongLibraryBot, OpensTheLibraryUpToThePigmanInGoodTime) {
    PlayOptions library = NewGame(GetParam());
    library.scene = "Office3";
    Play play{library};
    Bot bot(play);
    ASSERT_TRUE(bot.PlayUntil(PigMissionOff3, 10 * kMinute)) << Whereabouts();
    const std::vector<Bot::Milestone>& timeline = bot.Timeline();
    ASSERT_EQ(timeline.size(), 4u);
    EXPECT_EQ(timeline.back().id, UnlockScienceLibraryDesk1Off3);
    for (size_t i = 0; i < timeline.size(); ++i) {
        EXPECT_LE(timeline[i].endedAt - (i == 0 ? 0 : timeline[i - 1].endedAt), 2 * kMinute) << NameOf(timeline[i].id);
    }
}

// The restoration is played by the finger alone: brushed, cut and sprayed until each bar is full.
TEST_P(LongLibraryBot, RestoresABookForThePigmanAndFinishesInGoodTime) {
    PlayOptions library = NewGame(GetParam());
    library.scene = "Office3";
    Play play{library};
    Bot bot(play);
    ASSERT_TRUE(bot.PlayUntil(End, kLongestGame)) << Whereabouts();

    const auto meal = std::ranges::find(bot.Timeline(), DeliverBookToPigOff3, &Bot::Milestone::id);
    ASSERT_NE(meal, bot.Timeline().end());
    ExpectPace(bot.Timeline(), 4);
}

/// The library's missions, up to its first reading desk, are early ones. After them the player buys the rest, which
/// takes half an hour to an hour of the library's own earnings, also with the cash that a player brings from the store.
constexpr size_t kEarlyLibraryMissions = 4;
constexpr double kLibraryAtLeast = 30 * kMinute;
constexpr double kLibraryAtMost = 60 * kMinute;
constexpr int kBroughtFromTheStore = 240'000;

// After its missions the bot buys whatever the library still sells, cheapest first, until nothing is left.
TEST_P(LongLibraryBot, IsBuiltOutInGoodTime) {
    for (const int brought : {0, kBroughtFromTheStore}) {
        PlayOptions library = NewGame(GetParam());
        library.scene = "Office3";
        library.cash = brought;
        Play play{library};
        Bot bot(play);
        ASSERT_TRUE(bot.PlayUntilBuilt(kLongestGame)) << Whereabouts() << " bringing " << brought;

        ExpectPace(bot.Timeline(), kEarlyLibraryMissions);
        EXPECT_GE(bot.Seconds(), kLibraryAtLeast) << "bringing " << brought;
        EXPECT_LE(bot.Seconds(), kLibraryAtMost) << "bringing " << brought;
    }
}

INSTANTIATE_TEST_SUITE_P(LongSeeds, LongLibraryBot, testing::Values(1, 2, 3));

// Killed 200 times while it plays the library, the restoration and the pigman's meal included, it gets to the end all
// the same, and nothing is gained or lost: the cash it holds then is what it earned, the gift and the pigman's coin
// included, less the prices of the cashier, the shelves and the desk.
TEST(LongLibraryBot, PlaysTheLibraryWhenKilledAtRandomMoments) {
    PlayOptions library = NewGame(8);
    library.scene = "Office3";
    Play play{library};
    Bot bot(play);
    RandomSource dice(8);
    int killedRestoring = 0;
    for (int kill = 0; kill < 200; ++kill) {
        // Some lives are long enough to walk to the work table and restore, so that kills also fall in its steps.
        (void)bot.PlayUntil(End, dice.Range(0.0f, kill % 4 == 3 ? 30.0f : 1.5f));
        if (const Ref<AncientBooksMain> main = AncientBooksMain::Instance(); main && main->activeEditing)
            ++killedRestoring;
        play.KillAndRestart();
    }
    EXPECT_GT(killedRestoring, 0);
    ASSERT_TRUE(bot.PlayUntil(End, 10 * kMinute)) << Whereabouts();
    EXPECT_EQ(play.Cash(), Revenue::GetTotalRevenue() - (12000 + 18000 + 10000));
}

TEST(LongBot, FinishesWhenRestartedAtEveryMission) {
    Play play{NewGame(4)};
    Bot bot(play);
    for (const MissionID id : MissionList()) {
        ASSERT_TRUE(bot.PlayUntil(id, 10 * kMinute)) << Whereabouts();
        play.Restart();
    }
}

TEST(LongBot, FinishesWhenKilledAtRandomMoments) {
    Play play{NewGame(5)};
    Bot bot(play);
    RandomSource dice(5);
    // Short lives hit the brief missions; long ones let it earn, for a kill loses the cash that lies on the piles.
    for (int life = 0; !bot.PlayUntil(End, dice.Range(0.0f, life % 3 == 2 ? 150.0f : 10.0f)); ++life) {
        ASSERT_LT(life, 300) << Whereabouts();
        play.KillAndRestart();
    }
}

TEST(LongBot, FinishesAfterTenMinutesOfMonkey) {
    Play play{NewGame(6)};
    Monkey(play).PlayFor(10 * kMinute);
    EXPECT_TRUE(Bot(play).PlayUntil(End, kLongestGame)) << Whereabouts();
}

TEST(LongBot, FinishesWhenTheMonkeyMeddlesInEveryMission) {
    Play play{NewGame(7)};
    Bot bot(play);
    for (const MissionID id : MissionList()) {
        ASSERT_TRUE(bot.PlayUntil(id, 10 * kMinute)) << Whereabouts();
        Monkey(play).PlayFor(20);
    }
}

// The truck and the storages stand once the truck's helper is offered, also after a restart; the bot takes the books
// from the truck onto the science shelves.
TEST(Bot, StocksTheFirstShelvesFromTheTruck) {
    Play play{{.owned = {"cashierCounterOff2", "scienceShelves", "storageHelperOff2"},
               .mission = "DeliverBookToScienceShelfOff2",
               .scene = "Office2"}};
    Bot bot(play);
    ASSERT_TRUE(bot.PlayUntil(FreeXIncom, 2 * kMinute)) << Whereabouts();
    ASSERT_EQ(Survey::BookStorages().size(), 1u);
    EXPECT_EQ(Survey::BookStorages()[0].genre, BookTypeOffice1::ScienceBook);
}

// In the library, with nothing else to do and no worker hired, it takes a book that a reader left on a desk back to
// its genre's shelf.
TEST(Bot, CarriesAReadBookFromTheDeskBackToItsShelf) {
    Play play{{.owned = {"libraryCashier1", "libraryScienceShelves", "libraryDeskScience1"}, .scene = "Office3"}};
    play.Wait(1);
    const Ref<DeskModel> place = Scenes::Find<DeskModel>();
    ASSERT_TRUE(place);
    BookInstance& read =
        Instantiate({"read", [](Object& root) { BuildBook(root, BookTypeOffice1::ScienceBook); }}).Get<BookInstance>();
    place->bookHolder->Push(read);
    place->bookHolder->cantPush = false;
    const Racks before = Survey::Shelves();
    ASSERT_FALSE(before.empty());
    int shelved = 0;
    for (const Rack& shelf : before) shelved += shelf.amount;

    Legs legs(play);
    Chores chores(legs);
    for (int errand = 0; errand < 4 && place->bookHolder->HasBook(); ++errand) {
        legs.SetOut(Time::WallClock() + 30);
        chores.StockShelves();
    }
    EXPECT_FALSE(place->bookHolder->HasBook()) << "taken from the desk";
    for (int errand = 0; errand < 4 && !Survey::Manager()._bookHolder->IsEmpty(); ++errand) {
        legs.SetOut(Time::WallClock() + 30);
        chores.StockShelves();
    }
    EXPECT_TRUE(Survey::Manager()._bookHolder->IsEmpty()) << "and put down";
    int now = 0;
    for (const Rack& shelf : Survey::Shelves()) now += shelf.amount;
    EXPECT_GE(now, shelved + 1) << "on a shelf, which may meanwhile have handed others to readers";
}

// Past the last mission it earns the way's price, buys it and rides.
TEST(Bot, TakesTheElevatorOnceTheOfficeIsDone) {
    Play play{{.cash = 10'000, .owned = {"printer_100", "desk1", "desk2"}, .store = {{"TotalRevenue", 100'000}}}};
    Bot bot(play);
    ASSERT_TRUE(bot.PlayUntilIn("Office2", 3 * kMinute)) << Whereabouts();
    EXPECT_EQ(Store::GetInt("OpenNextOffice"), 1);
}

TEST(Monkey, BreaksNothingInAYoungOffice) {
    Play play{NewGame(8)};
    ASSERT_TRUE(Bot(play).PlayUntil(HireHelper, 3 * kMinute)) << Whereabouts();
    Monkey(play).PlayFor(2 * kMinute);
}

TEST(Monkey, BreaksNothingInAFullOffice) {
    Play play{{.cash = 50'000, .gems = 20, .tickets = 5, .everythingBought = true, .runtime = {.seed = 9}}};
    Monkey(play).PlayFor(2 * kMinute);
}

// With the thief due at once: whatever the monkey does to him, he gets away or is fought off, and hides again.
TEST(Monkey, BreaksNothingInAFullStore) {
    Play play{{.cash = 50'000,
               .gems = 20,
               .tickets = 5,
               .everythingBought = true,
               .store = {{"ThiefTime", -600}},
               .scene = "Office2",
               .runtime = {.seed = 10}}};
    Monkey(play).PlayFor(2 * kMinute);
    const Ref<ThiefBrain> thief = Scenes::Find<ThiefBrain>();
    ASSERT_TRUE(thief);
    EXPECT_GE(Store::GetInt("ThiefTime"), 0) << "he came";
    EXPECT_TRUE(play.RunUntil([&] { return thief->currentStateName == ThiefAiState::Hidden; }, 90))
        << "he sticks in " << ThiefStateName(thief->currentStateName);
}

} // namespace
} // namespace Quillmont
