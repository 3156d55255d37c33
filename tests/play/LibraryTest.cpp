// The library: its welcome, the order in which its zones are offered, and its readers from the door to the exit.
#include <gtest/gtest.h>

#include "content/templates/Items.h"
#include "engine/core/Notification.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Display.h"
#include "engine/platform/Store.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/customers/CustomerQueue.h"
#include "game/customers/CustomerSkinSo.h"
#include "game/customers/LibraryCustomer.h"
#include "game/kernel/Office2Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/OfficeMessages.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/library/Desks.h"
#include "game/library/LibraryStations.h"
#include "game/localization/LocalizationComponents.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionBar.h"
#include "game/missions/MissionHandlerOffice3.h"
#include "game/office/Office3Controller.h"
#include "game/restoration/Pigman.h"
#include "game/stacks/TokenHolder.h"
#include "game/stacks/TokenZones.h"
#include "game/staff/LibraryWorker.h"
#include "support/Heard.h"
#include "support/OnScreen.h"
#include "support/Play.h"
#include "support/Welcome.h"

namespace Quillmont {
namespace {

using enum MissionID;

/// Whether the zone that sells `id` is offered now.
bool Offered(const Play& play, std::string_view id) {
    return play.Find(fmt::format("zones/{}/offer/zone", id)).IsActiveInHierarchy();
}

TEST(Library, TheWelcomePaysItsGiftOnceHoweverOftenItIsTapped) {
    Play play{{.mission = "GetStartRewardOff3", .scene = "Office3"}};
    ASSERT_TRUE(play.RunUntil(WelcomeShows, 3));
    EXPECT_TRUE(play.Sees("Welcome to London!"));
    EXPECT_TRUE(ClaimWelcomeEagerly(play));
    EXPECT_EQ(play.Cash(), 45000);
    EXPECT_EQ(play.Tickets(), 2);
    const MissionCreator& missions = *MissionHandlerOffice3::Instance()->missionCreator;
    EXPECT_TRUE(play.RunUntil([&] { return missions.IsCurrent(UnlockCashierOff3); }, 3));

    play.Restart();
    play.Wait(3);
    EXPECT_FALSE(WelcomeShows());
    EXPECT_EQ(play.Cash(), 45000);
}

// Shelf groups come one after another, and each group's desks after its shelves; a restart places what is owned again,
// in the same order, and offers the next zone of each chain.
TEST(Library, ItsZonesAreOfferedInOrderAndOwnedOnesStandAgainAfterARestart) {
    {
        Play play{{.mission = "", .scene = "Office3"}};
        play.Wait(1);
        EXPECT_TRUE(Offered(play, "libraryScienceShelves"));
        for (std::string_view later : {"libraryMusicShelves", "libraryMagicShelves", "libraryDeskScience1",
                                       "libraryDeskScience2", "libraryDeskMusic1", "libraryCashier2"}) {
            EXPECT_FALSE(Offered(play, later)) << later;
        }
    }
    Play owned{{.owned = {"libraryCashier1", "libraryScienceShelves", "libraryDeskScience1"}, .scene = "Office3"}};
    owned.Wait(1);
    for (std::string_view next : {"libraryMusicShelves", "libraryDeskScience2", "libraryCashier2"}) {
        EXPECT_TRUE(Offered(owned, next)) << next;
    }
    for (std::string_view later : {"libraryMagicShelves", "libraryDeskMusic1", "libraryDeskScience1"}) {
        EXPECT_FALSE(Offered(owned, later)) << later;
    }
    const Office3Controller& library = *Office3Controller::Instance();
    EXPECT_EQ(library.cashierList.size(), 1u);
    ASSERT_EQ(library.deskManager->controller.size(), 1u);
    EXPECT_EQ(Simulation::GetModel<Office2Model>().shelfList.size(), 2u);
}

int Coins(const Play& play) {
    return play.Find("libraryCashier1").FindInChildren<TokenHolder>()->Count();
}

// A reader pays only while somebody serves and a place is free for it, reads, leaves the book on the desk, which
// nobody may take before the reading is over, turns into a person once and walks out; never more than 8 are in.
TEST(Library, AReaderPaysReadsLeavesItsBookAndWalksOutAsAPerson) {
    Play play{{.owned = {"libraryCashier1", "libraryScienceShelves", "libraryDeskScience1"}, .scene = "Office3"}};
    play.Wait(40);
    EXPECT_EQ(Coins(play), 0) << "nobody served";
    EXPECT_LE(CurrentOffice().customersList.size(), size_t(CustomerManagerOffice3::kLimit));
    const auto& readers = CurrentOffice().customersList;
    ASSERT_FALSE(readers.empty());
    const Ref<LibraryCustomer> first = readers.front().As<LibraryCustomer>();
    const std::string animal = first->meshRenderer->ModelKey();

    // Served until its book lies on the desk, which it does a moment after it sits: the reading, at least 4 s, has
    // only begun, whatever the draw.
    play.WalkTo("libraryCashier1/counter/serve");
    ASSERT_TRUE(
        play.RunUntil([&] { return first && first->deskData && first->deskData->model->bookHolder->HasBook(); }, 40))
        << "the book reaches the desk";
    EXPECT_GE(Coins(play), 6) << "a payment lays its coins";
    const DeskController& desk = *Office3Controller::Instance()->deskManager->controller.at(0);
    const DeskModel& place = *first->deskData->model;
    EXPECT_TRUE(place.bookHolder->cantPush) << "nobody takes it while the reader reads";
    EXPECT_TRUE(place.isReserved);
    EXPECT_FALSE(desk.GetFilledPlace());

    ASSERT_TRUE(play.RunUntil([&] { return first->spawnedParticle; }, 25)) << "the reading ends";
    EXPECT_FALSE(place.bookHolder->cantPush) << "now the book may be taken back";
    EXPECT_EQ(desk.GetFilledPlace().Get(), &place);
    play.Wait(1);
    const std::string person = first->meshRenderer->ModelKey();
    EXPECT_NE(person, animal);
    EXPECT_EQ(person, CurrentOffice().customerSkinSo->GetHumanFromAnimalMesh(animal));
    first->MorphToHuman();
    EXPECT_EQ(first->meshRenderer->ModelKey(), person) << "a reader turns only once";
    EXPECT_TRUE(play.RunUntil([&] { return !first; }, 20)) << "it walks out and is gone";
    EXPECT_LE(CurrentOffice().customersList.size(), size_t(CustomerManagerOffice3::kLimit));
}

// Seen at the game's slant, a reader in a line mostly shows beside the one in front of it, not hidden behind it.
TEST(Library, EachReaderInALineShowsBesideTheOneInFront) {
    Play play{{.owned = {"libraryCashier1", "libraryCashier2"}, .scene = "Office3"}};
    play.Wait(1);
    const Camera& camera = *Camera::Main();
    const auto& cashiers = Office3Controller::Instance()->cashierList;
    ASSERT_EQ(cashiers.size(), 2u);
    for (const Ref<CashierDoubleSide>& cashier : cashiers) {
        const CustomerQueue& line = *cashier->customerQueue;
        for (int place = 0; place + 1 < line.capacity; ++place) {
            const Engine::Area front = Outline(camera, line.GetQueuePos(place));
            const Engine::Area behind = Outline(camera, line.GetQueuePos(place + 1));
            const Engine::Area both = front.Within(behind);
            const Vec2 hidden = both.Empty() ? Vec2(0) : both.Size();
            EXPECT_LT(hidden.x * hidden.y, 0.6f * behind.Size().x * behind.Size().y) << "place " << place + 1;
            EXPECT_NEAR(Distance(Flat(line.GetQueuePos(place)), Flat(line.GetQueuePos(place + 1))), 1.2f, 0.5f)
                << "still a line, a step apart";
        }
    }
}

// The ancient book's mission leads through its stages: the book taken, the restoration begun, the book laid down, and
// ends when the pigman has eaten; an ordinary book changes nothing.
TEST(Library, TheAncientBooksMissionLeadsThroughItsStagesAndEndsWithThePigmansMeal) {
    Play play{{.mission = "DeliverBookToPigOff3", .scene = "Office3"}};
    const MissionHandlerOffice3& handler = *MissionHandlerOffice3::Instance();
    const MissionCreator& missions = *handler.missionCreator;
    ASSERT_TRUE(play.RunUntil([&] { return missions.IsCurrent(DeliverBookToPigOff3); }, 3));
    const auto bar = [&] { return missions.missionBar->description->Self().Get<Text>().GetText(); };
    const auto pointsAt = [&](const Ref<Object>& place) {
        const Ref<Object> pointer = missions.GetCurrentMissionObject()->Self().FindChild("pointer");
        return Distance(Flat(pointer->Position()), Flat(place->Position())) < 0.5f;
    };
    const auto book = [](BookTypeOffice1 type) {
        return Ref<BookInstance>(
            Instantiate({"book", [type](Object& root) { BuildBook(root, type); }}).Get<BookInstance>());
    };

    Simulation::Schedule<BookTransportToHolderFinish>().box = book(BookTypeOffice1::ScienceBook);
    play.Wait(0.3);
    EXPECT_NE(bar(), handler.stage1Desc);
    Simulation::Schedule<BookTransportToHolderFinish>().box = book(BookTypeOffice1::AncientBook);
    play.Wait(0.3);
    EXPECT_EQ(bar(), handler.stage1Desc);
    EXPECT_TRUE(pointsAt(handler.EditAncientBookPosition));
    Simulation::Schedule<EditAncientBook>();
    play.Wait(0.3);
    EXPECT_EQ(bar(), handler.stage2Desc);
    EXPECT_TRUE(pointsAt(handler.DeliverAncientBookPosition));
    Simulation::Schedule<PlayerTransportingBook>().bookType = BookTypeOffice1::MagicBook;
    play.Wait(0.3);
    EXPECT_EQ(bar(), handler.stage2Desc);
    Simulation::Schedule<PlayerTransportingBook>().bookType = BookTypeOffice1::AncientBook;
    play.Wait(0.3);
    EXPECT_EQ(bar(), handler.stage3Desc);
    EXPECT_TRUE(pointsAt(handler.WaitForPigPosition));
    Simulation::Schedule<PigEatBookEnd>();
    EXPECT_TRUE(play.RunUntil([&] { return missions.IsCurrent(End); }, 3));
}

/// The frames until `condition` holds, within `limitSeconds`; -1 if it never does.
int FramesUntil(Play& play, double limitSeconds, const std::function<bool()>& condition) {
    for (int frame = 0; frame <= int(limitSeconds * Driver::kFramesPerSecond); ++frame) {
        if (condition()) return frame;
        play.Frames();
    }
    return -1;
}

double InSeconds(int frames) {
    return double(frames) / Driver::kFramesPerSecond;
}

// The pigman's round: he walks out first and is away 7.5 s, comes back where he vanished, waits for as long as no
// restored book is on show, takes the first of two, eats it for 9.5 s, and 1.8 s later drops a coin that pays all it is
// worth.
TEST(Library, ThePigmanIsAwayAWhileWaitsForABookEatsTheFirstAndDropsACoinOfItsWholeWorth) {
    Play play{{.cash = 0, .scene = "Office3"}};
    PigmanBrain& pigman = play.Find("pigman").Get<PigmanBrain>();
    const auto shown = [&] { return pigman.Self().IsActiveInHierarchy(); };
    ASSERT_GE(FramesUntil(play, 20, [&] { return !shown(); }), 0);
    const Vec3 vanished = pigman.Self().Position();
    const int away = FramesUntil(play, 20, shown);
    EXPECT_GE(InSeconds(away), PigmanAiStateExit::kAwaySeconds);
    EXPECT_LE(InSeconds(away), PigmanAiStateExit::kAwaySeconds + 0.05);
    EXPECT_LT(Distance(pigman.Self().Position(), vanished), 0.01f);

    ASSERT_GE(FramesUntil(play, 20, [&] { return pigman.currentStateName == PigmanAiState::Wait; }), 0);
    play.Wait(30);
    EXPECT_EQ(pigman.currentStateName, PigmanAiState::Wait);

    AncientBookDisplayDesk& desk = *AncientBooksMain::Instance()->ancientBookDisplayDesk;
    for (int i = 0; i < 2; ++i)
        desk.displayHolder->Push(
            Instantiate({"ancient", [](Object& root) { BuildBook(root, BookTypeOffice1::AncientBook); }})
                .Get<BookInstance>());
    ASSERT_GE(FramesUntil(play, 3, [&] { return pigman.currentStateName == PigmanAiState::Sit; }), 0);
    EXPECT_FALSE(desk.displayPoint[0].isReady);
    EXPECT_TRUE(desk.displayPoint[1].isReady);

    Heard<PigEatBookEnd> eaten;
    ASSERT_GE(FramesUntil(play, 20, [&] { return pigman.foodBookObject->IsActiveInHierarchy(); }), 0);
    const int meal = FramesUntil(play, 12, [&] { return !eaten.messages.empty(); });
    EXPECT_NEAR(InSeconds(meal), PigmanBrain::kMealSeconds, 0.05);
    const auto dropped = [] { return Scenes::Root().FindInChildren<PigmanCoin>(Hidden::Include); };
    const int later = FramesUntil(play, 3, [&] { return dropped() != nullptr; });
    EXPECT_NEAR(InSeconds(later), PigmanBrain::kCoinDelay, 0.05);
    ASSERT_TRUE(dropped());
    EXPECT_TRUE(desk.displayPoint[1].isReady);
    EXPECT_EQ(eaten.messages.size(), 1u);

    const int worth = dropped()->worth;
    play.Wait(1);
    play.WalkTo(dropped()->Self().Position());
    EXPECT_TRUE(play.RunUntil([&] { return play.Cash() != 0; }, 5));
    play.Wait(1);
    EXPECT_EQ(play.Cash(), worth);
}

// The pigman drops his coin on his way out to either of his exits: it lands where only a walk to it collects it,
// clear of where the player lays a book on the display desk.
TEST(Library, ThePigmansCoinLandsOutOfReachOfWhereBooksAreLaidOnShow) {
    for (int exit = 0; exit < 2; ++exit) {
        Play play{{.scene = "Office3"}};
        PigmanBrain& pigman = play.Find("pigman").Get<PigmanBrain>();
        ASSERT_EQ(pigman.exitPoints.size(), 2u);
        pigman.exitPoints = {pigman.exitPoints.at(exit)};
        ASSERT_GE(FramesUntil(play, 40, [&] { return pigman.currentStateName == PigmanAiState::Wait; }), 0);
        AncientBookDisplayDesk& desk = *AncientBooksMain::Instance()->ancientBookDisplayDesk;
        desk.displayHolder->Push(
            Instantiate({"ancient", [](Object& root) { BuildBook(root, BookTypeOffice1::AncientBook); }})
                .Get<BookInstance>());
        const auto dropped = [] { return Scenes::Root().FindInChildren<PigmanCoin>(Hidden::Include); };
        ASSERT_GE(FramesUntil(play, 40, [&] { return dropped() != nullptr; }), 0);
        play.Wait(1);
        const Bounds coin = dropped()->Self().FindInChildren<TokenPrintedZone>()->Self().Get<Collider>().WorldBounds();
        const Bounds display = play.Find("displayZone").Get<Collider>().WorldBounds();
        const float apart = std::max({display.min.x - coin.max.x, coin.min.x - display.max.x,
                                      display.min.z - coin.max.z, coin.min.z - display.max.z});
        EXPECT_GT(apart, 1.f) << "on the way to exit " << exit;
    }
}

// The panel over the way back to the store, at the pavement's end, shows only near it, and then whole on the screen.
TEST(Library, TheWayBacksPanelShowsOnlyNearItAndThenWholeOnTheScreen) {
    for (const char* size : {"540x960", "1080x2400"}) {
        SCOPED_TRACE(size);
        Play play{{.settings = {{"size", size}}, .scene = "Office3"}};
        play.Wait(1);
        const Object& ring = play.Find("backToStore/zone");
        const Object& panel = play.Find("backToStore/near/panel");
        EXPECT_FALSE(panel.IsActiveInHierarchy()) << "from the hall";
        int shown = 0;
        for (const float aside : {9.f, 6.f, 4.f, 3.f, 2.f}) {
            play.WalkTo(ring.Position() + Vec3(aside, 0, 0.8f));
            play.Wait(1.5); // The camera follows.
            if (!panel.IsActiveInHierarchy()) continue;
            ++shown;
            const std::optional<Engine::Area> rect = UiSystem::ScreenRectOf(panel);
            ASSERT_TRUE(rect);
            const Engine::Area screen{Vec2(0), Vec2(Display::Size())};
            EXPECT_EQ(rect->Within(screen), *rect) << aside << " from the ring";
        }
        EXPECT_GE(shown, 2) << "near the ring";
    }
}

struct Tally {
    size_t objects = 0;
    size_t routines = 0;
    size_t subscriptions = 0;
};

Tally Count() {
    const World& world = Runtime::Get<World>();
    return {world.ObjectCount(), world.scheduler.Count(), ListenerTally::Total()};
}

/// Counts the readers' payments at every cashier and the books that the workers put back on the shelves.
struct LibraryWork : Referable {
    LibraryWork() {
        for (const Ref<CashierDoubleSide>& cashier : Office3Controller::Instance()->cashierList)
            cashier->OnPaid.Add(*this, [this] { ++payments; });
        BookTransportToHolderStart::OnExecute().Add(*this, [this](const BookTransportToHolderStart& handed) {
            if (handed.fromHolder && handed.fromHolder->Self().FindInParents<LibraryShelfWorkerBrain>()) ++returned;
        });
    }
    int payments = 0;
    int returned = 0;
};

// Two game hours of the whole library left alone: the workers keep taking the read books back and the readers keep
// paying, never more than eight readers are in, and nothing grows beyond what a full house of readers comes with.
TEST(LongLibrary, TwoHoursAloneKeepAtMostEightReadersAndGrowNothing) {
    Play play{{.everythingBought = true, .scene = "Office3"}};
    play.Wait(10 * 60);
    LibraryWork work;
    const Tally settled = Count();
    int paid = 0, returned = 0;
    for (int minute = 1; minute <= 110; ++minute) {
        play.Wait(60);
        ASSERT_LE(CurrentOffice().customersList.size(), size_t(CustomerManagerOffice3::kLimit)) << minute;
        if (minute % 10 != 0) continue;
        EXPECT_GT(work.payments, std::exchange(paid, work.payments)) << "in the ten minutes to " << minute;
        EXPECT_GT(work.returned, std::exchange(returned, work.returned)) << "in the ten minutes to " << minute;
    }
    const Tally now = Count();
    EXPECT_LE(now.objects, settled.objects + 200);
    EXPECT_LE(now.routines, settled.routines + 50);
    EXPECT_LE(now.subscriptions, settled.subscriptions + 60);
}

} // namespace
} // namespace Quillmont
