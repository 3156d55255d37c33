/*
 * Checks the timed boosters from every side: how they are offered in turn at points in the office,
 * paid for by ticket, advert or free first use, shown on badges, and undone when they run out. The
 * tests act through the player, who steps into a ring and taps the window it opens, or call the
 * BoosterController directly. Durations sit in offer data that tests overwrite, and this has to
 * happen before a booster starts. BusyOffice and Conditions serve the broadest check, which
 * compares a boosted office with an unboosted one as text.
 */
#include <set>

#include "engine/navigation/NavAgent.h"
#include "engine/render/MeshRenderer.h"
#include "game/boosters/ActiveBoosterReaction.h"
#include "game/boosters/BoosterController.h"
#include "game/boosters/SingleBoosterWidgets.h"
#include "game/customers/Cashier.h"
#include "game/customers/CustomerBase.h"
#include "game/hud/MainPanel.h"
#include "game/kernel/Balance.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovementController.h"
#include "game/stacks/ItemPools.h"
#include "game/stacks/TokenHolder.h"
#include "game/staff/HelperBase.h"
#include "game/stations/PaperToBoxTable.h"
#include "game/stations/PaperToMoneyTable.h"
#include "game/stations/Printer.h"
#include "game/upgrades/UpgradableItemsList.h"
#include "game/upgrades/UpgradeSystem.h"
#include "packages/analytics/AnalyticsRecords.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

using enum BoosterName;

BoosterController& Service() {
    return *CurrentOffice().boosterController;
}

// Returned by reference, so an assignment through it changes the times the controller works with.
OfferData& Timing() {
    return Service()._offerData->data;
}

/// An office whose offers have begun, on short times.
struct Offers : Play {
    // With firstUsesTaken at 1 the save says that the free skate and fever are used up, so both
    // cost a ticket or an advert; 0 leaves them free. The short durations are written before
    // CheckRevenueToStart sets the offers going.
    explicit Offers(int tickets = 0, int firstUsesTaken = 1)
        : Play({.cash = 0,
                .tickets = tickets,
                .store = {{"FirstSkate", firstUsesTaken}, {"FirstFever", firstUsesTaken}}}) {
        Timing().activeScooterMode = Timing().activeFeverMode = Timing().active2XIncomeMode = 5;
        Timing().activeMagnetMode = Timing().activeVipHelperMode = 5;
        Wait(0.5);
        Service().CheckRevenueToStart();
    }

    BoosterZoneObject& Zone(BoosterName name) const {
        return Service().Self().FindChild(NameOf(name))->Get<BoosterZoneObject>();
    }
    bool Offered(BoosterName name) const { return Zone(name).IsRunning() && Zone(name).IsOpen(); }
    bool BadgeShown(BoosterName name) const {
        return CurrentOffice().mainPanel->Self().FindDescendant(NameOf(name) + "Badge")->IsActiveInHierarchy();
    }

    // Waits for the offer, walks into its ring and returns with the window open. A failed ASSERT
    // leaves only this function, so a caller that can't go on without the window has to wrap the
    // call in ASSERT_NO_FATAL_FAILURE.
    void StepInto(BoosterName name) {
        ASSERT_TRUE(RunUntil([&] { return Offered(name); }, 50)) << NameOf(name) << " is not offered";
        WalkTo(Zone(name).Self().Position());
        ASSERT_TRUE(RunUntil(WindowShows, 3)) << NameOf(name) << " opens no window";
        Wait(0.5);
    }
    // The second tap hits a button that has already done its work, and must neither pay nor grant
    // again.
    void TapTwice(std::string_view path) {
        Tap(path);
        Tap(path);
    }
    static bool WindowShows() { return WindowController::IsDialogShowing(); }
};

int SuitcaseCash() {
    return Data::Load("data/Suitcase.json").Get<int>("cash");
}

struct EndedMissions : Component {
    void OnEnabled() override {
        // Listening is tied to being enabled, so missions that ended before the component was
        // added are not in the list.
        WhileEnabled(EndMissionEvent::OnExecute(), [this](const EndMissionEvent& end) { ids.push_back(end.ID); });
    }
    std::vector<MissionID> ids;
};

