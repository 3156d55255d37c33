/*
 * Drives the player by simulated touches and checks how he walks, carries, hands over and rides
 * boosters. The fixture starts a fresh game for each test and keeps references to the player and
 * his movement controller. Its helpers drag a finger, send a message and let it take effect, or
 * load a stack item by item. Stations and zones are mostly built on the spot, so a test decides
 * their room, stock and kind itself. The later tests watch the physics of the carried stacks: how
 * far they bend, whether neighbours keep their distance, and how masses and limits grow with
 * length.
 */
#include <gmock/gmock.h>

#include "content/templates/Items.h"
#include "content/templates/Stacks.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Joint.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/BoosterMessages.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/kernel/messages/UpgradeMessages.h"
#include "game/player/HolderPhysics.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovementController.h"
#include "game/stacks/ItemPools.h"
#include "game/stacks/PlayerTransportCheck.h"
#include "game/upgrades/UpgradeSystem.h"
#include "support/Play.h"
#include "support/StackRig.h"

namespace Quillmont {
namespace {

using enum BookTypeOffice1;

constexpr Vec2 kThumb{270, 700};
// Offsets from kThumb in screen space, where y grows downwards. Dragging down walks him towards
// smaller z, and the negated pull towards larger z.
constexpr Vec2 kDragRight{80, 0}, kDragDown{0, 80};
constexpr Vec3 kOpenFloor{-1.5f, 0, -13};

/// Hands out sheets without end.
struct PaperSource final : Component, PaperTransporter {
    // Looks on its own object, so this component has to be added to one that already has a
    // PaperHolder.
    PaperHolder& HolderOf(Kind<PaperHolder>) override { return Self().Get<PaperHolder>(); }
    void Transport(PaperHolder& target) override {
        // Asks first, so that no sheet is taken from the pool for a target that would refuse it.
        if (target.Accepts()) target.Push(Simulation::GetModel<Office1Model>().paperPool->Request());
    }
};

struct PlayerTest : testing::Test {
    PlayerTest() { play.Wait(0.3); }

    // Leaves the finger down. He keeps walking until the test calls Release, which several tests
    // rely on.
    void Drag(Vec2 pull, double seconds) {
        play.Press(kThumb);
        play.Move(kThumb + pull);
        play.Wait(seconds);
    }
    Vec3 Position() const { return player.Self().Position(); }
    std::string_view Clip() const { return player.Self().FindInChildren<Animator>()->StateName(); }
    Object& NewObject() {
        return Instantiate({"test", [](Object&) {}});
    }
    // The message is only scheduled, and the two frames let it run and its effects show before the
    // caller asserts.
    template <class Message>
    void Send() {
        Simulation::Schedule<Message>();
        play.Frames(2);
    }
    // Runs frames until the check that guards his stacks lets items through.
    void FillGauge() {
        while (!player._playerTransportCheck->Passes()) play.Frames();
    }
    /// Pushes an item a frame.
    template <class Item, class Stack>
    void Load(Stack& stack, int count, std::function<void(Object&)> build) {
        // He refuses items while the gauge is not full, so it has to come before the first push.
        FillGauge();
        // Lifts the limit of his current upgrade and leaves it lifted. Tests that look at his real
        // capacity therefore do not load him this way.
        stack.capacity = HolderPhysicsBase::kLongestChain;
        for (int i = 0; i < count; ++i) {
            stack.Push(Instantiate({"item", build}).Get<Item>());
            play.Frames();
        }
        play.Wait(0.6);
    }
    // The first genre ends up at the bottom of the stack and the last on top.
    void LoadBooks(std::initializer_list<BookTypeOffice1> genres) {
        for (const auto genre : genres) {
            Load<BookInstance>(*player._bookHolder, 1, [genre](Object& root) { BuildBook(root, genre); });
        }
    }

