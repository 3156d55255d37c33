/*
 * Runs the game in an office through Play and checks what an office records, reports and restores.
 * Tests seed the store or the saved files, schedule messages or call Balance, and let frames pass
 * so that the effects arrive. Several then kill and restart the game, so that what they read can
 * come only from what was saved. Others load an empty scene to see what outlives the office. The
 * last test needs no office and runs a CountDown on a plain component.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Ui.h"
#include "game/hud/RevenueItemView.h"
#include "game/kernel/Balance.h"
#include "game/kernel/CountDown.h"
#include "game/kernel/DataManager.h"
#include "game/kernel/OfficeManager.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/Revenue.h"
#include "game/kernel/messages/MoneyMessages.h"
#include "game/kernel/messages/OfficeMessages.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/kernel/messages/UnlockMessages.h"
#include "game/office/GameController.h"
#include "game/player/PlayerMovementController.h"
#include "game/upgrades/UpgradeSystem.h"
#include "packages/economy/Configuration.h"
#include "packages/economy/Economy.h"
#include "support/Play.h"
#include "support/Reports.h"

namespace Quillmont {
namespace {

using testing::ElementsAre;

TEST(Office, StartingItRecordsItAndUnlockingAddsTheNext) {
    Play play{{.files = {{"Data", R"({"lastPlayedOfficeIndex":3})"}, {"GameplayData", R"({"EachPaperIncome":9})"}}}};
    play.Frames(2);
    const OfficeManager& offices = OfficeManager::Load();
    // The saved file said 3; starting in Office1 overwrites it.
    EXPECT_EQ(DataManager::Record().lastPlayedOfficeIndex, 1);
    EXPECT_EQ(CurrentOffice().normalCurrency.Amount, 9);
    // Twice the stored income of 9 for each paper.
    EXPECT_EQ(CurrentOffice().xIncomeCurrency.Amount, 18);
    EXPECT_TRUE(PlayerprefManager::IsOpenOffice(OfficeName::Office1));
    EXPECT_TRUE(offices.IsNextOffice(OfficeName::Office2));
    EXPECT_FALSE(offices.IsNextOffice(OfficeName::Office3));

    Simulation::Schedule<UnlockNextOffice>();
    play.Frames();
    play.KillAndRestart();
    EXPECT_TRUE(OfficeManager::Load().IsNextOffice(OfficeName::Office3));
    EXPECT_EQ(DataManager::GetOfficeInt(2, OfficeDataName::HelperHireLevel), 2);
}

TEST(Office, LeavingItKeepsItsRecordAndPendingMessages) {
    Play play;
    Scenes::Register("elsewhere", [](Object&) {});
    Simulation::Schedule<OpenNextOffice>(0.5f);
    Scenes::Load("elsewhere");
    // The message falls due at 0.5 seconds, but no office is there to deliver it. It stays
    // pending, and its key appears in the store once Office1 is loaded again.
    play.Wait(1);
    EXPECT_FALSE(GameController::Instance());
    EXPECT_FALSE(CurrentOffice().revenue);
    EXPECT_EQ(CurrentOffice().officeInitData->officeName, OfficeName::Office1);
    EXPECT_FALSE(Store::Has("OpenNextOffice"));

    Scenes::Load("Office1");
    play.Frames();
    EXPECT_EQ(Store::GetInt("OpenNextOffice"), 1);
}

TEST(Office, EveryKindOfProgressSurvivesAKill) {
    Play play{{.cash = 130}};
    play.StandIn("zones/printer_100");
    CurrentOffice().upgradeSystem->Buy(OfficeDataName::ManagerCapacityLevel, UpgradeSystem::Payment::Ad);
    PlayerprefManager::SetRate(4);
    play.Frames();
    play.KillAndRestart();
    // The printer took 100 of the 130, and the upgrade paid for by an ad took nothing.
    EXPECT_EQ(play.Cash(), 30);
    EXPECT_TRUE(Economy::HasItemInInventory("printer_100"));
    EXPECT_EQ(DataManager::GetOfficeInt(1, OfficeDataName::ManagerCapacityLevel), 2);
    EXPECT_EQ(PlayerprefManager::GetRate(), 4);
}

TEST(Office, SwitchesTheLogOffButAskingForItWins) {
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        Play play{{.runtime = {.log = asked}}};
        play.Frames(2);
        // The switch reads off in both rounds, yet the lines are still written when the log was
        // asked for.
        EXPECT_FALSE(Log::SwitchedOn());
        // Capture begins after the office has started, so output from starting up is not compared.
        testing::internal::CaptureStderr();
        Log::Info("a note");
        Log::Problem("a fault");
        const std::string written = testing::internal::GetCapturedStderr();
        EXPECT_EQ(written, asked ? "info: a note\nproblem: a fault\n" : "");
    }
}

TEST(Office, ASpawnHandsOverControlAfterAFifthOfASecond) {
    Play play;
    play.Wait(1);
    // Control is taken away first, so that finding it on later can be credited to the spawn. The
    // checks at 0.15 and 0.25 seconds bracket the fifth of a second.
    Simulation::Schedule<DisablePlayerInput>();
    Simulation::Schedule<PlayerSpawn>();
    play.Wait(0.15);
    EXPECT_FALSE(CurrentOffice().player->canControllByUser);
    play.Wait(0.1);
    EXPECT_TRUE(CurrentOffice().player->canControllByUser);
}

TEST(Office, InputMessagesDoNothingOnceThePlayerIsGone) {
    Play play;
    Scenes::Register("elsewhere", [](Object&) {});
    Scenes::Load("elsewhere");
    Simulation::Schedule<EnablePlayerInput>();
    Simulation::Schedule<DisablePlayerInput>();
    // Frames outside an office leave messages pending, so the tick is made by hand. Both messages
    // then run with no player to act on.
    EXPECT_NO_THROW(Simulation::Tick());
}

TEST(Office, AnUnlockedItemPopsUpUnderConfetti) {
    Play play;
    Object& item = Scenes::Root().AddChild("item").SetLocalScale(2).Hide();
    int ended = 0;
    EndOfUnlockedAnimationEvent::OnExecute().Add(item, [&] { ++ended; });
    // Schedule returns the queued message itself, and its fields can be filled in until the next
    // frame delivers it.
    auto& message = Simulation::Schedule<UnlockNewItem>();
    message.itemUnlocked = item;
    message.item = Configuration::Load().GetPlayerInventoryItem("printer_100");
    message.hasUnlockAnimation = true;
    Reports reports;

    play.Frames(2);
    EXPECT_TRUE(item.IsActive());
    // The item is shown small and grows back to its own scale of 2, not to 1.
    EXPECT_LT(item.LocalScale().x, 0.5f);
    EXPECT_TRUE(Scenes::Root().FindChild("ConfettiParticle"));
    EXPECT_THAT(reports.spent, ElementsAre("printer_100 moneycurrency 100"));
    play.Wait(2.1);
    EXPECT_EQ(item.LocalScale(), Vec3(2));
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(Scenes::Root().FindChild("ConfettiParticle"));
}

TEST(Office, RevenueCountsCashUpToTheLargestIntegerAndGemsByTheGrant) {
    // The store starts 647 below the largest int. Adding 250 gives 2147483250, and 1000 more would
    // overflow, so the total stops at 2147483647.
    Play play{{.store = {{"TotalRevenue", 2147483000}}}};
    std::vector<int> updates;
    RevenueUpdated::OnExecute().Add(Scenes::Root(), [&](const RevenueUpdated& e) { updates.push_back(e.addRevenue); });
    Balance::IncreamentCash(250, "test");
    Balance::IncreamentGem(40, "test");
    Balance::IncreamentSkipIt(3, "test");
    play.Frames();
    EXPECT_EQ(Revenue::GetTotalRevenue(), 2147483250);
    // Forty gems came in one grant and count as 1.
    EXPECT_EQ(Revenue::GetGemTotalRevenue(), 1);

    Balance::IncreamentCash(1000, "test");
    play.Frames();
    EXPECT_EQ(Revenue::GetTotalRevenue(), 2147483647);
    // Listeners hear the full 1000, although only 397 of it fitted into the total. Gems and skips
    // send no update.
    EXPECT_THAT(updates, ElementsAre(250, 1000));
}

TEST(Office, ALabelFollowsItsCurrencyAndRecoversFromOverlappingFlashes) {
    Play play;
    Object& label = Instantiate({"label", [](Object& root) {
                                     AddScreenCanvas(root, 0);
                                     auto& view = root.Add<RevenueItemView>();
                                     view.type = RevenueType::gemcurrency;
                                     view.currentTxt = AddText(root, "gems", Place::TopLeft(0, 0, 99, 30), "", {});
                                 }});
    auto& view = label.Get<RevenueItemView>();
    Balance::IncreamentGem(1000, "test");
    Balance::IncreamentGem(500, "test");
    Balance::IncreamentCash(7, "test");
    play.Wait(0.1);
    // Comes 0.1 seconds after the balance changed, so this flash may start while the label is
    // still moving. Colour and scale must return to their resting values, not to those it was
    // caught in.
    view.NotEnoughResource();
    EXPECT_EQ(view.currentTxt->GetText(), "1.50K");
    EXPECT_EQ(view.currentTxt->color.g, 0);
    play.Wait(1);
    EXPECT_EQ(view.currentTxt->color.g, 1);
    EXPECT_EQ(view.currentTxt->Self().LocalScale(), kOne);
}

TEST(Office, OnlyASpendThatWasPaidIsReported) {
    Play play{{.gems = 5}};
    Reports reports;
    // Six from a balance of five is refused and leaves no report; spending exactly five is
    // allowed.
    EXPECT_FALSE(Balance::DecreamentGem(6, "crown"));
    EXPECT_TRUE(Balance::DecreamentGem(5, "hat"));
    EXPECT_THAT(reports.spent, ElementsAre("hat gemcurrency 5"));
}

// Saved games are read back by these exact keys, so a changed spelling would lose a player's
// progress.
TEST(Office, ComposedProgressKeysKeepTheirStoredSpelling) {
    Play play;
    PlayerprefManager::SetQuestXpCount(5, 0);
    PlayerprefManager::SetQuestXpCount(5, 2);
    // Adds to the count already there: 5 + 1 = 6 under the key for quest 2, while quest 0 has a
    // key without a suffix.
    PlayerprefManager::SetQuestXpCount(1, 2);
    PlayerprefManager::SetOfficePassedTime(7, 0);
    PlayerprefManager::SetShelfAreaLevel(BookTypeOffice1::MagicBook, 3);
    PlayerprefManager::SetVendingIndex(1);
    CurrentOffice().officeInitData = OfficeManager::Load().GetOffice(OfficeName::Office2);
    // The first office uses the bare key and Office2 a suffixed one, so the 1 stored before is not
    // overwritten.
    PlayerprefManager::SetVendingIndex(2);
    const std::pair<const char*, int> expected[] = {{"QuestXpAmount", 5},     {"QuestXpAmount_2", 6},
                                                    {"PassedTimeOffice1", 7}, {"MagicBookShelfArea", 3},
                                                    {"vendingIndex", 1},      {"vendingIndex_Office2", 2}};
    for (const auto& [key, value] : expected) EXPECT_EQ(Store::GetInt(key), value) << key;
}

TEST(Office, TheStoredThemeTintsTheWalls) {
    for (const auto& [variant, tint] : {std::pair{4, "#FFD9D0"}, {5, "#FFFFFF"}}) {
        Play play{{.store = {{"NewYorkTheme", variant}}}};
        play.Frames();
        EXPECT_EQ(Scenes::Root().FindDescendant("tall_wall")->Get<MeshRenderer>().Tint(), Color::Parse(tint));
    }
}

TEST(CountDown, SubtractsAtOnceAndEndsAFrameAfterRunningOut) {
    TestRuntime runtime;
    Component& host = runtime.Spawn([](Object&) {}).Add<Component>();
    runtime.Frames();
    std::string calls;
    const auto start = [&](float seconds) {
        // The returned object is dropped at once in the first two calls; the countdown goes on
        // without it.
        return CountDown(
            host, [&](float) { calls += 'u'; }, [&] { calls += 'E'; }, seconds);
    };
    start(0);
    start(0.03f);
    // Zero seconds end at once without an update. For 0.03 the first update comes straight away.
    EXPECT_EQ(calls, "Eu");
    runtime.Frames(2);
    start(1).StopCountDown();
    runtime.Wait(2);
    // At 60 frames a second, 0.03 still has time left after the first step and runs out on the
    // second, and the end follows a frame later. The last u is the immediate update of the stopped
    // countdown, which adds nothing more in two seconds.
    EXPECT_EQ(calls, "EuuEu");
}

} // namespace
} // namespace Quillmont