TEST(Boosters, AllSixAreOfferedInTurnAndGrantedOnceByTicketOrAdvert) {
    // Nine tickets pay for every booster of the round, whereas with none the advert button has to
    // be used.
    for (const int tickets : {9, 0}) {
        SCOPED_TRACE(tickets);
        Offers play(tickets);
        // The order matters: each offer is awaited for 50 seconds at most, so the list follows the
        // rotation.
        for (const BoosterName name : {Magnet, Suitcase, Scooter, FeverMode, XIncom, VipHelper}) {
            SCOPED_TRACE(NameOf(name));
            ASSERT_NO_FATAL_FAILURE(play.StepInto(name));
            if (name == Suitcase) {
                play.TapTwice("claim");
                play.Wait(3);
                EXPECT_EQ(play.Cash(), SuitcaseCash());
            } else {
                EXPECT_TRUE(play.Sees("00:05"));
                play.TapTwice(tickets ? "body/ticket" : "body/advert");
                ASSERT_TRUE(play.RunUntil([&] { return play.BadgeShown(name); }));
                EXPECT_EQ(play.TextOf(NameOf(name) + "Badge"), "0 : 5");
                EXPECT_FALSE(play.Offered(name));
                // The 5 seconds are over here, yet the badge must still be up at 5.5 and gone at
                // 6.5, as it stays a moment for its last count.
                play.Wait(5.5);
                EXPECT_TRUE(play.BadgeShown(name));
                play.Wait(1);
                EXPECT_FALSE(play.BadgeShown(name));
                EXPECT_EQ(PlayerprefManager::GetBoosterUseCount(name), 1);
            }
            EXPECT_FALSE(Offers::WindowShows());
            EXPECT_FALSE(play.Zone(name).showPoint);
        }
        // Six offers cost five tickets, since the suitcase is free, which leaves 4 of the 9. Had
        // the double taps paid twice, there would not have been enough.
        EXPECT_EQ(play.Tickets(), tickets ? tickets - 5 : 0);
        EXPECT_TRUE(play.RunUntil([&] { return play.Offered(VipHelper); }, 80)) << "once he is back from his tour";
    }
}

TEST(Boosters, LeavingEmptiesTheRingAndAnOfferLeftAloneGoes) {
    Offers play;
    const Vec3 start = CurrentOffice().player->Self().Position();
    // Three stays of 0.6 seconds would add up to 1.8 if the ring kept its filling between visits.
    // Each walk back to the start has to empty it.
    for (int visit = 0; visit < 3; ++visit) {
        play.StandIn("boosters/Magnet", 0.6);
        play.WalkTo(start);
    }
    EXPECT_FALSE(Offers::WindowShows());
    EXPECT_TRUE(play.Offered(Magnet));

    play.Wait(Timing().activeBoosterObject);
    EXPECT_FALSE(play.Zone(Magnet).IsRunning());
    EXPECT_TRUE(play.Offered(VipHelper));
}

TEST(Boosters, ATicketSpentMeanwhileBuysNothing) {
    Offers play(1);
    play.StepInto(Magnet);
    // The only ticket goes while the window is already open, so the balance must be checked again
    // at the tap and not just when the window is filled.
    Balance::DecreamentSkipIt(1, "elsewhere");
    play.Tap("body/ticket");
    play.Wait(1);
    EXPECT_FALSE(Service()._IsActiveMagnet);
}

TEST(Boosters, AFreeFirstUseOutlastsItsDisplayTimeAndAGiftFromElsewhere) {
    const struct {
        BoosterName name;
        void (BoosterController::*gift)();
        MissionID mission;
    } cases[] = {{Scooter, &BoosterController::ActiveSkateAnotherWhere, MissionID::FreeSkate},
                 {FeverMode, &BoosterController::ActiveFeverAnotherWhere, MissionID::FreeFeverMode}};
    for (const auto& [name, gift, mission] : cases) {
        Offers play(1, 0);
        const auto& ended = Service().Self().Add<EndedMissions>();
        Service().ShowBooster(name);
        (Service().*gift)();
        play.Wait(Timing().activeBoosterObject + 1);
        ASSERT_TRUE(play.Offered(name));
        EXPECT_EQ(std::ranges::count(ended.ids, mission), 0);

        play.StepInto(name);
        play.TapTwice("body/free");
        play.Wait(1);
        EXPECT_EQ(std::ranges::count(ended.ids, mission), 1);
        // The one ticket is still there, so the free button charged nothing despite two taps.
        EXPECT_EQ(play.Tickets(), 1);
        EXPECT_TRUE(play.RunUntil([&] { return play.Offered(name); }, 200)) << "it joins the rotation";
        play.Restart();
        // The used first offer has to be remembered in the save, or the booster would be held back
        // again after each start.
        EXPECT_FALSE(BoosterController::IsHeldBack(name));
    }
}

