/*
 * Plays the tutorials, hints, boss windows and pointing hands inside a running game, mostly on
 * small objects built for one test. An object gets a chain of steps or a single component, the
 * messages that the game would send are scheduled, and a few frames later the step index, the
 * hidden or shown children and the balances are read. The step index is asked of the class, not of
 * a chain, so it carries on to a chain built later in the same play or after a restart. The tests
 * on hands read the screen instead: they take the drawn rectangle of the hand and ask which
 * control lies under its centre.
 */
#include "content/templates/Figure.h"
#include "content/templates/Guides.h"
#include "content/windows/PopupFrame.h"
#include "engine/platform/Display.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiSystem.h"
#include "game/boss/BossPopups.h"
#include "game/boss/BossRoom.h"
#include "game/kernel/Balance.h"
#include "game/kernel/Revenue.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/MoneyMessages.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/kernel/messages/StationMessages.h"
#include "game/missions/MissionCreator.h"
#include "game/missions/MissionMarks.h"
#include "game/missions/OnBoardPanels.h"
#include "game/repair/Breakage.h"
#include "game/stations/PaperToMoneyTable.h"
#include "game/travel/PoliceMan.h"
#include "game/tutorial/TutorialActions.h"
#include "game/tutorial/TutorialManager.h"
#include "game/upgrades/StationUpgradeManagers.h"
#include "game/upgrades/UpgradeSystem.h"
#include "packages/ads/AdsController.h"
#include "packages/economy/Configuration.h"
#include "packages/economy/Economy.h"
#include "support/Heard.h"
#include "support/Ink.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

// The template is named "trial" for every object, so `play.Find("trial")` reaches what was spawned
// last only while there is one of them. `build` runs on the new object before the caller gets the
// reference, so a test sees it complete.
Object& Spawn(std::function<void(Object&)> build) {
    return Instantiate({"trial", std::move(build)});
}

/// Each step points at a place of its own, and reveals the child that is named after it.
TutorialCreator& AddChain(Object& root, const std::vector<std::string>& ids) {
    auto& chain = root.Add<TutorialCreator>();
    // The views are shared slots, not one for each step: as many are filled as `tutList` holds,
    // however many ids follow. They start hidden, so a view that is seen was shown by the chain.
    for (Ref<Tutorial>& view : chain.tutList) {
        view = root.AddChild("view").Hide().Add<Tutorial>();
        AddPointer(*view);
    }
    for (const std::string& id : ids) {
        TutorialModel& step = *chain.tutorialModels.emplace_back(std::make_shared<TutorialModel>());
        step.Id = id;
        // The size already counts the step just added, so the first point lies 1 ahead of the
        // root, the second 2, and so on. No two steps share a place, and none sits on the root
        // itself.
        step.tutorialPoint = root.AddChild("point", kForward * float(chain.tutorialModels.size()));
        // The child bears the step's id, so `FindChild(id)` tells whether that step has revealed
        // what it should.
        step.ShowAfterThisTutorial.emplace_back(root.AddChild(id));
    }
    return chain;
}

// Sends a message with its fields left at their defaults and runs five frames for the listeners to
// act. A test that has to fill a field, such as the desk, schedules the message by itself.
template <class T>
void Send(Play& play) {
    Simulation::Schedule<T>();
    play.Frames(5);
}

