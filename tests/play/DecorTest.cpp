/*
 * Checks the decor packs of the office: that a pack is charged once, shown at once, kept over a
 * restart and refused when the balance falls short. Decor adds to Play the taps that open the
 * window and choose a pack. One inventory id ties things together, as ownership, the stored
 * CurrentEnvironmentID and the result of Shown() all use it. Fever lays its own look over the
 * chosen one until it ends, both in the room and on the stand.
 */
#include "engine/audio/Audio.h"
#include "engine/platform/Store.h"
#include "engine/ui/Button.h"
#include "game/boosters/BoosterController.h"
#include "game/custom/CustomePopup.h"
#include "game/custom/DecorProps.h"
#include "game/hud/MainPanel.h"
#include "game/kernel/Balance.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/ShopRecords.h"
#include "game/kernel/messages/BoosterMessages.h"
#include "game/missions/MissionCreator.h"
#include "packages/analytics/AnalyticsRecords.h"
#include "packages/economy/Economy.h"
#include "packages/windows/WindowController.h"
#include "play/Monkey.h"
#include "support/Payments.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

struct Decor : Play {
    explicit Decor(PlayOptions options) : Play(std::move(options)) { Wait(0.5); }

    // Finds the window anew at each call, so it must be open when the result is used.
    static Ref<CustomePopup> Window() { return Scenes::Find<CustomePopup>(); }
    void Open() {
        Tap("buttons/more/custom");
        Wait(0.6);
    }
    void Choose(const std::string& cell) {
        Tap(cell);
        Wait(0.2);
    }
    /// The item of the decor that the office shows, or "" for the default one.
    static std::string Shown() {
        const Ref<Object> decor = Simulation::GetModel<Office1Model>().customManager->CurrentEnvironment;
        // A missing decor object gets a word of its own, because the default decor has no item and
        // already yields the empty text.
        if (!decor) return "absent";
        const auto item = decor->Get<CustomModelPack>().inventoryItem;
        return item ? item->Id : "";
    }
};