TEST(Boosters, TheirMissionsOfferTheFreeOnesAlsoAfterARestart) {
    for (const auto& [name, mission] : {std::pair{Scooter, "FreeSkate"}, {FeverMode, "FreeFeverMode"}}) {
        Play play({.mission = mission});
        play.Wait(3);
        play.Restart();
        play.Wait(3);
        play.StandIn("boosters/" + NameOf(name));
        play.Tap("body/free");
        play.Wait(1);
        EXPECT_EQ(PlayerprefManager::GetMissionIsDone(mission), 1) << mission;
    }
}

// A free offer behind a rope would hold its mission up for good.
TEST(Boosters, EveryPointCanBeReachedBeforeAnyRoomIsBought) {
    Play play({.mission = "UnlockPrinter2"});
    play.Wait(5);
    for (const Object* point : Service().boosterPointsParent->Children()) {
        play.WalkTo(point->Position());
        // Only the ground position counts, so the player's height is flattened away. Half a unit
        // is the most the player may stop short.
        EXPECT_LT(glm::distance(Flat(CurrentOffice().player->Self().Position()), point->Position()), 0.5f);
    }
}

TEST(Boosters, OffersGoOnWhileBoostersHoldTheirPointsAndWhileNoneIsFree) {
    Offers play;
    Object& free = *Service().boosterPointsParent;
    // Points move between the two parents, so both are counted to get a total that does not depend
    // on which are in use.
    const size_t points = free.Children().size() + Service().reserveParent->Children().size();
    Timing().activeNextBoosterObject = 1;
    // At 600 seconds the magnet outlasts the whole test and keeps its point throughout, while the
    // other offers must carry on around it.
    Timing().activeMagnetMode = 600;
    Service().ActiveMagnet();
    play.Wait(70);
    EXPECT_EQ(free.Children().size(), points - 5);

    while (!free.Children().empty()) free.Child(0).SetParent(Service().reserveParent);
    // The exchange empties the zone's showPoint and leaves the point with the test, which so
    // decides when one becomes free again.
    const Ref<Object> point = std::exchange(play.Zone(Scooter).showPoint, nullptr);
    play.Zone(Scooter).Self().Hide();
    // Offers follow each other after 1 second here, so 6 seconds give several chances to offer
    // something without a point. Giving one back must be enough to revive the rotation.
    play.Wait(6);
    EXPECT_FALSE(play.Offered(Scooter));
    point->SetParent(free);
    EXPECT_TRUE(play.RunUntil([&] { return play.Offered(Scooter); }, 6));
}

TEST(Boosters, DoubleIncomeExtendsByAMinuteAndNeverLeavesPilesGrowingFaster) {
    Offers play;
    // This reference follows the shared scale as it changes, while the next line copies its value
    // as the yardstick.
    const float& step = TokenScaleSO::Load().ScaleAmount.y;
    const float normal = step;
    Service().Active2XIncomeMode();
    Service().Active2XIncomeMode();
    play.Wait(1.5);
    // The second call adds 60 seconds to the first 5, making 65. After 1.5 seconds 63.5 remain,
    // shown rounded up as 1 minute 4.
    EXPECT_EQ(play.TextOf("XIncomBadge"), "1 : 4");
    // Twice the normal step, not four times, although the mode was started twice.
    EXPECT_EQ(step, 2 * normal);
    play.Wait(67);
    EXPECT_EQ(step, normal);

    Service().Active2XIncomeMode();
    // The scene goes while the booster still runs. The scale is not part of the scene, so it stays
    // doubled unless the booster puts it back on the way out.
    Scenes::Load("Office1");
    play.Wait(1);
    EXPECT_EQ(step, normal);
}