// Four steps, with "short" at index 1. The index is followed from 0 over 2 to 4, with a restart in
// the middle, to show that progress outlives the scene.
TEST(Tutorial, StepsPassOnTheirMessageSkipShortOnesAndResumeAfterARestart) {
    // Kept as a function because the restart drops the spawned object: the very same chain has to
    // be built again for the saved index to mean the same steps.
    const auto build = [](Object& root) {
        TutorialCreator& chain = AddChain(root, {"collect_paper", "short", "collect_money", "collect_gem"});
        chain.tutorialModels[1]->isShortTut = true;
        root.Add<TutorialManager>().tutorial = chain;
    };
    Play play;
    play.Wait(1);
    Spawn(build);
    play.Frames(5);
    // The money message belongs to step 2, not to the paper step that is showing, so it must leave
    // the index at 0.
    Send<CollectMoneyEvent>(play);
    EXPECT_EQ(TutorialCreator::StepIndex(), 0);
    // One message moves the index by two: the paper step passes, and the short step after it is
    // skipped without a message of its own.
    Send<PrinterInteraction>(play);
    EXPECT_EQ(TutorialCreator::StepIndex(), 2);

    play.Restart();
    const Object& root = Spawn(build);
    play.Frames(5);
    EXPECT_TRUE(root.Get<TutorialCreator>().IsShowing("collect_money"));
    // "short" was passed before the restart, so its child must be revealed again by the new chain,
    // while the child of the last step must stay hidden.
    EXPECT_TRUE(root.FindChild("short")->IsActive());
    EXPECT_FALSE(root.FindChild("collect_gem")->IsActive());
    EXPECT_TRUE(play.Find("guideLine").IsActive());
    Send<CollectMoneyEvent>(play);
    Send<CollectGemEvent>(play);
    // The first gem message passes step 3 and brings the index to 4, the number of steps. This
    // second one finds no step left and must not push the index further.
    Send<CollectGemEvent>(play);
    EXPECT_EQ(TutorialCreator::StepIndex(), 4);
    EXPECT_FALSE(play.Find("guideLine").IsActive());
}

TEST(Tutorial, AChainMakesOneViewAtEachStepsPoint) {
    Play play;
    const Object& root = Spawn([](Object& object) { AddChain(object, {"first", "second"}); });
    const auto& steps = root.Get<TutorialCreator>().tutorialModels;
    // A step may have no point; its view then stays at the origin, which the first position check
    // below expects. The second step keeps its point, so both cases are covered by one chain.
    steps[0]->tutorialPoint = nullptr;
    TutorialChain chain{.tutorialTemplate = {"view", [](Object& view) { AddPointer(view.Add<Tutorial>()); }}};
    chain.Fill(steps);
    EXPECT_EQ(chain.Current(0)->Self().Position(), kZero);
    EXPECT_EQ(chain.Current(1)->Self().Position(), steps[1]->tutorialPoint->Position());
    EXPECT_EQ(chain.Current(1)->GetModel(), steps[1]);
}

// Runs the four repair actions in a row on one chain, and then checks what a controller does when
// there is nothing left to show.
TEST(Tutorial, TheRepairWalkthroughFollowsOneItemAndThenOnlyStartsTheBreaking) {
    Play play{{.owned = {"desk1"}}};
    play.Wait(1);
    const Ref<Table> desk = Scenes::Find<PaperToMoneyTable>();
    Spawn([](Object& root) {
        TutorialCreator& chain = AddChain(root, {"pick", "take", "pickUp", "put"});
        auto& pick = root.Add<PickFanTutorial>();
        pick.tutorialCreator = chain;
        TutorialAction* actions[] = {&pick, &root.Add<TakeFanToRepairStationTutorial>(),
                                     &root.Add<PickupFixedFanTutorial>(), &root.Add<PutFixedFanOnTableTutorial>()};
        // Pairs actions and steps by their order, so the array must follow the ids given to
        // `AddChain`: index 0 ties "pick" to the pick action, index 3 ties "put" to the last one.
        for (size_t index = 0; TutorialAction * action : actions) {
            action->tutorialID = chain.tutorialModels[index++]->Id;
            // An action only reports; hiding its step and moving on are the chain's work. Without
            // these two listeners the messages below would leave the index at 0.
            action->OnTaskComplete.Add(chain, &TutorialCreator::HideTutorial);
            action->OnLoadNextTutorial.Add(chain, &TutorialCreator::ShowNextTutorialIfHas);
        }
    });
    const auto& chain = play.Find("trial").Get<TutorialCreator>();
    // The message names the desk, and the first step's point must move to that desk's place on the
    // floor. Until then it stands where `AddChain` put it.
    Simulation::Schedule<TableIItemBreak>().table = desk;
    play.Frames(5);
    EXPECT_EQ(chain.tutorialModels[0]->tutorialPoint->Position(), Flat(desk->Self().Position()));

    // `Send` leaves the table empty, so this pickup is not from the desk that broke and must not
    // pass the step. The same message with the desk filled in does.
    Send<PickBrokenObjectInteraction>(play);
    EXPECT_TRUE(chain.IsShowing("pick")) << "that was another desk";
    Simulation::Schedule<PickBrokenObjectInteraction>().table = desk;
    play.Frames(5);
    Send<TakeBrokenObjectToRepairInteraction>(play);
    EXPECT_TRUE(chain.IsShowing("take")) << "the repair is still to come";
    // The step "take" ends with the first repair, not with handing the item in. The two messages
    // after it pass "pickUp" and "put", which makes four.
    Send<FirstRepairInteraction>(play);
    Send<PickupFixedObjectInteraction>(play);
    Send<PutFixedObjecOnTableInteraction>(play);
    EXPECT_EQ(TutorialCreator::StepIndex(), 4);

    // The listener has to exist before the controller is spawned, since the message comes in its
    // first frames. The new chain has no steps, so the controller goes straight to starting the
    // breaking, and does so once.
    Heard<StartItemBreaking> breaking;
    Spawn([](Object& root) { root.Add<TutorialController>().tutorialCreator = AddChain(root, {}); });
    play.Frames(3);
    EXPECT_EQ(breaking.messages.size(), 1u);
}

