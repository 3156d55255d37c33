// The book store's missions: its welcome, its handler and its list.
#include <gtest/gtest.h>

#include "engine/platform/Store.h"
#include "game/hud/MainPanel.h"
#include "game/kernel/Balance.h"
#include "game/kernel/Office2Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/kernel/messages/StationMessages.h"
#include "game/missions/MissionHandlerOffice2.h"
#include "game/storage/StorageManagerOffice2.h"
#include "packages/windows/WindowController.h"
#include "support/Play.h"
#include "support/Welcome.h"

namespace Quillmont {
namespace {

using enum MissionID;

// Looks the handler up anew at each call, so nothing held from before a restart is used. It needs
// a Play in Office2, since the instance is dereferenced as it stands.
MissionCreator& Missions() {
    return *MissionHandlerOffice2::Instance()->missionCreator;
}

TEST(StoreMissions, TheWelcomeOpensOverRateUsAndPaysItsCashAndTicketsOnceHoweverOftenItIsTapped) {
    Play play{{.mission = "GetStartRewardOff2", .scene = "Office2"}};
    // Stops 0.3 seconds short of the delay, when the window must still be missing; the wait after
    // it then gives it two seconds to open.
    play.Wait(MissionHandlerOffice2::kWelcomeDelay - 0.3);
    EXPECT_FALSE(WelcomeShows()) << "it waits a second";
    ASSERT_TRUE(play.RunUntil(WelcomeShows, 2));
    EXPECT_TRUE(play.Sees("Welcome to Tokyo!"));
    const MainPanel& hud = *CurrentOffice().mainPanel;
    for (const Ref<Object>& button : {hud.mapBtn, hud.missionBtn, hud.shopBtn}) {
        EXPECT_TRUE(button->IsActiveInHierarchy()) << button->name << " is there from the start";
    }

    EXPECT_TRUE(ClaimWelcomeEagerly(play));
    // The sums are exact because they are the proof of a single payment: a second one from a
    // repeated tap would leave more than 7200 and 2.
    EXPECT_EQ(play.Cash(), 7200);
    EXPECT_EQ(play.Tickets(), 2);
    EXPECT_EQ(play.Gems(), 0) << "its gems are shown, not paid";
    EXPECT_TRUE(WindowController::IsDialogShowing(WindowType::RateusPopup)) << "rate-us waited under it";
    EXPECT_TRUE(play.RunUntil([] { return Missions().IsCurrent(UnlockCashierOff2); }, 3));

    play.Restart();
    play.Wait(3);
    EXPECT_FALSE(WelcomeShows());
    EXPECT_TRUE(WindowController::IsDialogShowing(WindowType::RateusPopup)) << "asked at each visit until rated";
    EXPECT_EQ(play.Cash(), 7200);
}

TEST(StoreMissions, TheShelfDeliveryLeadsBetweenStorageAndShelvesAndCountsOnlyBooksShelved) {
    Play play{{.mission = "DeliverBookToScienceShelfOff2", .scene = "Office2"}};
    ASSERT_TRUE(play.RunUntil([] { return Missions().IsCurrent(DeliverBookToScienceShelfOff2); }, 3));
    const MissionHandlerOffice2& handler = *MissionHandlerOffice2::Instance();
    // Found afresh at each call under the object of the mission that is current then, so it must
    // not be called when no mission is current.
    const auto pointer = [] { return Missions().GetCurrentMissionObject()->Self().FindChild("pointer"); };
    // Compares on the floor plane, so the height at which the pointer floats does not matter.
    const auto pointsAt = [&](const Ref<Object>& place) {
        return Distance(Flat(pointer()->Position()), Flat(place->Position())) < 0.5f;
    };
    EXPECT_TRUE(pointsAt(handler.storagePos));
    // The argument only names the message type; the scheduled message is a default one. The short
    // wait lets its handlers run before the next check.
    const auto send = [&](auto message) {
        Simulation::Schedule<decltype(message)>();
        play.Wait(0.3);
    };
    for (int book = 1; book <= 5; ++book) {
        SCOPED_TRACE(book);
        send(StorageInteraction{});
        // Sent a second time on purpose: repeating the interaction must leave the book deliverable
        // and the pointer on the shelves, not switch them back.
        send(StorageInteraction{});
        EXPECT_TRUE(handler.canDeliverBook);
        EXPECT_TRUE(pointsAt(handler.scienceAreaPos));
        send(PlayerTransportingBookToStorageOffice2{});
        // If books put into storage counted too, the total would reach five here in the third
        // round, 2 + 2 + 1, and the mission would already have passed.
        EXPECT_TRUE(Missions().IsCurrent(DeliverBookToScienceShelfOff2)) << "a book put into storage is not shelved";
        send(PlayerTransportingBookToShelfOffice2{});
        // The fifth book ends the mission, so after it the pointer would belong to another mission
        // and is not checked.
        if (book < 5) {
            EXPECT_FALSE(handler.canDeliverBook);
            EXPECT_TRUE(pointsAt(handler.storagePos));
        }
    }
    EXPECT_TRUE(play.RunUntil([] { return Missions().IsCurrent(FreeXIncom); }, 3));
}

TEST(StoreMissions, TheStoragesAndTheTruckComeWithTheTruckHelpersMissionAndTheCashierHelperWithItsOwn) {
    // The cash has to cover both purchases below, the counter and then the shelves, as each one
    // moves the list on.
    Play play{{.cash = 20'000, .mission = "UnlockCashierOff2", .scene = "Office2"}};
    ASSERT_TRUE(play.RunUntil([] { return Missions().IsCurrent(UnlockCashierOff2); }, 3));
    const Office2Model& store = Simulation::GetModel<Office2Model>();
    const Object& storages = store.storageManager->Self();
    const auto cashierHelperOffered = [&] { return play.Find("zones/cashierHelperOff2").IsActiveInHierarchy(); };
    play.StandIn("cashierCounterOff2/offer/zone");
    ASSERT_TRUE(play.RunUntil([] { return Missions().IsCurrent(UnlockScienceShelfAreaOff2); }, 5));
    EXPECT_FALSE(storages.IsActiveInHierarchy()) << "no storage nor truck before their mission";
    EXPECT_FALSE(cashierHelperOffered()) << "the bought counter does not offer its helper before its mission";

    play.StandIn("scienceShelves/offer/zone");
    ASSERT_TRUE(play.RunUntil([] { return Missions().IsCurrent(HireStorageHelperOff2); }, 5));
    play.Wait(0.5);
    EXPECT_TRUE(storages.IsActiveInHierarchy());
    // Asserted, not merely expected, because front() on an empty list is undefined.
    ASSERT_EQ(store.bookStorageList.size(), 1u);
    EXPECT_TRUE(store.bookStorageList.front()->Self().IsActiveInHierarchy());
    EXPECT_FALSE(cashierHelperOffered());

    play.Restart();
    play.Wait(1);
    // Fetched from the model again, since store and storages were taken before the restart.
    EXPECT_TRUE(Simulation::GetModel<Office2Model>().storageManager->Self().IsActiveInHierarchy())
        << "shown at every start once its mission has come";
    EXPECT_FALSE(cashierHelperOffered());
}

TEST(StoreMissions, TheCashierHelperIsOfferedWhenItsMissionComes) {
    // Starts with the purchases of the earlier missions already owned, so the list can open
    // directly at this one.
    Play play{{.owned = {"cashierCounterOff2", "scienceShelves"},
               .mission = "HireCashierCounterHelperOff2",
               .scene = "Office2"}};
    ASSERT_TRUE(play.RunUntil([] { return Missions().IsCurrent(HireCashierCounterHelperOff2); }, 3));
    EXPECT_TRUE(play.Find("zones/cashierHelperOff2").IsActiveInHierarchy());
}

// The science area's first upgrade may come before its mission: the list passes the mission when it gets there.
TEST(StoreMissions, AnUpgradeOfTheScienceAreaBeforeItsTurnPassesItsMission) {
    Play play{{.mission = "EarnCashForUpgradeScienceAreaOff2", .scene = "Office2"}};
    ASSERT_TRUE(play.RunUntil([] { return Missions().IsCurrent(EarnCashForUpgradeScienceAreaOff2); }, 3));
    // Ends a mission that is not current yet. The list stays where it is until the cash below
    // completes the earning mission, then goes past the upgrade straight to the helper.
    EndMissionEvent::Raise(UpgradeScienceAreaOff2);
    play.Wait(1);
    Balance::Increament(RevenueType::moneycurrency, 20000, "test");
    EXPECT_TRUE(play.RunUntil([] { return Missions().IsCurrent(HireCashierCounterHelperOff2); }, 5));
}

} // namespace
} // namespace Quillmont