TEST(Boosters, FeverForGivenSecondsIsAnnouncedAndRelayedButIsNoUse) {
    Offers play;
    std::string heard;
    auto& relay = Service().Self().Add<ActiveBoosterReaction>();
    relay.SetFeverModeAction([&] { heard += "on "; }, [&] { heard += "off"; });
    Service().ActiveFeverMode(2);
    Service().ActiveFeverMode(2);
    // A different booster starts alongside, and the relay must hear nothing of it.
    Service().Active2XIncomeMode();
    play.Wait(1);
    EXPECT_TRUE(play.Sees("FEVER MODE!"));
    play.Wait(3.5);
    EXPECT_FALSE(play.Sees("FEVER MODE!"));
    // Two calls of 2 seconds each merge into one fever with a single "on ". The "off" follows
    // between 4.5 and 5.5 seconds after the calls, later than the announcement disappears.
    EXPECT_EQ(heard, "on ");
    play.Wait(1);
    EXPECT_EQ(heard, "on off");
    // Fever for a given number of seconds is not taken from an offer, so it leaves the use count
    // at 0.
    EXPECT_EQ(PlayerprefManager::GetFeverModeUseCount(), 0);
}

TEST(Boosters, ARingThatFillsUnderAnotherWindowOpensWhenThatHasGone) {
    Offers play;
    ASSERT_TRUE(play.RunUntil([&] { return play.Offered(Magnet); }, 50));
    play.WalkTo(play.Zone(Magnet).Self().Position());
    // The other window is up before the ring is full and covers it for 3 seconds. The booster's
    // window must not be lost but follow once Back has closed this one.
    WindowController::ShowDialogAsync(WindowType::OkPopup, WindowShowType::OVER_CURRENT);
    play.Wait(3);
    play.Back();
    EXPECT_TRUE(play.RunUntil([] { return WindowController::IsDialogShowing(WindowType::BoosterPopup); }, 2));
}

TEST(Boosters, SuitcaseCashArrivesAlsoIfItsWindowIsClosedDuringTheFlight) {
    Offers play;
    Service().ActiveSuitcase();
    play.Wait(0.5);
    play.Tap("claim");
    // No time passes between the claim and the closing, so the cash is still on its way when its
    // window goes.
    WindowController::CloseCurrentDialog();
    play.Wait(2);
    EXPECT_EQ(play.Cash(), SuitcaseCash());
}

/// An office with everything bought, a helper hired and a customer come in.
struct BusyOffice : Play {
    BusyOffice() : Play({.cash = 100000, .everythingBought = true}) {
        Wait(2);
        Buy(OfficeDataName::HelperHireLevel);
        // A constructor can't use ASSERT, which returns from the function, so a missing customer
        // is reported here and the test runs on.
        EXPECT_TRUE(RunUntil([] { return bool(Scenes::Find<CustomerBase>()); }, 30));
        Frames(2);
    }

    static void Buy(OfficeDataName upgrade) {
        CurrentOffice().upgradeSystem->Buy(upgrade, UpgradeSystem::Payment::Money);
    }
};

using ConditionsByName = std::map<std::string, std::string>;

void AddPeople(ConditionsByName& all) {
    // An effect that was never assigned counts as not shown, so people without one can be compared
    // too.
    const auto shows = [](const Ref<Object>& effect) { return effect && effect->IsActive(); };
    int number = 0;
    for (const auto& helper : Scenes::FindAll<UpgradableStaff>()) {
        // The number runs on across all helpers, which keeps those of the same name apart. Two
        // offices can only be compared if they list their helpers in the same order.
        std::string& text = all[fmt::format("{} {}", helper->isVIP ? "vip" : helper->Self().name, number++)];
        text = fmt::format("{} {}", helper->_agent->speed, shows(helper->feverModeParticle));
        for (const auto& load : helper->Self().FindAllInChildren<Holder>(Hidden::Include))
            text += fmt::format(" {}", load->capacity);
    }
    // They come and go, so only the different states that they are in count.
    std::set<std::string> customers;
    for (const auto& customer : Scenes::FindAll<CustomerBase>())
        customers.insert(fmt::format("{} {}", customer->_agent->speed, shows(customer->feverObject)));
    all["customers"] = testing::PrintToString(customers);
    for (const auto& cashier : CurrentOffice().cashierList)
        all[cashier->ItemInventoryID()] = fmt::format("{} {}", cashier->GetPaymentTime(), shows(cashier->profitPs));
}

