/*
 * Plays short scenes around the props and special zones of an office and checks what the player
 * would notice: things that move, open, fade, wait, hire or take payment. Each test builds its
 * Play first, since that brings up the scene in which objects are then found or added. It moves
 * the player or lets time pass through Play, then reads the result from the scene's objects or
 * from the upgrade system. Where a test needs a component under its own conditions, it adds one to
 * the running scene or instantiates a small template.
 */
#include <gtest/gtest.h>

#include "content/layout/OfficeLayout.h"
#include "content/templates/Stacks.h"
#include "content/templates/ZoneViews.h"
#include "engine/render/MeshRenderer.h"
#include "game/kernel/FadeWall.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/stations/Juice.h"
#include "game/upgrades/UpgradeSystem.h"
#include "game/zones/AdUpgradeZones.h"
#include "game/zones/Props.h"
#include "packages/economy/Configuration.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

// Looks the system up on each call instead of keeping it, so that no reference from one Play is
// carried into the next.
UpgradeSystem& Upgrades() {
    return *CurrentOffice().upgradeSystem;
}

TEST(Props, TheCatWalksItsWholeRound) {
    Play play{{.everythingBought = true}};
    const Object& cat = Scenes::Find<FollowerpointObject>()->Self();
    std::vector<Vec3> round = OfficeLayout("office1").Points("cat");
    // Moves the first point to the end: A, B, C, D becomes B, C, D, A. The loop then follows the
    // cat from its second point on and closes the round at the first.
    std::ranges::rotate(round, round.begin() + 1);
    for (const Vec3& point : round) {
        // Each leg has its own limit of 15, and coming within 1.1 of the point counts as reaching
        // it.
        EXPECT_TRUE(play.RunUntil([&] { return Distance(cat.Position(), point) < 1.1f; }, 15)) << point.x;
    }
}

TEST(Props, TheDoorStandsOpenWhileThePlayerIsNear) {
    Play play;
    const Door& door = *Scenes::Find<Door>();
    // The z part of the leaf's right vector tells how far it has turned: close to 1 when open,
    // close to 0 when shut. More than 0.9 means within about 26 degrees of the z axis.
    const auto leafReach = [&] { return door.obj->Right().z; };
    play.StandIn("swing_door", 1);
    EXPECT_GT(leafReach(), 0.9f);
    play.WalkTo({19, 0, 1.5f});
    play.Wait(1);
    EXPECT_NEAR(leafReach(), 0, 0.01f);
}

TEST(Props, AWallIsSeeThroughWhileItHidesThePlayersLegs) {
    Play play;
    const auto faded = [] {
        // A wall counts as faded as soon as its material's alpha is below 1, so one that is still
        // fading back in counts too.
        return std::ranges::count_if(Scenes::FindAll<FadeWall>(), [](const Ref<FadeWall>& wall) {
            return wall->Self().Get<MeshRenderer>().GetMaterial()->color.a < 1;
        });
    };
    play.WalkTo({22, 0, -0.2f});
    EXPECT_EQ(faded(), 1);
    play.WalkTo({22, 0, 2});
    EXPECT_EQ(faded(), 0);
}

TEST(Props, AnAuthorWaitsOnlyUntilHisDeskIsBought) {
    // With two desks owned from the start, three authors still wait. Buying the science desk must
    // take away exactly one of them.
    Play play{{.cash = 100000, .owned = {"bookPart", "magicDesk"}}};
    EXPECT_EQ(Scenes::FindAll<CharacterLocation>().size(), 3);
    play.StandIn("zones/scienceDesk");
    EXPECT_EQ(Scenes::FindAll<CharacterLocation>().size(), 2);
}

TEST(Props, LockLinesStayAwayOnceHidden) {
    Play play;
    const Template lines{"lines", [](Object& root) {
                             root.Add<LockLines>();
                             root.AddChild("line");
                         }};
    // The first pass sees the lines and hides them. The second builds a new object from the same
    // template after a restart and expects it to start hidden, so the choice has to outlive both
    // the object and the session.
    for (const bool shown : {true, false}) {
        Object& root = Instantiate(lines);
        play.Frames(2);
        EXPECT_EQ(root.Child(0).IsActive(), shown);
        root.Get<LockLines>().HideLockLines();
        EXPECT_FALSE(root.Child(0).IsActive());
        play.Restart();
    }
}

TEST(Props, OnlyAListedPurchaseHiresAHelper) {
    Play play{{.cash = 1000}};
    // Only the printer is listed. Buying the desk therefore has to leave the count at 0, and
    // buying the printer raises it to 1.
    Scenes::Root().AddChild("hiring").Add<HelperSpawnWithPrinter>().itemDefinition = {
        Configuration::Load().GetInventoryItem("printer")};
    play.StandIn("zones/desk1");
    EXPECT_EQ(Upgrades().GetHiredCount(), 0);
    play.StandIn("zones/printer_100");
    EXPECT_EQ(Upgrades().GetHiredCount(), 1);
}