TEST(Tutorial, DeskItemsStartToBreakWithTheThirdDeskAndAtEveryStartAfter) {
    Play play{{.cash = 100000}};
    {
        // This listener lives in a block of its own so that it is gone before the restart. The one
        // declared later then counts only what the new start sends.
        Heard<StartItemBreaking> breaking;
        play.Wait(1);
        play.StandIn("zones/desk2", 6);
        // The second desk must not start it, which shows that the third desk is the trigger and
        // not just any purchase.
        EXPECT_EQ(breaking.messages.size(), 0u);
        play.StandIn("zones/desk3", 6);
        EXPECT_EQ(breaking.messages.size(), 1u);
    }
    play.Restart();
    Heard<StartItemBreaking> breaking;
    // No desk is bought after the restart. One message within the first second shows that owning
    // the third desk is enough.
    play.Wait(1);
    EXPECT_EQ(breaking.messages.size(), 1u);
}

TEST(LongTutorial, MonitorsReallyBreakOnceTheThirdDeskIsBoughtAlsoAfterARestart) {
    Play play{{.cash = 100000, .owned = {"printer_100", "desk1", "desk2"}, .mission = "UnlockDesk3"}};
    // Makes a break certain at the end of a work round and reports whether one comes in the given
    // time. The chance is set on every call, so the office loaded by the restart gets it as well.
    const auto breaksWithin = [&](double seconds) {
        CurrentOffice().upgradeSystem->monitordata.breackChance = 1;
        AdsController::RemoveAds(true);
        return play.RunUntil(
            [] {
                return std::ranges::any_of(Scenes::FindAll<TableObjectController>(),
                                           [](const auto& desk) { return desk->TableHasBrokenObject(); });
            },
            seconds);
    };
    play.Wait(1);
    // A monitor needs a round of work before it can break, so the limit is one round and 10 s to
    // spare.
    const double round = CurrentOffice().upgradeSystem->monitordata.workTime;
    play.StandIn("zones/desk3", 6);
    EXPECT_TRUE(breaksWithin(round + 10));
    play.Restart();
    // Right after the restart no desk may hold a broken object. Otherwise the last check could
    // pass on one left from before, and would not prove a new break.
    EXPECT_FALSE(breaksWithin(1));
    EXPECT_TRUE(breaksWithin(round + 10));
}

