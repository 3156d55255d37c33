/*
 * Plays the office in simulated time and checks how its staff are hired, carry paper and boxes,
 * rest, tour and show speech bubbles. Tests own a set of items from the start, hire or upgrade
 * through Buy(), and then step the simulation until a staff member's state graph reaches a named
 * state or a pile reaches a count. Several reach into live objects to set up rare moments, such as
 * a desk of zero size or a helper placed on a printer's zone. Screen tests aim the camera with
 * Frame() and compare projected areas for overlap. The last test lets the office run unattended
 * and compares two stretches of it.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/navigation/NavAgent.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/boosters/BoosterPopup.h"
#include "game/customers/CustomerManagerBase.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/messages/UpgradeMessages.h"
#include "game/stacks/ItemPools.h"
#include "game/staff/BoxZoneHelper.h"
#include "game/staff/HRRoom.h"
#include "game/staff/Helper.h"
#include "game/staff/HireAnimController.h"
#include "game/staff/StorageHelper.h"
#include "game/staff/VipHelper.h"
#include "game/stations/PaperToBoxTable.h"
#include "game/stations/PaperToMoneyTable.h"
#include "game/stations/Printer.h"
#include "game/stations/WhiteBooksToCharBooks.h"
#include "game/storage/BoxStorage.h"
#include "game/zones/Props.h"
#include "game/zones/Unlockzone.h"
#include "support/OnScreen.h"
#include "support/Soak.h"

namespace Quillmont {
namespace {

using enum OfficeDataName;
using testing::ElementsAre;
using testing::IsEmpty;

const std::vector<std::string> kSmallOffice{"printer_100", "printer_1500", "desk1", "desk2", "hr"};
const std::vector<std::string> kBookHall{"bookPart", "printer_5k_part2", "binder1", "scienceDesk", "deliveryTable"};

// Takes the items by value, so appending the extras leaves the shared lists such as kBookHall
// unchanged for later tests.
PlayOptions Owning(std::vector<std::string> items, const std::vector<std::string>& more = {}) {
    items.insert(items.end(), more.begin(), more.end());
    return {.owned = std::move(items)};
}

Office1Model& Office() {
    return Simulation::GetModel<Office1Model>();
}

void Buy(OfficeDataName upgrade) {
    CurrentOffice().upgradeSystem->Buy(upgrade, UpgradeSystem::Payment::Ad);
}

// Compares the last part of the qualified state name. The leading "::" forces a whole name:
// "IdleState" does not match a state that ends in "::VIpHelperIdleState".
bool IsIn(const StaffMember& staff, std::string_view state) {
    return staff.Self().Get<StaffGraph>().CurState().ends_with(fmt::format("::{}", state));
}

// Steps the simulation until the state is entered and returns false if the limit runs out first. A
// state that is already current counts at once, so waiting for a second visit needs some frames in
// between.
bool Reaches(Play& play, const StaffMember& staff, std::string_view state, double limitSeconds = 60) {
    return play.RunUntil([&] { return IsIn(staff, state); }, limitSeconds);
}

/// Has the camera frame `subject` as it frames the player.
void Frame(Play& play, Object& subject) {
    // Both targets are replaced and stay so after the return; the second of waiting gives the
    // camera time to get there before anything is measured on screen.
    CurrentOffice().virtualCamera->follow = CurrentOffice().virtualCamera->lookAt = subject;
    play.Wait(1);
}

std::vector<Ref<Helper>> WorkingHelpers() {
    std::vector<Ref<Helper>> helpers = Scenes::FindAll<Helper>();
    // Candidates waiting in line are Helper objects too, but their state machine is disabled until
    // they are hired, which is what tells the two apart.
    std::erase_if(helpers, [](const Ref<Helper>& helper) { return !helper->stateMachine->IsEnabled(); });
    return helpers;
}

// Adds up the counters that printers keep of the helpers bound for them. Zero means that no helper
// has left a claim on a printer behind.
int HelpersHeadingToPrinters() {
    int count = 0;
    for (const Ref<Printer>& printer : Office().printersZoneList) count += printer->helperCounter;
    return count;
}

TEST(HRRoom, HiresCandidatesInTurnAndRemembersThem) {
    Play play{Owning(kSmallOffice)};
    Buy(HelperHireLevel); // Before any candidate has come.
    play.Wait(1.5);
    EXPECT_EQ(WorkingHelpers().size(), 1u);

    // The front of the list is the next to be hired. He must keep his place for five seconds and
    // start working only after the second purchase.
    const Ref<HelperBase> next = CurrentOffice().hrRoom->helperList.front();
    const Vec3 waitingAt = next->Self().Position();
    play.Wait(5);
    EXPECT_EQ(next->Self().Position(), waitingAt);
    Buy(HelperHireLevel);
    EXPECT_TRUE(Reaches(play, *next, "SendPaperState"));

    play.Restart();
    play.Wait(1.5);
    // The scene holds ten helpers after the restart, so the number of objects says nothing about
    // hires; the two at work are the two that were bought.
    EXPECT_EQ(Scenes::FindAll<Helper>().size(), 10u);
    EXPECT_EQ(WorkingHelpers().size(), 2u);
    EXPECT_EQ(CurrentOffice().hrRoom->helperList.size(), 3u);
}

TEST(PaperHelpers, ReachADeskThatWasStillPoppingUpWhenTheySetOut) {
    Play play{Owning({"printer_100", "desk1", "hr"})};
    play.Wait(8);
    Table& desk = *Office().tableZoneList.at(0);
    // At zero scale the desk is in place but has no extent, as at the start of its popping up.
    desk.Self().SetLocalScale(0);
    Buy(HelperHireLevel);
    play.Wait(0.5);
    const Helper& helper = *WorkingHelpers().at(0);
    // Waits until he is on his way with a path that was planned while the desk had no size. Only
    // then does the desk grow, so he has to cope with the change during the walk.
    ASSERT_TRUE(play.RunUntil([&] { return helper.Self().Position().z < 5 && helper._agent->HasPath(); }, 40));
    desk.Self().SetLocalScale(1);
    EXPECT_TRUE(play.RunUntil([&] { return desk.paperHolder->HasPaper(); }, 15));
}

TEST(PaperHelpers, ShareOutThePrintersAndTheDesks) {
    Play play{Owning(kSmallOffice)};
    play.Wait(8);
    Buy(HelperHireLevel);
    Buy(HelperHireLevel);
    play.Wait(0.5);
    // With two printers and two helpers, a count of 1 at each shows that the second helper did not
    // pick the printer the first had chosen.
    for (const Ref<Printer>& printer : Office().printersZoneList) EXPECT_EQ(printer->helperCounter, 1);
    for (const Ref<Table>& desk : Office().tableZoneList)
        EXPECT_TRUE(play.RunUntil([&] { return desk->paperHolder->HasPaper(); }, 20)) << desk->inventoryID;
}

TEST(PaperHelpers, StopFeedingADeskThatStandsStillOnceItHoldsAFullPileAndGoOnWhenItWorks) {
    Play play{Owning({"printer_100", "desk1", "hr"})};
    play.Wait(8);
    PaperToMoneyTable& desk = *Office().paperToMoneyTableList.at(0);
    // Its workers are out of the mood, so it takes nothing off its pile, and two helpers outpace it.
    desk.moodStopped = true;
    Buy(HelperHireLevel);
    Buy(HelperHireLevel);
    ASSERT_TRUE(play.RunUntil([&] { return desk.paperHolder->Count() >= 48; }, 240));
    // Two more minutes with two helpers at hand would push the pile past 48 if they went on
    // feeding it.
    play.Wait(120);
    EXPECT_EQ(desk.paperHolder->Count(), 48);
    // They wait at it with their loads, and hand them over as it works again.
    const auto carried = [] {
        int sheets = 0;
        for (const Ref<Helper>& helper : WorkingHelpers()) sheets += helper->_paperHolder->Count();
        return sheets;
    };
    EXPECT_GT(carried(), 0);
    desk.moodStopped = false;
    desk.TableCanWork(true);
    EXPECT_TRUE(play.RunUntil([&] { return carried() == 0; }, 60));
    // The waiting loads must not lift the pile over its limit even as they are handed over.
    EXPECT_LE(desk.paperHolder->Count(), 48);
}

TEST(PaperHelpers, OneWhoStandsAtThePrinterAlreadyStillLoads) {
    Play play{Owning({"printer_100", "desk1"})};
    play.Wait(1.5);
    const Ref<HelperBase> candidate = CurrentOffice().hrRoom->helperList.front();
    // He is put on the printer's zone before he is hired, so there is no walk into the zone left
    // to start the loading; he must load all the same.
    candidate->Self().SetPosition(Office().printersZoneList.at(0)->_table->_tableZone->Self().Position());
    play.Wait(0.5);
    Buy(HelperHireLevel);
    EXPECT_TRUE(Reaches(play, *candidate, "SendPaperState"));
}

TEST(PaperHelpers, ThoseSentToOnePrinterStandApartAndAllLoad) {
    Play play{Owning({"printer_100", "desk1", "hr"})};
    play.Wait(1.5);
    for (int i = 0; i < 4; ++i) Buy(HelperHireLevel);
    int framesSideBySide = 0;
    std::set<const Helper*> delivered;
    // 60 * 240 is 14400 frames. Positions are compared on every tenth, which gives 1440 samples.
    for (int frame = 0; frame < 60 * 240; ++frame) { // Long enough for two to speak at once.
        play.Frames();
        std::vector<Vec3> loading;
        for (const Ref<Helper>& helper : frame % 10 == 0 ? WorkingHelpers() : std::vector<Ref<Helper>>{}) {
            // Being on the way to a desk shows that he has finished loading. The set holds each
            // helper once, so a size of 4 means that all four got their turn.
            if (IsIn(*helper, "MoveToSendPapaerZoneState")) delivered.insert(helper.Get());
            if (!IsIn(*helper, "RecievePaperState")) continue;
            // Compares him with those found loading earlier in the same sample, so each pair is
            // checked once. The assertion stops the test at the first pair closer than 0.8.
            for (const Vec3& other : loading) ASSERT_FALSE(helper->IsWithin(0.8f, other)) << frame;
            loading.push_back(helper->Self().Position());
        }
        framesSideBySide += loading.size() > 1;
    }
    // Guards the distance check: if two helpers never loaded in the same sample, nothing would
    // have been compared.
    EXPECT_GT(framesSideBySide, 0);
    EXPECT_EQ(delivered.size(), 4u);
}

TEST(TakeAwayHelper, OverfillsHisDeskButNotWithoutEnd) {
    Play play{Owning({"printer_100", "TakeAway", "takeAwayHelper"})};
    CurrentOffice().customerManager->createTime = 1000;
    play.Wait(1);
    PaperHolder& pile = *Office().tableZoneList.at(0)->paperHolder;
    pile.capacity = 5;
    play.Wait(90);
    // The pile stops at three times its capacity: 3 * 5 = 15.
    EXPECT_EQ(pile.Count(), 15);
    // Taking one sheet off leaves 14, and he must top it up to 15 again within half a second and
    // go no further. The limit is thus a level he keeps, not a total he delivers once.
    pile.PopDestroy();
    play.Wait(0.5);
    EXPECT_EQ(pile.Count(), 15);
}

TEST(Helpers, EachKindFollowsUpgradesAndFeverInItsOwnWay) {
    Play play{Owning(kBookHall, {"bindingHelper", "storageHelper"})};
    play.Wait(1.5);
    const UpgradeSystem& upgrades = *CurrentOffice().upgradeSystem;
    const Helper& paper = *Scenes::Find<Helper>();
    const BoxZoneHelper& binding = *Scenes::Find<BoxZoneHelper>();
    const StorageHelper& storage = *Scenes::Find<StorageHelper>();
    const VipHelper& vip = *Scenes::Find<VipHelper>();
    // Runs two frames before reading, so that a purchase or the fever has reached the holders. The
    // order is paper helper, binding helper's paper, his boxes, storage helper's boxes, VIP's
    // paper.
    const auto capacities = [&] {
        play.Frames(2);
        return std::array{paper._paperHolder->capacity, binding._paperHolder->capacity, binding._boxHolder->capacity,
                          storage._boxHolder->capacity, vip._paperHolder->capacity};
    };
    const int first = upgrades.helperData.capacity;
    const int top = upgrades.GetHelperMaxModel().Capacity.Value;
    const int vips = CurrentOffice().helperScooterData.capacity;

    Buy(HelperCapacityLevel);
    // The upgrade raises paper loads by one. Box loads keep the first value, and the VIP follows
    // his own scooter data.
    EXPECT_THAT(capacities(), ElementsAre(first + 1, first + 1, first, first, vips));
    CurrentOffice().boosterController->ActiveFeverMode(3);
    EXPECT_THAT(capacities(), ElementsAre(top, top, first, first, vips));
    EXPECT_EQ(storage._agent->speed, upgrades.GetHelperMaxModel().Speed.Value);
    EXPECT_TRUE(paper.feverModeParticle->IsActive());
    Buy(HelperCapacityLevel);
    // A purchase during the fever treats the two paper carriers differently: the paper helper
    // stays at the top value, while the binding helper drops to the first upgrade's value,
    // although two have been bought.
    EXPECT_THAT(capacities(), ElementsAre(top, first + 1, first, first, vips));
    // Six seconds outlast the fever. After it both paper carriers show the two purchases, first +
    // 2.
    play.Wait(6);
    EXPECT_THAT(capacities(), ElementsAre(first + 2, first + 2, first, first, vips));
    EXPECT_EQ(storage._agent->speed, upgrades.GetHelperModel().Speed.Value);
    EXPECT_EQ(vip._agent->speed, CurrentOffice().helperScooterData.speed);
}

TEST(Helpers, FeverBeforeTheFirstFrameStillLeavesRoomForBoxes) {
    Play play;
    const BoxZoneHelper& helper = Office().boxZoneBoxZoneHelperFactory.Create();
    // The event is raised directly, before the new helper has lived through a single frame. His
    // box capacity must still come out as the normal one, while the paper capacity takes the
    // fever's maximum.
    ActiveFeverModeEvent::OnExecute()({});
    play.Frames();
    EXPECT_EQ(helper._boxHolder->capacity, CurrentOffice().upgradeSystem->helperData.capacity);
    EXPECT_EQ(helper._paperHolder->capacity, CurrentOffice().upgradeSystem->GetHelperMaxModel().Capacity.Value);
}

TEST(BoxZoneHelper, FetchesBoxesAfterEveryThirdDeliveryEvenIfHeMiscounted) {
    Play play{Owning(kBookHall, {"bindingHelper"})};
    play.Wait(1);
    BoxZoneHelper& helper = *Scenes::Find<BoxZoneHelper>();
    // Counts how often he passes SelectMoveState before he turns to the boxes, and returns -1 if
    // he gets stuck. The limit of 9 ends the loop should he never turn to them.
    const auto paperTripsBeforeBoxes = [&] {
        int trips = 0;
        while (trips < 9 && !IsIn(helper, "MoveToReciveBoxState")) {
            if (!Reaches(play, helper, "SelectMoveState")) return -1;
            // Four frames let him leave the state; without them the next Reaches() would return at
            // once and count the same visit twice.
            play.Frames(4);
            ++trips;
        }
        return Reaches(play, helper, "SendBoxState") ? trips : -1;
    };
    EXPECT_EQ(paperTripsBeforeBoxes(), 3);
    // Crossing the machine's zone on the way to a desk counts as well.
    EXPECT_THAT(paperTripsBeforeBoxes(), testing::AnyOf(2, 3));
    // Puts the counter beyond three. He must turn to the boxes after the next delivery, which a
    // test for exactly three would miss.
    helper.stateMachine->moveSendPaperPrinterCounter = 4;
    EXPECT_EQ(paperTripsBeforeBoxes(), 1);
}

TEST(BoxZoneHelper, ClearsABacklogOfBoxesBeforeHeBringsMorePaper) {
    Play play{Owning(kBookHall, {"bindingHelper"})};
    play.Wait(1);
    const BoxZoneHelper& helper = *Scenes::Find<BoxZoneHelper>();
    BoxHolder& pile = *Office().getBoxZoneList.at(0)->_TableboxHolder;
    while (pile.Count() < 30) pile.Push(Office().boxFactory.Create());
    ASSERT_TRUE(Reaches(play, helper, "SendBoxState", 120));
    // By the time he goes back for paper the pile must have come down from 30 to 16 or fewer, yet
    // not to zero: he works off the backlog without insisting on an empty table.
    ASSERT_TRUE(Reaches(play, helper, "MoveToRecivePaperInBoxZoneState", 120));
    EXPECT_THAT(pile.Count(), testing::AllOf(testing::Gt(0), testing::Le(16)));
}

TEST(StorageHelper, KeepsABoxThatTheTargetHasNoRoomFor) {
    Play play{Owning(kBookHall, {"bindingHelper", "storageHelper"})};
    play.Wait(1);
    StorageHelper& helper = *Scenes::Find<StorageHelper>();
    EXPECT_TRUE(IsIn(helper, "IdleInStorageState"));
    ASSERT_TRUE(Reaches(play, helper, "SendBookState", 180));

    const int carried = helper._boxHolder->Count();
    ASSERT_GT(carried, 0);
    // A holder just added to the scene, with no capacity set here, stands for a target without
    // room. The boxes must stay in his hands, and afterwards he must still deliver them in the
    // normal way.
    helper.Transport(Scenes::Root().AddChild("full").Add<BoxHolder>());
    EXPECT_EQ(helper._boxHolder->Count(), carried);
    EXPECT_TRUE(play.RunUntil([&] { return helper._boxHolder->IsEmpty(); }));
}

TEST(StorageHelper, WaitsClearOfTheStorageCount) {
    Play play{Owning(kBookHall, {"storageHelper"})};
    // Where the player brings boxes, so the camera frames the racks.
    play.WalkTo({28.5f, 0, -40});
    play.Wait(2);
    const StorageHelper& helper = *Scenes::Find<StorageHelper>();
    ASSERT_TRUE(IsIn(helper, "IdleInStorageState"));

    const Object& count = Scenes::Find<StorageView>()->AmountTxt->Self();
    const std::vector<VisibleItem> items = UiSystem::VisibleItems();
    // Looks the label up among the items on screen by its object's address. If it were out of
    // view, the overlap check below would prove nothing, so the test fails instead.
    const auto shown = std::ranges::find(items, &count, [](const VisibleItem& item) { return item.object.Get(); });
    ASSERT_NE(shown, items.end()) << "the count is out of view";

    const Vec3 feet = helper.Self().Position();
    EXPECT_FALSE(Outline(*Camera::Main(), feet).Overlaps(shown->rect))
        << "he stands on the sign at " << feet.x << ", " << feet.z;
}

TEST(WaitingWriters, StandClearOfEveryPriceWhereverTheCameraFramesThem) {
    Play play{Owning({"bookPart", "printer_5k_part2", "binder1"})};
    play.Wait(1);
    const std::vector<Ref<CharacterLocation>> writers = Scenes::FindAll<CharacterLocation>();
    ASSERT_EQ(writers.size(), 4u);
    for (const Ref<CharacterLocation>& writer : writers) {
        // As the player sees them from the middle of the hall or from its sides, but never from right below.
        for (const Vec3& away : {Vec3(0), Vec3(0, 0, -4), Vec3(0, 0, 8), Vec3(-8, 0, 0), Vec3(8, 0, 0)}) {
            // The camera follows an object, so each viewpoint gets a temporary one, placed at the
            // writer's position plus the offset and removed after its prices are checked.
            Object& framed = Scenes::Root().AddChild("framed", writer->Self().Position() + away);
            Frame(play, framed);
            const Camera& camera = *Camera::Main();
            for (const auto& [name, square] : PricesOnOffer(camera)) {
                EXPECT_FALSE(Outline(camera, writer->Self().Position()).Overlaps(square))
                    << writer->Self().name << " covers " << name << " framed from " << away.x << ", " << away.z;
            }
            framed.Destroy();
        }
    }
}

TEST(HireBubbles, NeverCoverEachOtherAndStayWhollyOnScreen) {
    Play play{Owning(kSmallOffice)};
    play.Wait(3);
    const std::vector<Ref<HireAnimController>> candidates = Scenes::FindAll<HireAnimController>();
    ASSERT_GE(candidates.size(), 4u);
    Frame(play, candidates.front()->Self());
    const Area screen{{0, 0}, Vec2(Display::Size())};
    int shown = 0, faded = 0;
    for (int frame = 0; frame < 60 * 240; ++frame) { // Long enough for two to speak at once.
        play.Frames(1);
        std::vector<Area> seen;
        for (const Ref<HireAnimController>& candidate : candidates) {
            const Object& bubble = *candidate->Dialoge->FindChild("canvas");
            if (!bubble.IsActiveInHierarchy()) continue;
            // A bubble that is less than half opaque counts as faded: it is held back while
            // another speaks and may overlap it.
            if (bubble.Get<CanvasGroup>().alpha < 0.5f) {
                ++faded;
                continue;
            }
            const Area words = *UiSystem::ScreenRectOf(bubble);
            // Clipping the bubble to the screen must give the same area back; a smaller one means
            // that part of it lies outside.
            EXPECT_EQ(words.Within(screen), words) << "cut at the edge";
            for (const Area& other : seen) EXPECT_FALSE(words.Overlaps(other)) << "over another, at frame " << frame;
            seen.push_back(words);
        }
        shown += !seen.empty();
    }
    // Both counts guard the checks above: without a visible bubble nothing was measured, and
    // without a faded one no two ever competed for the space.
    EXPECT_GT(shown, 0) << "none ever spoke";
    EXPECT_GT(faded, 0) << "none ever waited for another";
}

TEST(HireBubbles, NeverSlipUnderTheHud) {
    Play play{Owning(kSmallOffice)};
    play.Wait(3);
    const std::vector<Ref<HireAnimController>> candidates = Scenes::FindAll<HireAnimController>();
    // From the walkway below the hall, its candidates stand beside the HUD's buttons at the top right.
    Object& framed = Scenes::Root().AddChild("framed", Vec3(13.2f, 0, 4.7f));
    Frame(play, framed);
    // The HUD's buttons as they stand in this frame: some come and go, as the offer's does.
    const auto hud = [] {
        std::vector<Area> buttons;
        // The list is built anew at each call, and holds buttons under the "hud/" path, so bubbles
        // and world signs are left out.
        for (const VisibleItem& item : UiSystem::VisibleItems()) {
            if (item.button && item.object->Path().starts_with("hud/")) buttons.push_back(item.rect);
        }
        return buttons;
    };
    // With no buttons in view the overlap loop would pass without comparing anything.
    ASSERT_GE(hud().size(), 3u);
    int shown = 0;
    for (int frame = 0; frame < 60 * 240; ++frame) {
        play.Frames(1);
        for (const Ref<HireAnimController>& candidate : candidates) {
            const Object& bubble = *candidate->Dialoge->FindChild("canvas");
            if (!bubble.IsActiveInHierarchy() || bubble.Get<CanvasGroup>().alpha < 0.5f) continue;
            const Area words = *UiSystem::ScreenRectOf(bubble);
            ++shown;
            for (const Area& button : hud()) ASSERT_FALSE(words.Overlaps(button)) << "under the HUD at frame " << frame;
        }
    }
    EXPECT_GT(shown, 0) << "none ever spoke where it could be seen";
}

struct VipHelperTest : testing::Test {
    // The members come first: play builds the scene, then vip is looked up in it. Their order of
    // declaration must stay, since a search before the office exists would find no helper.
    VipHelperTest() { play.Wait(0.5); }

    template <class Message>
    void Send() {
        // Scheduling alone only queues the message; the two frames let it run and the staff react
        // before the caller goes on.
        Simulation::Schedule<Message>();
        play.Frames(2);
    }

    Play play{Owning(kSmallOffice)};
    VipHelper& vip = *Scenes::Find<VipHelper>();
};

TEST_F(VipHelperTest, RestsThenVisitsEveryStopAndComesBack) {
    const Vec3 seat = vip.Self().Position();
    // With the fixture's half second this makes 9.5 seconds, in which he must still be resting
    // without his cloak.
    play.Wait(9);
    EXPECT_TRUE(IsIn(vip, "VIpHelperIdleState"));
    EXPECT_FALSE(vip.cloak->IsActive());
    // The stops are awaited in the order of the children, each with 30 seconds of its own, so he
    // has to tour them in that order.
    for (const Object* stop : CurrentOffice().envPointsParent->Children())
        ASSERT_TRUE(play.RunUntil([&] { return vip.IsWithin(1.1f, stop->Position()); }, 30));
    EXPECT_TRUE(vip.cloak->IsActive());
    EXPECT_TRUE(Reaches(play, vip, "VIpHelperIdleState"));
    EXPECT_TRUE(vip.IsWithin(0.01f, seat));
}

TEST_F(VipHelperTest, NeitherHeNorHisBubbleCoversAPriceOnHisTour) {
    Frame(play, vip.Self());
    const Object& bubble = *vip.Self().Get<VIPHelperStateMachine>().dialog->FindChild("canvas");
    const auto seen = [&bubble] { return bubble.Get<CanvasGroup>().alpha >= 0.5f; };
    ASSERT_TRUE(Reaches(play, vip, "MoveToEnvironmentState", 30));
    std::map<std::string, std::string> covered; // Where he first does.
    for (int frame = 0; IsIn(vip, "MoveToEnvironmentState"); ++frame) {
        // Bounds the tour at 12000 frames, so that one without an end fails rather than running
        // forever.
        ASSERT_LT(frame, 200 * 60) << "the tour does not end";
        play.Frames(1);
        const Camera& camera = *Camera::Main();
        const Vec3 feet = vip.Self().Position();
        const std::optional<Area> words = UiSystem::ScreenRectOf(bubble);
        const std::string at = fmt::format("at {:.1f}, {:.1f}", feet.x, feet.z);
        for (const auto& [name, square] : PricesOnOffer(camera)) {
            // emplace keeps the entry already stored under a key, so later frames do not overwrite
            // the place where he first covered that price.
            if (Outline(camera, feet).Overlaps(square)) covered.emplace("he covers " + name, at);
            if (words && seen() && square.Overlaps(*words)) {
                covered.emplace("his bubble covers " + name, at);
            }
        }
    }
    EXPECT_THAT(covered, IsEmpty());
}

TEST_F(VipHelperTest, ATapOffersHisBoosterAndHeWaitsForTheAnswer) {
    play.WalkTo(vip.Self().Position() + Vec3(-5, 0, 0));
    ASSERT_TRUE(Reaches(play, vip, "VIpHelperIdleState", 90));
    play.Tap("vip_helper/figure/hands");
    // Twelve seconds with the popup open test that he waits for the answer. Once it is dismissed
    // he must set off within two.
    play.Wait(12);
    ASSERT_TRUE(CurrentOffice().boosterController->popup);
    EXPECT_TRUE(IsIn(vip, "VIpHelperIdleState"));
    play.Back();
    EXPECT_TRUE(Reaches(play, vip, "MoveToEnvironmentState", 2));
}

TEST_F(VipHelperTest, AnAdvertAtHisPopupPutsHimToWorkUntilTheBoosterEnds) {
    play.WalkTo(vip.Self().Position() + Vec3(-5, 0, 0));
    ASSERT_TRUE(Reaches(play, vip, "VIpHelperIdleState", 90));
    play.Tap("vip_helper/figure/hands");
    play.Wait(1);
    play.Tap("body/advert");
    ASSERT_TRUE(Reaches(play, vip, "SendPaperState"));
    const BoosterController& boosters = *CurrentOffice().boosterController;
    // Nothing here ends the booster: it has to run out by itself within 240 seconds, and he must
    // then find his way back to rest.
    ASSERT_TRUE(play.RunUntil([&] { return !boosters._IsActiveVipHelper; }, 240));
    EXPECT_TRUE(Reaches(play, vip, "VIpHelperIdleState"));
}

TEST_F(VipHelperTest, GoesHomeWithEmptyHandsWheneverTheBoosterEnds) {
    // The three states cover the end of the booster before he loads, while he loads and while he
    // carries a load.
    for (const char* state : {"MoveToRecivePaperZoneState", "RecievePaperState", "MoveToSendPapaerZoneState"}) {
        SCOPED_TRACE(state);
        Send<ActiveVipHelperEvent>();
        ASSERT_TRUE(Reaches(play, vip, state));
        Send<DeactiveVipHelperEvent>();
        ASSERT_TRUE(Reaches(play, vip, "VIpHelperIdleState"));
        EXPECT_TRUE(vip._paperHolder->IsEmpty());
        // No other helper has been hired in this test, so the sum over the printers must fall back
        // to zero once he gives up his own trip.
        EXPECT_EQ(HelpersHeadingToPrinters(), 0);
    }
}

TEST_F(VipHelperTest, GoesHomeAlsoIfTheBoosterEndsAsHeReachesThePrinter) {
    // On one of these frames the lock and the arrival fire together.
    for (int frames = 0; frames < 8; ++frames) {
        Send<ActiveVipHelperEvent>();
        ASSERT_TRUE(Reaches(play, vip, "MoveToRecivePaperZoneState"));
        Send<DeactiveVipHelperEvent>();
        play.Frames(frames);
        vip.Self().SetPosition(vip.stateMachine->selectedPrinter->_table->_tableZone->Self().Position());
        ASSERT_TRUE(Reaches(play, vip, "VIpHelperIdleState")) << frames;
    }
}

TEST_F(VipHelperTest, GoesToWorkFromTheFirstFrameOfAnyRest) {
    for (const char* state : {"MoveToEnvironmentState", "MoveToVIPLockZoneState", "VIpHelperIdleState"}) {
        SCOPED_TRACE(state);
        ASSERT_TRUE(Reaches(play, vip, state, 120));
        // Raised directly instead of through Send(), whose two frames would carry him past the
        // first frame of the state under test.
        ActiveVipHelperEvent::OnExecute()({});
        ASSERT_TRUE(Reaches(play, vip, "SendPaperState"));
        EXPECT_EQ(vip._agent->speed, CurrentOffice().helperScooterData.speed);
        // Ends the booster so that he goes home and can reach the next state in the list.
        Send<DeactiveVipHelperEvent>();
    }
}

TEST(Staff, KeepWorkingUnattendedAndLeaveNothingBehind) {
    Soak soak(1);
    const Soak::Stretch first = soak.Run(180);
    // The second stretch carries on in the same office, with the first as its measure, so what
    // builds up while the office gets going is not held against it.
    const Soak::Stretch second = soak.Run(180);
    EXPECT_THAT(first.stalled, IsEmpty());
    EXPECT_THAT(second.stalled, IsEmpty());
    EXPECT_LE(second.tallestPile, Soak::kTallestPile) << second.tallestPileAt;
    // Compares the lowest counts of the two stretches. Numbers that rise and fall in normal work
    // return to the same low, whereas things left behind lift it.
    EXPECT_THAT(second.least.GrownSince(first.least), IsEmpty());
}

} // namespace
} // namespace Quillmont
