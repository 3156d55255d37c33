/*
 * Moves boxes, books, files and toys between the stack of a desk, station or shelf and a walking
 * carrier, by way of send and receive zones. In most tests the stack's owner is parked far off and
 * the zone is handed the stack or its carrier directly, so the walker's body alone has to enter
 * the zone. The tests then let time run and compare stack counts, also when a carrier leaves, a
 * zone is switched off or a body is destroyed in between.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/stacks/FileHolder.h"
#include "game/stacks/RecycleBins.h"
#include "game/stations/ToyShelf.h"
#include "support/StackRig.h"
#include "support/TestRuntime.h"

namespace Quillmont {
namespace {

// Far outside every zone in these tests, which lie within a few dozen units of the origin at most.
constexpr Vec3 kFarAway{100, 0, 0};

struct Zones : testing::Test {
    // The runtime member is already built when this body runs, so the items are provided to a live
    // runtime.
    Zones() { ProvideItemsOutsideAnOffice(); }

    template <class ZoneType>
    ZoneType& NewZone(const Vec3& at = kZero) {
        return AddZone<ZoneType>(Scenes::Root(), "zone", {at, 3, 3});
    }
    static auto& BoxCarrier(const Vec3& at, bool walks, int capacity, int count) {
        return SpawnCarrier<BoxInstance, BoxHolder>(at, walks, capacity, count, BuildBox);
    }
    static auto& BookCarrier(const Vec3& at, bool walks, int count) {
        return SpawnCarrier<BookInstance, BookHolder>(
            at, walks, kUnlimited, count, [](Object& root) { BuildBook(root, BookTypeOffice1::MagicBook); });
    }

    TestRuntime run;
};

TEST_F(Zones, AnEmptiedCarrierIsServedAgainOnlyAfterComingBack) {
    auto& desk = BoxCarrier(kFarAway, false, kUnlimited, 0);
    auto& zone = NewZone<BoxHolderZoneReceive>();
    zone.SetBoxHolder(*desk.stack);
    auto& walker = BoxCarrier(kZero, true, kUnlimited, 2);
    // The zone takes boxes one at a time: one has arrived after 0.3 s and the second after 0.6 s.
    run.Wait(0.3);
    EXPECT_EQ(desk.stack->Count(), 1);
    run.Wait(0.3);
    EXPECT_EQ(desk.stack->Count(), 2);

    // There are two ways to end a visit: the body walks off, or the zone is switched off around a
    // body that stays where it is. Both must count as leaving.
    const std::function<void(Object&, bool)> waysOut[] = {
        [](Object& body, bool inside) { body.SetPosition(inside ? kZero : kFarAway); },
        [&zone](Object&, bool inside) { zone.Self().SetActive(inside); }};
    for (const auto& setInside : waysOut) {
        // The walker gets a box back while still inside. He was emptied on this visit, so the zone
        // must leave that box with him for the whole second.
        walker.stack->Push(*desk.stack->Pop());
        run.Wait(1);
        EXPECT_EQ(walker.stack->Count(), 1);
        setInside(walker.Self(), false);
        // Time has to pass between leaving and returning, or the body would be back in its place
        // before the zone could notice that it had gone.
        run.Wait(0.1);
        setInside(walker.Self(), true);
        run.Wait(1);
        EXPECT_EQ(walker.stack->Count(), 0);
    }
}

TEST_F(Zones, NoBoxIsLostOrDoubledAmongCrowdsAndZonesThatComeAndGo) {
    constexpr int kStations = 4, kBoxesEach = 10;
    std::vector<Ref<BoxHolder>> stacks;
    std::vector<Ref<Object>> zones, walkers;
    for (int i = 0; i < kStations; ++i) {
        // Ten boxes in a stack for twelve leave room for two more, so stations also fill up and
        // have to turn boxes away during the run.
        auto& station = BoxCarrier(kFarAway, false, kBoxesEach + 2, kBoxesEach);
        // Neighbouring send zones overlap, so that two of them race to fill one carrier.
        auto& send = NewZone<BoxHolderZoneSend>({float(i), 0, 0});
        auto& receive = NewZone<BoxHolderZoneReceive>({float(i), 0, 6});
        send.SetTransporter(station, 0);
        receive.SetBoxHolder(*station.stack);
        auto& walker = BoxCarrier(kFarAway, true, 3, 0);
        walker.testsTarget = true;
        stacks.insert(stacks.end(), {station.stack, walker.stack});
        zones.insert(zones.end(), {send.Self(), receive.Self()});
        walkers.push_back(walker.Self());
    }
    int moves = 0;
    // Listening starts after the stacks got their first boxes, so this counts pushes made by the
    // zones, in either direction. The check at the end makes sure that the run did not pass merely
    // because nothing moved.
    for (const auto& stack : stacks) stack->Listen(stack->OnPust, [&moves] { ++moves; });

    for (int step = 0; step < 300; ++step) {
        // The send zones lie in a row at z = 0 and the receive zones at z = 6, with x from 0 to 3
        // in both rows, so a jump can land a walker between two neighbours. Each step also leaves
        // the picked zone off about one time in five.
        Random::Pick(walkers)->SetPosition({Random::Range(0.0f, 3.0f), 0, 6 * Random::Range(0, 2)});
        Random::Pick(zones)->SetActive(Random::Value() < 0.8f);
        run.Frames(Random::Range(1, 15));

        // The multiset keeps a box that sits in two stacks twice. Both checks below are needed:
        // one box lost and another doubled would still give a total of 40, but the doubled pointer
        // then shows up as two equal neighbours.
        std::multiset<BoxInstance*> boxes;
        for (const auto& stack : stacks) {
            ASSERT_LE(stack->Count(), stack->capacity);
            for (const auto& box : stack->Items()) boxes.insert(box.Get());
        }
        ASSERT_EQ(boxes.size(), size_t(kStations * kBoxesEach)) << "step " << step;
        ASSERT_EQ(std::ranges::adjacent_find(boxes), boxes.end()) << "step " << step;
    }
    EXPECT_GT(moves, 50);
}

TEST_F(Zones, ACarrierMayBeDestroyedWhileItIsServed) {
    auto& station = BoxCarrier(kFarAway, false, kUnlimited, 5);
    NewZone<BoxHolderZoneSend>().SetTransporter(station, 0);
    NewZone<BoxHolderZoneReceive>().SetBoxHolder(*station.stack);
    auto& walker = BoxCarrier(kZero, true, kUnlimited, 1);
    // The walker stands in both zones at once, one filling him and one emptying him, and is
    // destroyed in the middle of it. The final 5 means that the station has neither gained nor
    // lost a box on balance.
    run.Wait(0.1);
    walker.Self().Destroy();
    run.Wait(1);
    EXPECT_EQ(station.stack->Count(), 5);
}

TEST_F(Zones, FilesMadeAfterTheDeskRanDryStayOnIt) {
    auto& desk = SpawnCarrier<FileInstance, FileHolder>(kFarAway, false, kUnlimited, 2, BuildFile);
    NewZone<FileHolderZoneSend>().SetTransporter(desk);
    auto& taker = SpawnCarrier<FileInstance, FileHolder>(kZero, true, kUnlimited, 0, BuildFile);
    run.Wait(1);
    // The taker has emptied the desk and still stands in the zone. The new file must stay on the
    // desk, so his count remains 2.
    desk.stack->Push(run.Spawn(BuildFile).Get<FileInstance>());
    run.Wait(1);
    EXPECT_EQ(taker.stack->Count(), 2);
    EXPECT_EQ(taker.stack->ObjectAt(1).name, "file 2");
}

TEST_F(Zones, BookZonesRefuseTheKindsOfBodyThatTheyAreNotFor) {
    // Gives a carrier the kind that the zone compares with its canSendTo.
    struct Customer final : Component, IBookCarrierKind {
        BookCarrierKind CarrierKind() const override { return BookCarrierKind::Customer; }
    };
    for (const BookCarrierKind allowed : {BookCarrierKind::Customer, BookCarrierKind::Player}) {
        // Each round gets its own spot, ten units per enum value, so the zone left over from the
        // first round cannot serve the second customer.
        const Vec3 at{10 * int(allowed), 0, 0};
        auto& zone = NewZone<BookHolderZoneSend>(at);
        zone.SetTransporter(BookCarrier(kFarAway, false, 2));
        zone.canSendTo = {allowed};
        auto& customer = BookCarrier(at, true, 0);
        customer.Self().Add<Customer>();
        run.Wait(1);
        EXPECT_EQ(customer.stack->Count(), allowed == BookCarrierKind::Customer ? 2 : 0);
    }
}

TEST_F(Zones, AToyShelfFillsABasketAndLendsEachPlaceOnce) {
    auto& shelf = run.Spawn([this](Object& root) {
                         auto& shelf = root.Add<ToyShelf>();
                         shelf._toyHolder = SpawnCarrier<ToyInstance, ToyHolder>(kFarAway, false, 9, 5, BuildToy).stack;
                         shelf._tableZoneSend = NewZone<ToyHolderZoneSend>();
                         shelf.customerPointParent = root.AddChild("free");
                         shelf.customerPointReserved = root.AddChild("taken");
                         shelf.customerPointParent->AddChild("place");
                     })
                      .Get<ToyShelf>();
    // Called by hand, once the holder, the zone and both parents of the customer places have been
    // set.
    shelf.Initialized();
    auto& basket = SpawnCarrier<ToyInstance, ToyHolder>(kZero, true, 2, 0, BuildToy);
    run.Wait(2);
    // The basket holds two, so two of the five toys go over and three stay on the shelf.
    EXPECT_EQ(basket.stack->Count(), 2);
    EXPECT_EQ(shelf._toyHolder->Count(), 3);

    // There is a single free place. The first call lends it, and the second finds none left and
    // gets the object of the send zone instead.
    Object& place = shelf.GetPoint();
    Object& fallback = shelf.GetPoint();
    EXPECT_EQ(&fallback, &shelf._tableZoneSend->Self());
    // Giving back the fallback must not turn the zone into a free place: afterwards the one real
    // place is the sole child of the free parent.
    shelf.SetFreeCustomerPoint(fallback);
    shelf.SetFreeCustomerPoint(place);
    EXPECT_THAT(shelf.customerPointParent->Children(), testing::ElementsAre(&place));
}

TEST_F(Zones, TheGoatStopsChewingWhenItsMealWalksAway) {
    auto& goat = NewZone<RecycleGoatZone>();
    goat.SetHolder(*BookCarrier(kFarAway, false, 0).stack);
    goat.ps = AddEffect(goat.Self(), "smoke");
    goat.anim = goat.Self().Add<Animator>("goat");
    auto& walker = BookCarrier(kZero, true, 20);
    run.Wait(0.3);
    EXPECT_TRUE(goat.anim->GetBool("eat"));
    walker.Self().SetPosition(kFarAway);
    run.Wait(1);
    EXPECT_FALSE(goat.anim->GetBool("eat"));
    EXPECT_FALSE(goat.ps->IsEmitting());
    EXPECT_LT(walker.stack->Count(), 20);
    // Every book still in the scene is in the walker's stack, so the eaten ones were destroyed and
    // not left in the goat's holder.
    EXPECT_EQ(Scenes::FindAll<BookInstance>().size(), size_t(walker.stack->Count()));
}

} // namespace
} // namespace Quillmont