// Two actions write to one string in the order in which they report, so the text shows which
// events came, how often, and that completion precedes the call for the next step.
TEST(Tutorial, AnUnlockStepWhoseItemIsOwnedCompletesAtItsStartAndAHandInCompletesAtAnyTime) {
    Play play{{.owned = {"desk1"}}};
    play.Wait(1);
    std::string told;
    const Object& root = Spawn([&](Object& object) {
        object.Add<TutorialController>().tutorialCreator = AddChain(object, {"unlock"});
        auto& unlock = object.Add<UnlockMagazineToMoneyTableTutorial>();
        unlock.tutorialID = "unlock";
        // The two items differ on purpose. "desk1" is owned, so the action completes at its start;
        // "desk2" is not, so the blocker that depends on it has to stay.
        unlock.itemToUnlock = Configuration::Load().GetPlayerInventoryItem("desk1");
        unlock.itemToRemoveUnlockZone = Configuration::Load().GetPlayerInventoryItem("desk2");
        unlock.unlockzoneObject = object.AddChild("blocker");
        // The actions have different types, so the array names their common base; a plain braced
        // list could not settle on one element type.
        for (TutorialAction* action :
             std::array<TutorialAction*, 2>{&unlock, &object.Add<TakeFixedFanOnTableTutorial>()}) {
            action->OnTaskComplete.Add(object, [&] { told += "complete "; });
            action->OnLoadNextTutorial.Add(object, [&] { told += "next "; });
        }
    });
    play.Frames(10);
    // Reads the text and empties it in one go. A single pair of words also proves that the hand-in
    // action has kept silent so far.
    EXPECT_EQ(std::exchange(told, ""), "complete next ");
    EXPECT_TRUE(root.FindChild("blocker")->IsActive()) << "the second item is not owned";
    EXPECT_EQ(TutorialCreator::StepIndex(), 0) << "an action hides its step, and does not pass it";
    // Neither message meets a step that waits for it, yet each must yield a full pair, so two
    // messages give four words.
    for (int item = 0; item < 2; ++item) Send<TakeBrokenObjectToRepairInteraction>(play);
    EXPECT_EQ(told, "complete next complete next ");
}

// The guard's word lasts 3 s; while his tutorial is not done he shows its step 2 s in, and asks again 2 s later.
TEST(Tutorial, TheGuardRemindsOfAnUnfinishedTutorialAndThenFallsSilent) {
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        Play play;
        // The value 2 under the chain's own id marks the tutorial as complete. It has to be stored
        // before the object is spawned, because the chain reads its state from there.
        if (complete) Store::SetInt("guardTutorial", 2);
        Object& root = Spawn([](Object& object) {
            TutorialCreator& chain = AddChain(object, {"first", "second"});
            chain.tutorialID = "guardTutorial";
            auto& guard = object.Add<PoliceMan>();
            guard.animator = AddFigure(object, "guard", "waver");
            guard.dialog = object.AddChild("word").Hide();
            guard.remindStorageTutorial = chain;
        });
        play.Frames(2);
        root.Get<PoliceMan>().Playanimation();
        const auto& chain = root.Get<TutorialCreator>();
        // At about 2.2 s the guard has made his first check, while his word of 3 s still stands in
        // both runs.
        play.Wait(PoliceMan::kReminderSeconds + 0.2);
        EXPECT_EQ(chain.IsShowing("first"), !complete);
        EXPECT_TRUE(root.FindChild("word")->IsActive());
        // At about 4.2 s the first word is over. It stands only in the run with the unfinished
        // tutorial, where the second reminder at 4 s has started it anew; that one ends at 7 s,
        // before the last check at about 7.2 s.
        play.Wait(PoliceMan::kReminderSeconds);
        EXPECT_EQ(chain.IsShowing("first"), !complete) << "the step is still to be done";
        EXPECT_EQ(root.FindChild("word")->IsActive(), !complete);
        play.Wait(PoliceMan::kWordSeconds);
        EXPECT_FALSE(root.FindChild("word")->IsActive());
        EXPECT_EQ(TutorialCreator::StepIndex(), 0) << "reminding passes no step";
    }
}