TEST(Props, AJoltEndsByItselfUnlessItLoops) {
    Play play;
    for (const bool loops : {false, true}) {
        auto& punch = Scenes::Root().AddChild("punched").Add<DoPunchJuciy>();
        auto& shake = Scenes::Root().AddChild("shaken").Add<DoShakeJuciy>();
        punch.punch = shake.strenght = Vec3(10);
        punch.ShowAnim(loops);
        shake.ShowAnim(loops);
        // One second is enough for a jolt that does not loop to run out, so whatever still moves
        // afterwards is looping.
        play.Wait(1);

        // Tells whether the object changes within half a second. Position and rotation are
        // compared together, so it doesn't matter which of them the jolt acts on.
        const auto moves = [&play](const Object& object) {
            const std::pair before{object.Position(), object.Rotation()};
            return play.RunUntil([&] { return before != std::pair{object.Position(), object.Rotation()}; }, 0.5);
        };
        EXPECT_EQ(moves(punch.Self()), loops);
        EXPECT_EQ(moves(shake.Self()), loops);
        punch.StopAnim();
        EXPECT_FALSE(moves(punch.Self()));
    }
}

// Builds a ring of the given type, then takes its upgrade from the present level to the top, one
// advert at a time. The top is asked through a member function pointer because each upgrade has
// its own check.
template <class Ring>
void ExpectALevelForEachAdvertUpToTheTop(OfficeDataName upgrade, bool (UpgradeSystem::*isAtTop)() const) {
    Play play;
    const auto build = [](Object& root) {
        auto& zone = AddZone<Ring>(root, "ad_ring", {{-2, 0, -5}, 2, 2});
        zone.view = AddZoneRing(zone.Self(), 2);
        zone.inventoryItem = Configuration::Load().GetPlayerInventoryItem("cashMachine");
    };
    // The zone is the only child of the template's root, hence Child(0). The reference is read
    // again after the last level, so the ring must then be inactive but still exist.
    const Object& ring = Instantiate({"test", build}).Child(0);
    const auto level = [upgrade] { return Upgrades().GetLevel(upgrade); };
    // In each round a short stand of 0.4 must give nothing and a stand of 6 must give exactly one
    // level. The player walks off after each, so that every stand begins with a new entry.
    // Starting at level 0 with a top of 2, the body would run twice.
    for (int expected = level(); !std::invoke(isAtTop, Upgrades());) {
        play.StandIn("ad_ring", 0.4);
        play.WalkTo(kZero);
        ASSERT_EQ(level(), expected);
        play.StandIn("ad_ring", 6);
        ASSERT_EQ(level(), ++expected);
        play.WalkTo(kZero);
    }
    EXPECT_FALSE(ring.IsActive());
}

TEST(LongAdUpgradeZone, APrinterRingGivesALevelForEachAdvertAndIsGoneAtTheTop) {
    ExpectALevelForEachAdvertUpToTheTop<BoxZonePrinterUpgradeZone>(OfficeDataName::BoxZonePrinter,
                                                                   &UpgradeSystem::IsMaxBoxZonePrinterCapacityUpgrade);
    ExpectALevelForEachAdvertUpToTheTop<PaperToBoxPrinterUpgradeZone>(
        OfficeDataName::PaperToBoxPrinter, &UpgradeSystem::IsMaxPaperToBoxPrinterSpeedUpgrade);
}

TEST(LongAdUpgradeZone, TheVendingRingTakesTicketsThenAdvertsUpToTheTopLevel) {
    Play play{{.tickets = 1, .owned = {"cashMachine"}}};
    const Ref<VendingMachineUpgradeZone> ring = Scenes::Find<VendingMachineUpgradeZone>();
    play.Wait(1); // An advert becomes ready, which must not hide that a ticket would be taken.
    EXPECT_EQ(play.TextOf(ring->view->Self().Path() + "/price"), "1");

    // The single ticket pays for level 1. It is gone from then on, so later levels have to come
    // from adverts while the ticket count stays at 0.
    for (int level = 1; level <= Upgrades().GetVendingMachineMaxLevel(); ++level) {
        play.WalkTo(ring->Self().Position());
        play.Wait(6);
        ASSERT_EQ(PlayerprefManager::GetVendingIndex(), level);
        // The models are indexed by level, with the one for level 0 in front. The list therefore
        // needs one more entry than there are levels to gain, or at() throws.
        EXPECT_TRUE(ring->vm->VendingModels.at(level)->IsActive());
        EXPECT_FALSE(ring->vm->VendingModels.at(level - 1)->IsActive());
        EXPECT_EQ(play.Tickets(), 0);
        play.WalkTo(kZero);
    }
    play.Restart();
    EXPECT_FALSE(Scenes::Find<VendingMachineUpgradeZone>());
}

} // namespace
} // namespace Quillmont