/// All that a booster may change about the stations and the people.
ConditionsByName Conditions() {
    // Each station or person becomes one line of text under its own key, so a difference shows up
    // as readable values next to the id. Anything new that a booster changes must be added here,
    // or the comparison will not notice it.
    ConditionsByName all;
    AddPeople(all);
    for (const auto& list : Scenes::FindAll<BaseUpgradableItemsList>(Hidden::Include)) {
        const Object& station = *list->Self().Parent();
        std::string& text = all[list->StationId()];
        text = fmt::format("ring {}", list->IsRunning());
        for (const auto& model : list->itemesList) {
            // Rounding the height to two decimals keeps tiny leftovers of a movement from counting
            // as a difference.
            if (model->IsRunning()) text += fmt::format(" {} at {:.2f}", model->model, model->Self().LocalPosition().y);
        }
        if (const auto printer = station.Find<Printer>()) {
            text += fmt::format(" {} {}", printer->printDelay.seconds, printer->_table->paperHolder->capacity);
        } else if (const auto desk = station.Find<PaperToMoneyTable>()) {
            text += fmt::format(" {} {} {}", desk->convertDelay.seconds, desk->isActive2XInComeMode,
                                desk->profitPs->IsActive());
        } else {
            // Whatever is neither printer nor money desk is read as a PaperToBoxTable, so a new
            // kind of station needs a branch of its own above.
            text += fmt::format(" {}", station.Get<PaperToBoxTable>().data.rate);
        }
    }
    const Player& player = CurrentOffice().player->Self().Get<Player>();
    all["player"] = fmt::format("{} {}", CurrentOffice().player->speed, player._paperHolder->capacity);
    return all;
}

// Both the unboosted and the boosted office go through this same list one second after opening, so
// that any difference between them comes from the boosters.
void BuyUpgrades() {
    for (const auto& list : Scenes::FindAll<BaseUpgradableItemsList>(Hidden::Include)) list->Upgrade();
    using enum OfficeDataName;
    for (const OfficeDataName upgrade :
         {ManagerMoveSpeedLevel, ManagerCapacityLevel, HelperHireLevel, HelperMoveSpeedLevel, HelperCapacityLevel})
        BusyOffice::Buy(upgrade);
}

TEST(Boosters, LeaveNoTraceInAnyOverlapOrWithUpgradesBoughtMeanwhile) {
    // Called on the spot, so this office is gone before the first boosted one opens. It runs 1 + 7
    // seconds around the upgrades, as long as the 1 + 1 + 6 of the boosted runs.
    const auto unboosted = [] {
        BusyOffice play;
        play.Wait(1);
        BuyUpgrades();
        play.Wait(7);
        return Conditions();
    }();
    // An almost empty map would let the loops below pass without comparing much.
    ASSERT_GE(unboosted.size(), 4u);

    // Starting in ascending order lets next_permutation go through all six orders before it
    // reports the end, so each booster gets to run out first, second and last.
    std::array seconds{3, 4, 5};
    do {
        SCOPED_TRACE(testing::PrintToString(seconds));
        BusyOffice play;
        // The array becomes a tuple so that tie can assign all three at once, in the order fever,
        // scooter, double income. With {3, 4, 5} fever ends first.
        std::tie(Timing().activeFeverMode, Timing().activeScooterMode, Timing().active2XIncomeMode) =
            std::tuple_cat(seconds);
        Service().ActiveFeverAnotherWhere();
        Service().ActiveSkateAnotherWhere();
        Service().Active2XIncomeMode();
        play.Wait(1);
        BuyUpgrades();
        play.Wait(1);
        for (const auto& [id, boosted] : Conditions()) {
            // Two seconds in, even the shortest booster of 3 seconds is running, so everyone but
            // the vip must differ from the unboosted office. An id that the unboosted office lacks
            // makes at() throw.
            if (!id.starts_with("vip")) EXPECT_NE(boosted, unboosted.at(id)) << id;
        }
        for (const auto& list : Scenes::FindAll<BaseUpgradableItemsList>(Hidden::Include)) {
            // Fever shows the last model of the list, also at a station that was upgraded while it
            // lasted.
            EXPECT_TRUE(list->itemesList.back()->IsRunning()) << list->StationId();
        }
        // This brings the time since the start to 8 seconds, past the longest booster of 5 and its
        // closing moment.
        play.Wait(6);
        for (const auto& [id, after] : Conditions()) EXPECT_EQ(after, unboosted.at(id)) << id;
    } while (std::ranges::next_permutation(seconds).found);
}