// The gate is 50 and each payment is 25. After the first the revenue is 25 and the step must wait;
// after the second it is exactly 50, which is enough.
TEST(Tutorial, AGatedStepWaitsForRevenueAndACompleteTutorialIsHidden) {
    Play play{{.store = {{"begun", 1}, {"complete", 2}}}};
    play.Wait(1);
    // Builds the same gated chain under different keys, so the two objects differ only in the
    // stored state: 1 for begun, 2 for complete.
    const auto spawn = [](const char* key) -> Object& {
        return Spawn([key](Object& root) {
            TutorialCreator& chain = AddChain(root, {"gated"});
            chain.tutorialID = key;
            chain.tutorialModels[0]->totalRevenue = 50;
            root.Add<TutorialCheck>();
            root.Add<TutorialManager>().tutorial = chain;
        });
    };
    const Object& complete = spawn("complete");
    const Object& begun = spawn("begun");
    // The loop value is the expected answer after each payment: not yet after the first, due after
    // the second.
    for (const bool due : {false, true}) {
        Simulation::Schedule<TokenGetEvent>().currency =
            Economy::CreateCurrencyInstance(Balance::GetCurrencyDefinition(RevenueType::moneycurrency), 25);
        play.Frames(5);
        EXPECT_EQ(begun.Get<TutorialCreator>().IsShowing("gated"), due);
    }
    EXPECT_FALSE(complete.IsActive());
}

TEST(Tutorial, AMoneyBoxPaysOnceAndCountsAsRevenue) {
    Play play;
    // The second visit spawns a new box with the same `tutorialID`. Cash and revenue must still
    // read 70 and not 140, so the payment is remembered by id and not by the object.
    for (int visit = 0; visit < 2; ++visit) {
        Spawn([](Object& root) {
            AddTrigger(root, Vec3(2));
            auto& box = root.Add<TutorialMoneyBoxContainer>();
            box.tutorialID = "box";
            box.currencyInBox =
                Economy::CreateCurrencyInstance(Balance::GetCurrencyDefinition(RevenueType::moneycurrency), 70);
        });
        play.Wait(0.5);
        EXPECT_EQ(play.Cash(), 70);
        EXPECT_EQ(Revenue::GetTotalRevenue(), 70);
    }
}

// The panel's button ends the mission, but a tap that comes too early must do nothing.
TEST(OnBoardPanels, EndTheirMissionAndHoldBackTheirCloseButton) {
    Play play{{.mission = "UnlockDesk1"}};
    const Object& root = Spawn([](Object& panel) {
        AddScreenCanvas(panel);
        panel.Add<OnBoardUiPopUp>().id = MissionID::UnlockDesk1;
        Image& close = Kit::AddPanel(panel, "gotIt", Place::Sized(100, 100));
        Kit::MakeButton(close).onClick.Add(panel.Get<OnBoardUiPopUp>(), &OnBoardUiPopUp::EndMission);
        panel.Add<CloseOnboardPopUp>().imageClose = close;
    });
    // The same tap is made twice. The first, about 1.2 s after the panel appears, must leave panel
    // and mission as they are; the second, more than a second later, must close the one and end
    // the other.
    for (const bool answers : {false, true}) {
        play.Wait(1.2);
        play.Tap(Vec2{270, 480});
        play.Wait(0.2);
        EXPECT_EQ(root.IsActive(), !answers);
        EXPECT_EQ(MissionCreator::Instance()->IsDone(MissionID::UnlockDesk1), answers);
    }
}

TEST(OnBoardPanels, TheMapsPanelEndsTheMapButtonsMission) {
    Play play;
    std::vector<MissionID> ended;
    Object& root = Spawn([](Object& panel) { panel.Add<MapOnBoardPopUp>(); });
    // Collects the ids in order, so the final comparison fails on a second message or another
    // mission as well as on none.
    EndMissionEvent::OnExecute().Add(root, [&](const EndMissionEvent& end) { ended.push_back(end.ID); });
    root.Get<MapOnBoardPopUp>().EndCommandGameFlow();
    play.Wait(0.2);
    EXPECT_FALSE(root.IsActive());
    EXPECT_EQ(ended, std::vector{MissionID::mapBtnShowing});
}