    // The order of these three matters: members are initialised as declared, the player is
    // searched for in the scene that play has started, and movement is reached through the player.
    Play play;
    Player& player = *Scenes::Find<Player>();
    PlayerMovementController& movement = *player._playerMovementController;
};

/// How far the top item is from where it would be on a straight stack.
float Bend(const Holder& stack) {
    // Local positions leave out his own walking, and the height is dropped. A top item at (0.3, 2,
    // 0.4) above a bottom one at the origin gives 0.5. The stack must not be empty.
    const Vec3 top = stack.ObjectAt(stack.Count() - 1).LocalPosition();
    return glm::length(Flat(top - stack.ObjectAt(0).LocalPosition()));
}

// Measures the full distance between neighbours, so a stack may lean but not stretch, and each
// item must be higher than the one below. Stacks of one item or none pass. A failed ASSERT leaves
// only this helper, not the calling test.
void ExpectEvenlySpaced(const Holder& stack, float spacing) {
    for (int i = 1; i < stack.Count(); ++i) {
        const Vec3 step = stack.ObjectAt(i).Position() - stack.ObjectAt(i - 1).Position();
        ASSERT_NEAR(glm::length(step), spacing, 0.02f) << "item " << i;
        ASSERT_GT(step.y, 0) << "item " << i;
    }
}

TEST_F(PlayerTest, WalksWhereTheFingerPullsAndStopsWhenItLifts) {
    const Vec3 start = Position();
    // An eighth of the usual pull, just 10 units on the screen, has to give the same speed as a
    // long one.
    Drag(kDragDown / 8.0f, 1);
    // The upgrade's speed is scaled by 0.02 to get units per second: a value of 300 would mean 6.
    const float unitsPerSecond = CurrentOffice().upgradeSystem->playerData.speed * 0.02f;
    EXPECT_NEAR(start.z - Position().z, unitsPerSecond, 0.2f) << "any pull gives full speed";
    EXPECT_EQ(Clip(), "Walk");
    EXPECT_TRUE(movement.leftFootParticle->IsPlaying() || movement.rightFootParticle->IsPlaying());

    play.Move(kThumb + kDragRight);
    play.Wait(0.2);
    EXPECT_NEAR(player.Self().Forward().x, 1, 0.01f);

    play.Release();
    // Gives the stop a few frames to take effect. From then on he may not drift at all.
    play.Frames(3);
    const Vec3 end = Position();
    play.Wait(1);
    EXPECT_LT(Distance(Position(), end), 1e-4f);
    EXPECT_NEAR(end.y, 0, 0.01f);
    EXPECT_EQ(Clip(), "Idle");
    EXPECT_NEAR(Camera::Main()->Self().Position().x, end.x, 0.01f);
}

TEST_F(PlayerTest, StopsAlsoWhenTheFingerLiftedDuringAnAdvert) {
    Drag(kDragDown, 0.1);
    Runtime::Current().SetSuspended(true);
    // The finger lifts while the game is suspended, so he has to notice its absence in the first
    // frame after resuming.
    play.Release();
    Runtime::Current().SetSuspended(false);
    play.Frames();
    EXPECT_TRUE(player.Stopped());
    EXPECT_EQ(Clip(), "Idle");
}

TEST_F(PlayerTest, TheBinSwallowsASheetAtATimeAndKeepsNoneWhenHeWalksOff) {
    Load<PaperInstance>(*player._paperHolder, 30, BuildSheet);
    const auto& mouth = play.Find("paperBin/mouth").Get<PaperHolder>();
    play.StandIn("paperBin/zone", 0.5);
    const int before = player._paperHolder->Count();
    play.Wait(1.5);
    // Ten sheets in 1.5 seconds is one every 0.15 seconds. He starts with 30 so that the supply
    // cannot run out while this is measured.
    EXPECT_NEAR(before - player._paperHolder->Count(), 10, 1);

    // Waiting for an empty mouth and then for a sheet catches the moment just after one has gone
    // in. He is moved away with that sheet still in the mouth, which must finish it and take no
    // other.
    ASSERT_TRUE(play.RunUntil([&] { return mouth.IsEmpty(); }));
    ASSERT_TRUE(play.RunUntil([&] { return mouth.HasPaper(); }));
    player.Self().SetPosition(kOpenFloor);
    const int kept = player._paperHolder->Count();
    play.Wait(0.5);
    EXPECT_TRUE(mouth.IsEmpty());
    EXPECT_EQ(player._paperHolder->Count(), kept);
    EXPECT_FALSE(player._playerTransportCheck->isChecking);
}

TEST_F(PlayerTest, CannotLeaveThroughAWallOrTheVisitorsDoor) {
    for (const Vec3& before : {Vec3(-21, 0, 12), Vec3(-17, 0, 11)}) {
        play.WalkTo(before);
        // Two seconds of walking towards larger z, which the obstacle has to end before 14.5.
        Drag(-kDragDown, 2);
        play.Release();
        EXPECT_LT(Position().z, 14.5f);
    }
}

TEST_F(PlayerTest, StandsStillWithoutControlAndIsWalkedToTargets) {
    Drag(kDragDown, 0.05);
    // Control is taken away while the finger is still down, so the pull that goes on must no
    // longer move him.
    Send<DisablePlayerInput>();
    play.Frames(3);
    const Vec3 held = Position();
    play.Wait(1);
    EXPECT_LT(Distance(Position(), held), 1e-4f);
    play.Release();

    // The first walk starts by the origin, and the second after an arrival has stopped the agent.
    movement.PlayerCantControll();
    movement.SwitchToAIMode();
    for (const Vec3& target : {kOpenFloor, Vec3(26, 0, 1.5f)}) {
        bool arrived = false;
        // The target is an object, not a point, so an empty one is placed there. The clip is
        // checked before any frame runs, so walking has to start within the call itself.
        movement.MovePlayerToTarget(NewObject().SetPosition(target), [&] { arrived = true; });
        EXPECT_EQ(Clip(), "Walk");
        ASSERT_TRUE(play.RunUntil([&] { return arrived; }));
        EXPECT_LE(Distance(Position(), target), 1);
        EXPECT_EQ(Clip(), "Idle");
    }

    // Ends the guided walk before input is enabled again. The drag below shows that the finger is
    // back in charge.
    movement.StopPlayer();
    Send<EnablePlayerInput>();
    const float before = Position().x;
    Drag(kDragRight, 0.5);
    EXPECT_GT(Position().x, before + 2);
}

TEST_F(PlayerTest, CarriesPaperFromZoneToZoneBehindTheGauge) {
    Object& floor = NewObject();
    // One holder with room for three serves both zones: as the source it hands out endless sheets,
    // and as the drop it takes them back.
    auto& desk = AddStack<PaperHolder>(floor, "desk", kZero, "paper_column", 3);
    AddZone<PaperHolderZoneSend>(floor, "source", {kOpenFloor, 2, 2}).SetTransporter(desk.Self().Add<PaperSource>());
    AddZone<PaperHolderZoneReceive>(floor, "drop", {kOpenFloor + 5.0f * kForward, 2, 2}).SetHolder(desk);
    const PaperHolder& hands = *player._paperHolder;
    const Object& sign = play.Find("player/full/sign");

    play.WalkTo(kOpenFloor - 3.0f * kForward);
    EXPECT_EQ(hands.Count(), 0) << "walking through is too quick";
    play.StandIn("source");
    EXPECT_EQ(hands.Count(), hands.capacity);
    EXPECT_EQ(Clip(), "Collect");
    EXPECT_TRUE(sign.IsActive());

    int deliveries = 0;
    PlayerTransportingPaper::OnExecute().Add(floor, [&] { ++deliveries; });
    play.StandIn("drop");
    EXPECT_FALSE(sign.IsActive());
    // The desk is full after three sheets, and he has to keep the rest.
    EXPECT_EQ(desk.Count(), 3);
    EXPECT_EQ(desk.fakeCountAfterTransport, 3);
    EXPECT_EQ(deliveries, 3);
    EXPECT_EQ(hands.Count(), hands.capacity - 3);

    // Without the limit the desk takes all that is left, so his hands are empty and the collecting
    // pose ends.
    desk.IsUnlimite = true;
    play.Wait(2);
    EXPECT_EQ(Clip(), "Idle");
    Drag(kDragRight, 0.5);
    EXPECT_LT(Bend(desk), 0.01f) << "sheets that have left no longer follow him";
}

// A send zone waits between two items, and meanwhile the player may leave another zone, which resets his gauge, or a
// booster may end and shrink his stack: the station must not then pop an item that he refuses.
TEST_F(PlayerTest, NothingIsDroppedWhenHisGaugeOrRoomGoesDuringAWait) {
    // Takes five items out of ten. After each of the first four his gauge is reset, and after the
    // fifth his room is cut. Each item must be either in his hands or still at the station, so
    // both end with 5.
    const auto keepsEveryItem = [this]<class Item, class Stack, class SendZone>(Stack& hands, auto build) {
        SCOPED_TRACE(hands.Self().name);
        constexpr int kStock = 10;
        Object& floor = NewObject();
        // The stock stands far away, and only the zone's transporter links it to the place where
        // he waits.
        auto& station = SpawnCarrier<Item, Stack>(kOpenFloor + 40.0f * kRight, false, kUnlimited, kStock, build);
        auto& zone = AddZone<SendZone>(floor, "source", {kOpenFloor, 2, 2});
        zone._transporter = station;
        // Only some send zones have a list of permitted carriers, and without an entry for him
        // such a zone is not set up to serve him.
        if constexpr (requires { zone.canSendTo; }) zone.canSendTo = {BookCarrierKind::Player};
        const auto intoTheNextWait = [&] {
            const int before = hands.Count();
            ASSERT_TRUE(play.RunUntil([&] { return hands.Count() != before; }));
            // Three frames after an item has arrived, the zone is already waiting to send the
            // next.
            play.Frames(3);
        };

        play.WalkTo(kOpenFloor);
        for (int i = 0; i < 4; ++i) {
            intoTheNextWait();
            player.OnTransportationStopped();
        }
        intoTheNextWait();
        // Makes him exactly full without taking anything away, as when a booster ends.
        hands.capacity = hands.Count();
        play.Wait(1);
        EXPECT_EQ(hands.Count(), 5);
        EXPECT_EQ(station.stack->Count(), kStock - 5);
        // The next round uses the same spot, and this zone must not serve him there too.
        floor.Destroy();
    };
    // The item and zone types appear in no argument and cannot be deduced, so the lambda's call
    // operator is named to pass them.
    keepsEveryItem.operator()<BoxInstance, BoxHolder, BoxHolderZoneSend>(*player._boxHolder, BuildBox);
    keepsEveryItem.operator()<BookInstance, BookHolder, BookHolderZoneSend>(
        *player._bookHolder, [](Object& root) { BuildBook(root, MagicBook); });
}

// His looks of the boosters are optional.
TEST_F(PlayerTest, BoostersChangeHisPaceAlsoWithoutTheirLooks) {
    player.playerBoosterController = nullptr;
    const UpgradeSystem& upgrades = *CurrentOffice().upgradeSystem;
    Send<ActiveScooterEvent>();
    EXPECT_EQ(movement.speed, CurrentOffice().scooterData->speed);
    Send<ActiveFeverModeEvent>();
    EXPECT_EQ(player._bookHolder->capacity, upgrades.GetManagerMaxModel().Capacity.Value);
    Send<DeactiveFeverModeEvent>();
    Send<DeactiveScooterEvent>();
    EXPECT_EQ(movement.speed, upgrades.GetManagerModel().Speed.Value);
}

// Any collider of his that leaves a zone ends its service, so his body must be his only one, whatever he carries or
// rides.
TEST_F(PlayerTest, HisBodyIsHisOnlyColliderUnderAnyLoad) {
    Load<PaperInstance>(*player._paperHolder, 3, BuildSheet);
    Load<BoxInstance>(*player._boxHolder, 3, BuildBox);
    LoadBooks({MagicBook, ScienceBook});
    Send<ActiveScooterEvent>();
    Send<ActiveFeverModeEvent>();
    // Hidden objects are searched too, since a collider on an inactive part would start to count
    // once that part is shown.
    const auto colliders = Scenes::FindAll<Collider>(Hidden::Include);
    EXPECT_EQ(std::ranges::count_if(colliders, [&](const auto& each) { return each->Self().IsInside(player.Self()); }),
              1);
    EXPECT_TRUE(player.Self().Find<Collider>());
}

TEST_F(PlayerTest, GivesBoxesOnlyToStacksOfTheirKind) {
    struct Case {
        BookTypeOffice1 carried, target;
        bool given;
    };
    // AllCharBooks accepts ScienceBook but not WhiteBook, which goes only to its own kind.
    const Case cases[] = {{ScienceBook, ScienceBook, true},
                          {ScienceBook, AllCharBooks, true},
                          {ScienceBook, MagicBook, false},
                          {WhiteBook, AllCharBooks, false},
                          {WhiteBook, WhiteBook, true}};
    for (const Case& c : cases) {
        // A refused box is still in his hands and serves the next case, so only a box given away
        // is replaced.
        if (player._boxHolder->IsEmpty()) Load<BoxInstance>(*player._boxHolder, 1, BuildBox);
        player._boxHolder->_inputBookType = c.carried;
        auto& target = AddStack<BoxHolder>(NewObject(), "target", kZero, "box_column");
        target._inputBookType = c.target;
        player.Transport(target);
        EXPECT_EQ(target.HasBox(), c.given) << NameOf(c.carried) << " to " << NameOf(c.target);
        // Giving away his last box clears the kind he carries, while a refusal must leave it as it
        // was.
        EXPECT_EQ(player._boxHolder->_inputBookType, c.given ? None : c.carried);
    }
}

TEST_F(PlayerTest, GivesABookFromAnywhereInTheStackWhichClosesUp) {
    LoadBooks({ScienceBook, ComicBook, MagicBook, ComicBook, ComicBook});
    const BookHolder& hands = *player._bookHolder;
    const float spacing = Distance(hands.ObjectAt(0).Position(), hands.ObjectAt(1).Position());
    // From five books, MusicBook finds none and 5 stay. MagicBook comes out of the middle (4),
    // ScienceBook from the bottom (3), and None takes a book of any genre (2).
    for (const auto& [genre, left] : {std::pair(MusicBook, 5), {MagicBook, 4}, {ScienceBook, 3}, {None, 2}}) {
        auto& shelf = AddStack<BookHolder>(NewObject(), "shelf", kZero, "book_column");
        shelf.type = genre;
        player.Transport(shelf);
        Drag(kDragDown, 0.5);
        play.Release();
        EXPECT_EQ(hands.Count(), left);
        ExpectEvenlySpaced(hands, spacing);
        // Matters most once the bottom book is gone: the next one has to come down to the hands
        // instead of hanging above the gap.
        EXPECT_LT(Distance(hands.ObjectAt(0).Position(), hands.Self().Position()), 0.01f);
    }
}

TEST_F(PlayerTest, AStackOfAnyHeightSwaysSettlesAndHoldsTogether) {
    const int most = CurrentOffice().upgradeSystem->GetManagerMaxModel().Capacity.Value;
    ASSERT_LE(most, HolderPhysicsBase::kLongestChain);
    // Returns a function that tops the stack up to a count by loading only the difference. It
    // cannot remove items, so the counts in a case have to rise.
    const auto loader = [this]<class Item, class Stack>(Stack& hands, std::function<void(Object&)> build) {
        return [this, &hands, build](int count) { Load<Item>(hands, count - hands.Count(), build); };
    };
    const struct {
        Holder& hands;
        float spacing;
        std::vector<int> counts;
        std::function<void(int)> loadTo;
    } cases[] = {
        {*player._paperHolder,
         0.25f,
         {4, most, HolderPhysicsBase::kLongestChain},
         loader.operator()<PaperInstance>(*player._paperHolder, BuildSheet)},
        {*player._boxHolder, 0.9f, {most}, loader.operator()<BoxInstance>(*player._boxHolder, BuildBox)},
        {*player._bookHolder,
         0.32f,
         {most},
         loader.operator()<BookInstance>(*player._bookHolder, [](Object& root) { BuildBook(root, MagicBook); })},
    };
    play.WalkTo(kOpenFloor);
    for (const auto& [hands, spacing, counts, loadTo] : cases) {
        for (const int count : counts) {
            SCOPED_TRACE(hands.Self().name + " " + std::to_string(count));
            loadTo(count);
            float widest = 0;
            play.Press(kThumb);
            for (int frame = 0; frame < 90; ++frame) {
                // 45 frames one way and 45 the other. The reversal at full speed is the hardest
                // pull on the chain.
                play.Move(kThumb + (frame < 45 ? kDragDown : -kDragDown) / 2.0f);
                widest = std::max(widest, Bend(hands));
                ExpectEvenlySpaced(hands, spacing);
            }
            play.Release();
            // The limits grow with the stack. Four sheets at 0.25 must bend by more than 0.1 *
            // 0.25 * 3 = 0.075 and, after six seconds at rest, by less than 0.004 * 0.25 * 4 =
            // 0.004.
            EXPECT_GT(widest, 0.1f * spacing * float(count - 1));
            play.Wait(6);
            EXPECT_LT(Bend(hands), 0.004f * spacing * float(count));
        }
    }
}

TEST(HolderPhysics, MassesAndLimitsFollowTheChainsLength) {
    EXPECT_FLOAT_EQ(HolderPhysicsBase::GetMass(3, 5), 60);
    EXPECT_NEAR(HolderPhysicsBase::GetMass(5, 6), 3.105f, 1e-3f);
    // Near the end of the longest chain the mass must not vanish.
    EXPECT_GT(HolderPhysicsBase::GetMass(107, HolderPhysicsBase::kLongestChain), 0);
    EXPECT_NEAR(HolderPhysicsBase::GetAngularDrag(3), 34.18f, 0.01f);

    PaperHolderPhysics sway;
    std::vector<int> widths;
    for (int count = 2; count <= 11; ++count) {
        // GetLimit leaves its result in sway.max, and one object is used for all lengths, so the
        // values are read in the order in which a stack grows.
        for (int i = 1; i < count; ++i) sway.GetLimit(count, i, true);
        if (count <= 5 || count >= 10) widths.push_back(sway.max);
    }
    // Lengths 2 to 5 give the first four values. Lengths 10 and 11 must both stop at INT_MAX
    // instead of overflowing.
    EXPECT_THAT(widths, testing::ElementsAre(75, 167, 553, 2770, INT_MAX, INT_MAX));
}

TEST_F(PlayerTest, BoostersOverrideEachOtherAndUpgradesWaitForTheirEnd) {
    UpgradeSystem& upgrades = *CurrentOffice().upgradeSystem;
    const float scooterSpeed = CurrentOffice().scooterData->speed;
    const auto best = upgrades.GetManagerMaxModel();
    const int firstCapacity = player._paperHolder->capacity;

    Drag(kDragDown, 0.1);
    Send<ActiveScooterEvent>();
    EXPECT_EQ(movement.speed, scooterSpeed);
    EXPECT_EQ(Clip(), "Scooter");
    EXPECT_TRUE(play.Find("player/figure/scooter").IsActive());
    // Bought during the ride: his capacity must not change until the boosters are over.
    upgrades.Buy(OfficeDataName::ManagerCapacityLevel, UpgradeSystem::Payment::Ad);
    play.Frames(2);
    EXPECT_EQ(player._paperHolder->capacity, firstCapacity);

    Send<ActiveFeverModeEvent>();
    EXPECT_EQ(player._boxHolder->capacity, best.Capacity.Value);
    EXPECT_TRUE(play.Find("player/fever").IsActive());
    Send<DeactiveFeverModeEvent>();
    // Ending the fever alone must not bring back his ordinary speed, because the scooter is still
    // active.
    EXPECT_EQ(movement.speed, best.Speed.Value) << "until the scooter ends too";

    Send<DeactiveScooterEvent>();
    EXPECT_EQ(movement.speed, upgrades.GetManagerModel().Speed.Value);
    EXPECT_GT(player._paperHolder->capacity, firstCapacity);
    // The finger has been down since the first drag, so without the scooter he goes on walking.
    EXPECT_EQ(Clip(), "Walk");
}

} // namespace
} // namespace Quillmont