TEST(Decor, ABoughtPackIsChargedShownAtOnceAndStillShownAfterARestart) {
    Decor play{{.cash = 3'000}};
    EXPECT_EQ(Decor::Shown(), "");
    play.Open();
    // The price is shown shortened: 2.50K is 2,500, which leaves 500 of the 3,000 below.
    EXPECT_EQ(play.TextOf("pack2/price/amount"), "2.50K");
    EXPECT_TRUE(play.Find("pack1/free").IsActiveInHierarchy());
    EXPECT_FALSE(play.Find("environment/buy").IsActiveInHierarchy());
    play.Choose("pack2");
    play.Tap("environment/buy");
    play.Wait(1);
    EXPECT_EQ(play.Cash(), 500);
    EXPECT_TRUE(Economy::HasItemInInventory("environment1"));
    EXPECT_FALSE(WindowController::IsDialogShowing());
    EXPECT_EQ(Decor::Shown(), "environment1");
    play.Restart();
    play.Wait(0.5);
    EXPECT_EQ(Decor::Shown(), "environment1");
    play.Open();
    EXPECT_TRUE(play.Find("pack2/inUse").IsActiveInHierarchy());
    // The pack in use cannot be pressed, so it can be neither chosen nor bought again.
    EXPECT_FALSE(play.Find("pack2").Get<Button>().interactable);
}

TEST(Decor, AnOwnedPackIsPutInUseForNothing) {
    // Cells and items are numbered differently: pack1 holds environment0.5, pack2 environment1,
    // pack3 environment2 and pack4 environment3.
    Decor play{{.cash = 100, .owned = {"environment1", "environment2"}}};
    play.Open();
    EXPECT_TRUE(play.Find("pack3/owned").IsActiveInHierarchy());
    play.Choose("pack3");
    EXPECT_FALSE(play.Find("environment/buy").IsActiveInHierarchy());
    play.Tap("use");
    play.Wait(1);
    EXPECT_EQ(play.Cash(), 100);
    // The choice is also written to the store, which is where a later start takes it from.
    EXPECT_EQ(Store::GetString("CurrentEnvironmentID"), "environment2");
    EXPECT_EQ(Decor::Shown(), "environment2");
}

TEST(Decor, APackThatTheBalanceCannotCoverIsNotGranted) {
    // Tickets are checked like cash and gems: a shortfall would take nothing and grant the pack all the same.
    for (const auto& [cell, item] : {std::pair{"pack2", "environment1"}, std::pair{"pack4", "environment3"}}) {
        SCOPED_TRACE(cell);
        // 2,000 cash is 500 short of pack2. Pack4 is priced in tickets, and 11 do not cover it.
        Decor play{{.cash = 2'000, .tickets = 11}};
        play.Open();
        play.Choose(cell);
        play.Tap("environment/buy");
        play.Wait(1);
        EXPECT_FALSE(Economy::HasItemInInventory(item));
        EXPECT_EQ(play.Cash(), 2'000);
        EXPECT_EQ(play.Tickets(), 11);
        // A refused purchase leaves the window open, whereas a paid one closes it.
        EXPECT_TRUE(WindowController::IsDialogShowing(WindowType::CustomPopup));
        EXPECT_EQ(Decor::Shown(), "");
    }
}

TEST(Decor, APressOnAWindowThatIsClosingChargesNothingMore) {
    Decor play{{.cash = 6'000}};
    play.Open();
    play.Choose("pack2");
    // Called directly and not tapped, so all three calls arrive before another frame has run. The
    // cash would cover two purchases: 3,500 left means one charge, 1,000 would mean two.
    Decor::Window()->BuyEnvironmentBtnClick();
    Decor::Window()->BuyEnvironmentBtnClick();
    Decor::Window()->ChangeEnvironment();
    play.Wait(1);
    EXPECT_EQ(play.Cash(), 3'500);
}

TEST(Decor, AMonkeyInTheWindowPaysOnceForEachPackThatItGets) {
    int bought = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        Decor play{{.cash = 3'000, .gems = 40, .tickets = 12, .runtime = {.seed = seed}}};
        // Empties the records first, so the payments compared below are those of the monkey alone.
        AnalyticsRecords::Take();
        MainPanel::ActiveMapBtns()(false); // The map would take the monkey out of the office.
        Monkey monkey(play);
        // It shuts the window soon, so it is brought back for each round.
        for (int round = 0; round < 8; ++round) {
            // Opens the window only when no dialog is up, so a round goes on with whatever the
            // last one left open.
            if (!WindowController::IsDialogShowing()) WindowHelper::ShowCustomPopup(WindowShowType::REPLACE_CURRENT);
            play.Wait(0.4);
            monkey.PlayFor(2);
        }
        play.Wait(1);
        std::map<std::string, int> owed;
        for (const EnvironmentPack& pack : Simulation::GetModel<Office1Model>().customManager->environmentSO->list) {
            if (!Economy::HasItemInInventory(pack.Item()->Id)) continue;
            ++bought;
            // A free pack counts as bought but owes nothing. It has to be skipped, as adding 0
            // would still create an entry in `owed` and make the two maps differ.
            if (pack.purchaseData.price == 0) continue;
            const auto currency = CurrencyOf(pack.purchaseData.Type);
            owed[Balance::GetCurrencyDefinition(*currency).Id] += int(pack.purchaseData.price);
        }
        // Equal maps rule out both a pack granted without payment and a payment made twice or for
        // nothing.
        EXPECT_EQ(PaidUnder("Sink", "Purchase environment"), owed);
    }
    // Without this the test would also pass if no seed ever bought anything, since both maps would
    // be empty.
    EXPECT_GT(bought, 0) << "the monkey never bought a pack";
}

TEST(Decor, FeverShowsTheLastPackAndItsEndRestoresTheChosenOne) {
    Decor play{{.owned = {"environment0.5"}, .store = {{"CurrentEnvironmentID", "environment0.5"}}}};
    EXPECT_EQ(Decor::Shown(), "environment0.5");
    Simulation::Schedule<ActiveFeverModeEvent>();
    play.Wait(0.1);
    // The player does not own this pack: fever only shows it, and the stored choice must come back
    // afterwards.
    EXPECT_EQ(Decor::Shown(), "environment3");
    Simulation::Schedule<DeactiveFeverModeEvent>();
    play.Wait(0.1);
    EXPECT_EQ(Decor::Shown(), "environment0.5");
}

TEST(Decor, TheIntroductionLeadsToTheFreePackAndLetsGoOfWhatItHeldWhenItsMissionEnds) {
    Decor play{{.mission = "GetEnvironment"}};
    EXPECT_TRUE(CurrentOffice()._DontShowInterstatial);
    play.Tap("decorOnBoard/card/open");
    play.Wait(0.6);
    ASSERT_TRUE(WindowController::IsDialogShowing(WindowType::CustomPopup));
    EXPECT_TRUE(play.Find("pack1/tutPoint/spot/hand").IsActiveInHierarchy());
    // The other packs are locked, so the free one is the only pack that can be chosen.
    for (const char* held : {"pack2", "pack3", "pack4"}) EXPECT_FALSE(play.Find(held).Get<Button>().interactable);
    // The back key must not close the window here, or the player could leave the introduction
    // halfway.
    play.Back();
    play.Wait(0.5);
    EXPECT_TRUE(WindowController::IsDialogShowing(WindowType::CustomPopup));
    play.Choose("pack1");
    // Choosing the pack moves the hand from the cell to the buy button, and the cell itself is
    // locked from then on.
    EXPECT_TRUE(play.Find("environment/buy/spot/hand").IsActiveInHierarchy());
    EXPECT_FALSE(play.Find("pack1").Get<Button>().interactable);
    play.Tap("environment/buy");
    play.Wait(1);
    EXPECT_TRUE(MissionCreator::Instance()->IsDone(MissionID::GetEnvironment));
    EXPECT_TRUE(Economy::HasItemInInventory("environment0.5"));
    EXPECT_EQ(Decor::Shown(), "environment0.5");
    // This was true at the start of the test, so the end of the mission has to clear it.
    EXPECT_FALSE(CurrentOffice()._DontShowInterstatial);
    EXPECT_FALSE(Simulation::GetModel<Office1Model>()._IsTutorialEnvironment);
    EXPECT_FALSE(play.Find("decorOnBoard").IsActiveInHierarchy());
    // After a restart the finished mission must stay finished, and the button must show without
    // the introduction.
    play.Restart();
    play.Wait(0.5);
    EXPECT_TRUE(play.Find("buttons/more/custom").IsActiveInHierarchy());
    EXPECT_NE(MissionCreator::Instance()->GetCurrentMission()->ID, MissionID::GetEnvironment);
}

// The first block has its own scope, so that game is shut down before the next one starts.
TEST(Decor, ItsFloorRingOpensTheWindowAfterItsMissionAndNotDuringFever) {
    {
        Decor play{{.mission = "ShopBtnShowing"}};
        EXPECT_FALSE(play.Find("decorZone").IsActiveInHierarchy()) << "before its mission";
    }
    for (const bool fever : {false, true}) {
        SCOPED_TRACE(fever);
        Decor play{{}};
        // Sets the flag alone and schedules no event, so the ring's own check is tested apart from
        // everything else that fever changes.
        CurrentOffice().boosterController->_IsActiveFeverMode = fever;
        play.StandIn("decorZone");
        EXPECT_EQ(WindowController::IsDialogShowing(WindowType::CustomPopup), !fever);
    }
    Decor play{{.mission = "FreeFeverMode"}};
    // The ring must also be there when a game starts with its mission long done, not only at the
    // moment when the mission ends.
    play.Restart();
    play.Wait(0.5);
    EXPECT_TRUE(play.Find("decorZone").IsActiveInHierarchy());
}

TEST(Decor, TheStandTakesTheDecorsColourAndPieceAndFeversLook) {
    struct Look {
        const char* decor;
        int material; ///< -1 for the default.
        const char* piece;
    };
    const Look looks[] = {{"", -1, "plain"},
                          {"environment0.5", 0, "plain"},
                          {"environment1", 1, "piece1"},
                          {"environment2", 2, "piece2"},
                          {"environment3", -1, "piece3"}};
    for (const Look& look : looks) {
        SCOPED_TRACE(look.decor);
        Decor play{{.store = {{"CurrentEnvironmentID", std::string(look.decor)}}}};
        const LevelUpMaterial& colours = play.Find("decorStand").Get<LevelUpMaterial>();
        const auto material = colours.mesh->GetMaterial();
        // The negative case is split off first: -1 turned into a size_t would be a huge index.
        EXPECT_EQ(material,
                  look.material < 0 ? colours.defaultMaterial : colours.levelMaterials[size_t(look.material)]);
        const LevelUpObjectInRoom& pieces = play.Find("decorStand").Get<LevelUpObjectInRoom>();
        EXPECT_EQ(pieces.currentObject->name, look.piece);
        for (const char* piece : {"plain", "piece1", "piece2", "piece3"}) {
            // Compares all four pieces, so exactly one is visible and the others are hidden.
            EXPECT_EQ(play.Find(std::string("decorStand/stand/top/") + piece).IsActiveInHierarchy(),
                      std::string_view(piece) == look.piece);
        }
        Simulation::Schedule<ActiveFeverModeEvent>();
        play.Wait(0.1);
        // Fever's look is a mix of its own: the colour that goes with environment2 and the piece
        // that goes with environment3. So even environment3, whose own colour is the default,
        // changes and has to change back.
        EXPECT_EQ(colours.mesh->GetMaterial(), colours.levelMaterials[2]);
        EXPECT_EQ(pieces.currentObject->name, "piece3");
        Simulation::Schedule<DeactiveFeverModeEvent>();
        play.Wait(0.1);
        EXPECT_EQ(colours.mesh->GetMaterial(), material);
        EXPECT_EQ(pieces.currentObject->name, look.piece);
    }
}

TEST(Decor, TheStandTicksOnceForEachTurn) {
    Decor play{{}};
    play.WalkTo(play.Find("decorStand").Position() + Vec3(0, 0, 2));
    // Clears the sounds played so far, so only those of the next 24 seconds are counted.
    Audio::TakeLog();
    play.Wait(24);
    // Three ticks in 24 seconds, so about 8 seconds to a turn. A tick at each frame would give a
    // far larger count.
    EXPECT_EQ(std::ranges::count(Audio::TakeLog(), "wheel_tick"), 3);
}

} // namespace
} // namespace Quillmont