// Puts the hint 4 ahead of the origin, so that the player has to walk into the trigger and the
// hint can first be seen standing.
template <class Hint>
void BuildFloorHint(Object& root) {
    AddTrigger(root.SetPosition(kForward * 4.0f), Vec3(2));
    root.Add<Hint>();
}

// Both hints stand on the same spot, so one walk removes both. A count of one then shows that they
// do not both announce it.
TEST(Hints, OnTheFloorGoWhenThePlayerWalksInAndOnlyThePointerSaysSo) {
    Play play;
    Heard<EndCommandEvent> announced;
    const Object& cash = Spawn(BuildFloorHint<RemoveCollectCashTutorial>);
    const Object& pointer = Spawn(BuildFloorHint<RemoveTutorialPointer>);
    play.Wait(1);
    EXPECT_TRUE(cash.IsActive() && pointer.IsActive());
    play.WalkTo(cash.Position());
    EXPECT_FALSE(cash.IsActive() || pointer.IsActive());
    EXPECT_EQ(announced.messages.size(), 1u);
}

TEST(Hints, TheHandGoesAtTheFirstTouchWhileNoWindowIsOpen) {
    Play play;
    const Object& hand = Spawn([](Object& root) { root.Add<Hand>(); });
    WindowController::ShowDialogAsync(WindowType::RateusPopup, WindowShowType::OVER_CURRENT);
    play.Wait(1);
    // This touch lands while the window is open and must not remove the hand. The next one, on a
    // free place, must.
    play.Tap("RateusPopup/rate");
    play.Wait(1);
    EXPECT_TRUE(hand.IsActive());
    play.Tap(Vec2{270, 600});
    EXPECT_FALSE(hand.IsActive());
}

TEST(BossReward, TheSmallOnesPayTheirFixedAmountOnceAndSetThePlayerFree) {
    Play play;
    Heard<EnablePlayerInput> freed;
    for (const auto& [name, amount] :
         {std::pair(BossGemRewardPopup::kTemplate, "+5"), {HRBossRewardPopup::kTemplate, "+3500"}}) {
        WindowController::ShowDialog(Instantiate(Templates::Get(name)).Get<GiftPopup>(), WindowShowType::OVER_CURRENT);
        play.Wait(1);
        EXPECT_TRUE(play.Sees(amount));
        // The listener runs through both windows, so the count is taken afresh before each claim.
        // Two quick taps on the button may add only one message.
        const size_t before = freed.messages.size();
        for (int tap = 0; tap < 2; ++tap) play.Tap(fmt::format("{}/claim", name));
        play.Wait(3);
        EXPECT_FALSE(WindowController::IsDialogShowing());
        EXPECT_EQ(freed.messages.size(), before + 1);
    }
    // Each claim was tapped twice, so a second payment would show here as 10 gems or 7000 cash.
    EXPECT_EQ(play.Gems(), 5);
    EXPECT_EQ(play.Cash(), 3500);
}

TEST(BossRoomTimer, CountsDownAndThenOpensItsZone) {
    Play play;
    const auto& timer = Spawn([](Object& root) {
                            AddScreenCanvas(root);
                            auto& countdown = root.Add<BossRoomTimer>();
                            countdown.timerValue = 3;
                            countdown.timerText = AddText(root, "time", Place::Sized(90, 40), "", {});
                            countdown.zoneText = AddText(root, "open", Place::Sized(90, 40), "", {});
                            countdown.zoneColl = AddTrigger(root.AddChild("zone"), kOne);
                            // The zone is switched off before the timer runs, so that finding it
                            // enabled at the end can only be the countdown's doing.
                            countdown.zoneColl->SetEnabled(false);
                        }).Get<BossRoomTimer>();
    // A value of 3 shows as "00:02" at once. Each wait is slightly longer than a second, so the
    // text has surely changed by the next look, and after three of them, 3.15 s in all, the time
    // is up.
    for (const char* shown : {"00:02", "00:01", "00:00"}) {
        EXPECT_EQ(timer.timerText->GetText(), shown);
        EXPECT_FALSE(timer.zoneColl->IsEnabled());
        play.Wait(1.05);
    }
    EXPECT_TRUE(timer.zoneColl->IsEnabled());
    EXPECT_FALSE(timer.timerText->Self().IsActive());
}