TEST(Boosters, ADeskPaysDoubleAndTheMagnetFetchesItFromAfar) {
    Play play({.cash = 0, .owned = {"desk1"}});
    play.Wait(1);
    Service().Active2XIncomeMode();
    Service().ActiveMagnet();
    const auto& office = Simulation::GetModel<Office1Model>();
    PaperHolder& tray = *office.paperToMoneyTableList.at(0)->paperHolder;
    for (int sheet = 0; sheet < 3; ++sheet) tray.Push(office.paperPool->Request());
    // The sheets were pushed directly, so the desk is told of them by message.
    Simulation::Schedule<PaperTransportToHolderStart>().toHolder = tray;
    play.Wait(15);
    // Three sheets at double pay give six times the currency amount. The player never walks to the
    // desk, so all of it has to come by magnet.
    EXPECT_EQ(play.Cash(), 2 * 3 * CurrentOffice().normalCurrency.Amount);
}

TEST(SingleBoosterWidgets, ThePopupsReportTheirOfferAndCloseOnEitherButton) {
    const struct {
        const char* key;
        const char* button;
        std::vector<std::string> events;
    } cases[] = {{"MagnetPopup", "body/cancel", {"MaxMagnetPopup"}},
                 {"ScooterPopup", "body/advert", {}},
                 {"XIncomePopup", "body/advert", {}},
                 {NoAdsPopup::kTemplate, "body/buy", {"MaxScooterPopup"}}};
    for (const auto& [key, button, events] : cases) {
        SCOPED_TRACE(key);
        Play play;
        play.Wait(1);
        // Takes out and drops what was logged while the game started, so that the next Take holds
        // the popup's own records.
        AnalyticsRecords::Take();
        auto& popup = Instantiate(Templates::Get(key)).Get<SingleBoosterPopup>();
        popup.FillPopup();
        WindowController::ShowDialog(popup, WindowShowType::STACK);
        play.Wait(0.5);
        std::vector<std::string> logged;
        for (const AnalyticsRecord& record : AnalyticsRecords::Take()) {
            if (record.kind == "event") logged.push_back(record.name);
        }
        EXPECT_EQ(logged, events);
        play.Tap(button);
        play.Wait(1);
        EXPECT_FALSE(Offers::WindowShows());
        EXPECT_FALSE(play.Sees("No, thanks"));
    }
}

TEST(SingleBoosterWidgets, GrantNothingAndLeaveTheRotationAlone) {
    Offers play;
    WindowHelper::Show<MagnetPopup>(WindowType::MagnetPopup, WindowShowType::STACK, &MagnetPopup::FillPopup);
    play.Wait(0.5);
    play.Tap("body/advert");
    play.Wait(1);
    EXPECT_FALSE(Offers::WindowShows());

    Timing().activeBoosterObject = 2;
    Object& root = Service().Self().AddChild("single", CurrentOffice().player->Self().Position()).Hide();
    auto& looks = root.Add<XIncomeZoneObject>();
    // Both pairs share the same two objects: index 0 for idle, hidden at first, and index 1 for
    // active. After the advert the two must have changed places.
    looks.border = looks.model = {root.AddChild("idle").Hide(), root.AddChild("active")};
    // The view is borrowed from the real double income zone, so the ring needs no parts of its
    // own.
    root.Add<xIncomeZone>().view = play.Zone(XIncom).boosterZone->view;
    AddTrigger(root, Vec3(2));
    int adverts = 0;
    looks.Listen(ADSuccessfulEvent::OnExecute(), [&] { ++adverts; });
    root.Show();
    // The player already stands inside the trigger, so the ring starts to fill without a walk.
    // Eight seconds leave time for a second filling, which must not lead to a second advert.
    play.Wait(8);

    EXPECT_EQ(adverts, 1);
    EXPECT_TRUE(looks.model[0]->IsActive());
    EXPECT_FALSE(looks.model[1]->IsActive());
    // Neither the popup nor the zone may switch a booster on, although an advert was watched in
    // both.
    EXPECT_FALSE(Service()._IsActivexIncome || Service()._IsActiveMagnet);
    EXPECT_TRUE(play.Offered(Magnet));
}

} // namespace
} // namespace Quillmont