/// Where the finger and the palm of the hand's picture are drawn, as parts of its square of 48.
std::array<Area, 2> Fingers(const Area& picture, bool pointsFromTheLeft) {
    const auto part = [&](Area share) {
        if (pointsFromTheLeft) share = {{1 - share.max.x, share.min.y}, {1 - share.min.x, share.max.y}};
        return Area{picture.At(share.min / 48.0f), picture.At(share.max / 48.0f)};
    };
    // The first share is the finger, the second the palm. In a picture 96 wide that is not turned
    // round, the finger covers 30 to 46 from its left edge.
    return {part({{15, 3}, {23, 18}}), part({{6, 18}, {43, 46}})};
}

// The hire row's hand, and the introductions of the leaderboard, the to-do list and the shop on their one button,
// in both languages.
TEST(TutorialHand, TapsItsButtonStaysWhollyOnScreenAndKeepsOffTheLabel) {
    // An empty `ring` means that the window comes up by its mission alone; otherwise the player
    // first walks to the named place.
    struct Case {
        std::string mission, ring, hand, button, label;
    };
    const Case cases[]{
        {"HireHelper", "hr_ring", "hire/actions/cash/spot/hand", "hire/actions/cash", "hire/actions/cash/label"},
        {"LeaderBoardOnBoarding", "", "leaderboardOnBoard/card/open/spot/hand", "leaderboardOnBoard/card/open",
         "leaderboardOnBoard/card/open/content/label"},
        {"OnBoardToDo", "", "toDoOnBoard/card/open/spot/hand", "toDoOnBoard/card/open",
         "toDoOnBoard/card/open/content/label"},
        {"ShopBtnShowing", "", "shopOnBoard/card/open/spot/hand", "shopOnBoard/card/open",
         "shopOnBoard/card/open/content/label"},
    };
    for (const std::string language : {"English", "Persian"}) {
        for (const Case& shown : cases) {
            Play play{{.cash = 5000, .owned = {"hr"}, .mission = shown.mission, .settings = {{"language", language}}}};
            if (!shown.ring.empty()) play.WalkTo(shown.ring);
            const Object& hand = play.Find(shown.hand);
            ASSERT_TRUE(play.RunUntil([&] { return hand.IsActiveInHierarchy(); }, 5)) << shown.hand;
            play.Wait(0.5);
            const Vec2 tip = UiSystem::ScreenRectOf(hand)->Center();
            // Compares the objects themselves, not their names: the control that a touch at the
            // hand's centre would reach must be this very button.
            EXPECT_EQ(&UiSystem::ControlAt(tip)->Self(), &play.Find(shown.button)) << language << " " << shown.hand;

            const Area screen{{0, 0}, Vec2(Display::Size())};
            // The picture moves as it taps, so one look is not enough. Twelve looks, 0.07 s apart,
            // cover about 0.84 s of the movement.
            for (int sample = 0; sample < 12; ++sample) {
                play.Wait(0.07);
                const Area picture = *UiSystem::ScreenRectOf(*hand.FindChild("picture"));
                // Cutting the picture to the screen changes it as soon as any edge sticks out, so
                // equality means that it is wholly visible.
                EXPECT_EQ(picture.Within(screen), picture) << language << " " << shown.hand;
                if (shown.label.empty()) continue;
                const Area ink = InkOf(play.Find(shown.label).Get<Text>());
                for (const Area& part : Fingers(picture, hand.LocalScale().x < 0)) {
                    EXPECT_FALSE(part.Overlaps(ink)) << language << " " << shown.label;
                }
            }
        }
    }
}

// While the company is named, the hand taps the first logo at its edge and the save button beside its word, in both
// languages.
TEST(TutorialHand, KeepsOffTheWordOfTheSaveButtonWhileTheCompanyIsNamed) {
    for (const std::string language : {"English", "Persian"}) {
        Play play{{.mission = "", .settings = {{"language", language}}}};
        const Object& hand = play.Find("profileWalkthrough/hand");
        ASSERT_TRUE(play.RunUntil([&] { return hand.IsActiveInHierarchy(); }, 15)) << language;
        // Each control is on the window that the one before it opens, so the order matters, and
        // the second of waiting lets that window arrive. The last tap puts the cursor in the
        // field, which `Type` needs.
        for (const char* control : {"invitation/profile", "profile/edit", "editor/field"}) {
            play.Wait(1);
            play.Tap(control);
        }
        play.Type("Inkwell");
        play.Wait(1);
        const Vec2 onLogo = UiSystem::ScreenRectOf(hand)->Center();
        const Object& logo = UiSystem::ControlAt(onLogo)->Self();
        // Only the start of the name is compared, because the logos are numbered, as "logo3"
        // below.
        EXPECT_EQ(logo.name.substr(0, 4), "logo") << language;
        const Vec2 middle = UiSystem::ScreenRectOf(logo)->Center();
        const Area picture = *UiSystem::ScreenRectOf(*hand.FindChild("picture"));
        for (const Area& part : Fingers(picture, hand.LocalScale().x < 0)) {
            EXPECT_FALSE(part.Contains(middle)) << language << ": the hand hides the logo";
        }
        // Choosing a logo, and not necessarily the one pointed at, sends the hand on to the save
        // button.
        play.Tap("logo3");
        play.Wait(1);

        const Vec2 tip = UiSystem::ScreenRectOf(hand)->Center();
        EXPECT_EQ(&UiSystem::ControlAt(tip)->Self(), &play.Find("editor/save")) << language;
        const Area ink = InkOf(play.Find("editor/save/content/label").Get<Text>());
        for (int sample = 0; sample < 12; ++sample) {
            play.Wait(0.07);
            const Area picture = *UiSystem::ScreenRectOf(*hand.FindChild("picture"));
            for (const Area& part : Fingers(picture, hand.LocalScale().x < 0)) {
                EXPECT_FALSE(part.Overlaps(ink)) << language;
            }
        }
    }
}

// With too little cash for the first desk's upgrade, the hint sends the player to the ticket that can pay for it.
TEST(TutorialHand, PointsTheFirstDeskUpgradeAtAPriceThatCanBePaid) {
    // One ticket is owned in both cases, so only the cash decides: with 5000 the hand belongs on
    // "buy", with 500 on "ticket".
    const std::pair<int, std::string> cases[] = {{5000, "buy"}, {500, "ticket"}};
    for (const auto& [cash, button] : cases) {
        Play play{{.cash = cash, .tickets = 1, .owned = {"desk1"}, .mission = "UpgradeDesk"}};
        play.WalkTo("points/UpgradeDesk");
        // The window opens some time after the player arrives, so its manager is awaited before
        // the hand is looked up by the button's name.
        ASSERT_TRUE(play.RunUntil([] { return !Scenes::FindAll<DeskUpgradeManager>().empty(); }, 5));
        play.Wait(1);
        const Object& hand = play.Find(button + "/spot/hand");
        EXPECT_TRUE(hand.IsActiveInHierarchy()) << button;
        const Vec2 tip = UiSystem::ScreenRectOf(hand)->Center();
        EXPECT_EQ(&UiSystem::ControlAt(tip)->Self(), &play.Find("DeskSetupUpgradePopup/" + button)) << button;
    }
}

} // namespace
} // namespace Quillmont
