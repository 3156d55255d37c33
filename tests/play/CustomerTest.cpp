/*
 * Runs an office with customers, a cashier and counter helpers, and checks money, queue places and
 * animations after simulated time has passed. Most tests start from Shop, where the desk is
 * already owned, let time run with Wait or Frames, and then read the game's objects directly.
 * Booster and office events are scheduled, not called, so a test steps on before it looks at their
 * effect. Sums are written as multiples of the office's price, so they do not depend on its value.
 */
#include <set>

#include "content/templates/Customers.h"
#include "content/templates/Stacks.h"
#include "engine/motion/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "game/customers/Cashier.h"
#include "game/customers/CashierCounterHelper.h"
#include "game/customers/CustomerOffice1.h"
#include "game/customers/CustomerQueue.h"
#include "game/hud/WaveCharacter.h"
#include "game/kernel/DataAssets.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/BoosterMessages.h"
#include "game/kernel/messages/OfficeMessages.h"
#include "game/stacks/ItemPools.h"
#include "game/staff/AnimationController.h"
#include "game/stations/TakeAwayDesk.h"
#include "game/zones/UnlockZoneKinds.h"
#include "packages/economy/Configuration.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

/// An office whose customer desk is bought.
struct Shop : Play {
    // Till() takes the first cashier with at(0), so one must be listed before any helper is used.
    // These two frames run before the test body does.
    Shop() : Play({.cash = 0, .owned = {"printer_100", "TakeAway"}}) { Frames(2); }

    static Cashier& Till() { return *CurrentOffice().cashierList.at(0); }
    static CustomerQueue& Line() { return *Till().customerQueue; }
    // Dereferences the first customer unchecked, so the line must have somebody in it.
    static CustomerOffice1& Head() { return *Line().GetFirstCustomer().As<CustomerOffice1>(); }
    // The tokens that lie at the till, which are not yet the player's cash: the balance is raised
    // by standing in the cash zone.
    static int Takings() { return Till()._tokenHolder->TokensAmount; }
    static int Price() { return CurrentOffice().normalCurrency.Amount; }

    // The order of the two conditions matters: Head() is evaluated only once Count() is above
    // zero. Assert the result, since the run can also end at its limit of 20 with no head ready.
    bool AwaitHead() {
        return RunUntil([] { return Line().Count() > 0 && Head().paperCountUi->IsActive(); }, 20);
    }
    // Puts sheets on the desk straight from the pool, with no player carrying them, so a test
    // controls the exact number.
    static void Stock(int sheets) {
        PaperHolder& pile = *Scenes::Find<TakeAwayDesk>()->paperHolder;
        for (int i = 0; i < sheets; ++i) pile.Push(Simulation::GetModel<Office1Model>().paperPool->Request());
    }
};

TEST(Customers, ComeOnceTheDeskIsBoughtAndPayForThePaperThatThePlayerBrings) {
    Play play{{.cash = 100000, .owned = {"printer_100"}}};
    play.Wait(5);
    // With only the printer owned, five seconds bring nobody. The customers seen later therefore
    // come from the bought desk.
    EXPECT_TRUE(CurrentOffice().customersList.empty());

    play.StandIn("zones/TakeAway", 4);
    ASSERT_EQ(CurrentOffice().cashierList.size(), 1u);
    const int cash = play.Cash();
    // The size of an order is not known here and one load may not cover it, so the trips repeat
    // until the till holds something, three at most.
    for (int trip = 0; trip < 3 && Shop::Takings() == 0; ++trip) {
        play.StandIn("table/send", 2);
        play.StandIn("counter/receive", 4);
    }
    play.StandIn("customerDesk/cash", 3);
    EXPECT_GT(play.Cash(), cash);
    // Only whole tokens are paid: at a price of 5 a gain of 15 passes and one of 17 fails.
    EXPECT_EQ((play.Cash() - cash) % Shop::Price(), 0);
}

TEST(Customers, EightQueueAndEachPaysForItsSheetsBeforeTheLineMovesUp) {
    Shop shop;
    shop.Wait(40);
    // A copy on purpose. The office's own list changes when somebody leaves, while queued[0] and
    // queued[1] go on naming the same two customers to the end of the test.
    const auto queued = CurrentOffice().customersList;
    ASSERT_EQ(queued.size(), 8u);
    std::set<std::string> looks;
    for (int i = 0; i < 8; ++i) {
        const auto customer = queued[size_t(i)].As<CustomerOffice1>();
        // Places lie 2.4 apart along z, from 1.4 on: place 0 is at 1.4, place 3 at 8.6 and place 7
        // at 18.2. The tolerance allows for an agent that stops just short of its goal.
        EXPECT_LT(customer->DistanceTo({-21, 0, 1.4f + 2.4f * float(i)}), 0.11f) << i;
        EXPECT_EQ(customer->paperCountUi->IsActive(), i == 0);
        EXPECT_EQ(customer->paperCountTXt->GetText(), std::to_string(customer->paperCount));
        looks.insert(customer->meshRenderer->ModelKey());
    }
    EXPECT_GT(looks.size(), 2u);

    const int wanted = shop.Head().paperCount;
    // One sheet short at first: an order of 3 yields nothing for two sheets, and all three prices
    // once the third arrives.
    shop.Stock(wanted - 1);
    shop.Wait(2);
    EXPECT_EQ(shop.Takings(), 0);
    shop.Stock(1);
    shop.Wait(3);
    EXPECT_EQ(shop.Takings(), wanted * shop.Price());
    EXPECT_EQ(queued[0]->holderBase->Count(), wanted);
    // Compares addresses, so it must be the very customer who stood second, not a new one in the
    // same place.
    EXPECT_EQ(&shop.Head(), queued[1].Get());
    EXPECT_TRUE(shop.Head().paperCountUi->IsActive());
    EXPECT_LT(queued[2]->DistanceTo(shop.Line().GetQueuePos(1)), 0.11f);

    EXPECT_TRUE(shop.RunUntil([&] { return !queued[0]; })) << "the one who paid never left";
    EXPECT_EQ(CurrentOffice().customersList.size(), 8u);
}

TEST(Customers, FeverDoublesTheirSpeedAndDoubleIncomeCountsFromTheNextToken) {
    Shop shop;
    ASSERT_TRUE(shop.AwaitHead());
    // Both values are read before the event, so the checks hold for any base speed and payment
    // time. Doubling and halving a float is exact, hence the plain equality below.
    const float speed = shop.Head()._agent->speed;
    const float payTime = shop.Till().GetPaymentTime();
    Simulation::Schedule<ActiveFeverModeEvent>();
    shop.Frames(2);
    EXPECT_EQ(shop.Head()._agent->speed, 2 * speed);
    EXPECT_EQ(shop.Till().GetPaymentTime(), payTime / 2);
    Simulation::Schedule<DeactiveFeverModeEvent>();
    shop.Frames(2);
    EXPECT_EQ(shop.Head()._agent->speed, speed);

    shop.Till().EndOfPayment(nullptr, 3);
    Simulation::Schedule<Active2xIncomeEvent>();
    shop.Wait(0.5);
    // Three tokens were due. The first counts once, as it lands before the scheduled event takes
    // effect, and the other two count double: 1 + 2 + 2 = 5 prices.
    EXPECT_EQ(shop.Takings(), (1 + 2 + 2) * shop.Price());
    shop.Till().EndOfPayment(nullptr, 0);
    shop.Wait(0.5);
    // The call with 0 pays the earlier three tokens again, now all at double: 3 * 2 = 6 prices on
    // top of the 5, which makes 11.
    EXPECT_EQ(shop.Takings(), (5 + 6) * shop.Price()) << "no amount repeats the last one";
}

TEST(Customers, LeavingTheOfficePaysTheOpenSaleAndStopsThem) {
    Shop shop;
    ASSERT_TRUE(shop.AwaitHead());
    // Held in a Ref because Head() asks the line anew at each call and could name somebody else
    // after the sale.
    const Ref<CustomerOffice1> head = shop.Head();
    Simulation::Schedule<ChangeOfficeEvent>();
    shop.Wait(2);
    // No paper was put on the desk, yet the whole order is paid. The customer then still stands in
    // the first place, as they no longer move.
    EXPECT_EQ(shop.Takings(), head->paperCount * shop.Price());
    EXPECT_LT(head->DistanceTo(shop.Line().GetFirstPos()), 0.11f);
}

/// The shared states, as a customer who carries goods to the line would use them.
class ShopperGraph final : public CustomerStateMachineBase {
    // The links lead one way, from idle to walking to queueing, and the last state gets no link
    // out, so a shopper stays in the line. The state returned is the one that the machine starts
    // in.
    AbstractState& ConfigureStateMachine() override {
        auto& customer = Self().Get<CustomerBase>();
        auto& idle = AddState<CustomerIdleState>(customer);
        auto& walk = AddState<CustomerMoveToCashierZoneState>(customer);
        idle.AddLink(walk);
        walk.AddLink(AddState<CustomerQueueState>(customer));
        return idle;
    }
};

TEST(Customers, AShopperWaitsForTheSpawnerJoinsTheChosenLineAndTimesItsPayment) {
    Shop shop;
    auto& shopper = CurrentOffice().customerFactory.Create({-21, 0, 12}).Get<CustomerBase>();
    // The factory's own machine is switched off before the new graph is added, or two machines
    // would steer one customer.
    shopper.stateMachine->SetEnabled(false);
    shopper.Self().Add<ShopperGraph>();
    shopper.Initialized(shop.Till());
    shop.Wait(0.5);
    EXPECT_FALSE(shopper.GetCashierQueue());
    shop.Wait(6);
    // Indices count from zero, so 1 is the second place, behind a customer who was already in the
    // line.
    EXPECT_EQ(shop.Line().GetCustomerIndex(shopper), 1);
    EXPECT_LT(shopper.DistanceTo(shop.Line().GetQueuePos(1)), 0.11f);
    EXPECT_EQ(shopper._animationController->anim->StateName(), "Collect");

    // Both fields are set before ShowTimer is called, since the timer hides progressObj when it
    // has run out.
    shopper.progressObj = AddWorldCanvas(shopper.Self(), "timer", kZero, {30, 30}).Self();
    shopper.progressBar = AddImage(shopper.progressObj, "ring", Place::Fill());
    shopper.ShowTimer();
    // Looks just before and just after the end: with a payment time of 2 the checks fall at 1.9
    // and 2.1.
    shop.Wait(shop.Till().GetPaymentTime() - 0.1);
    EXPECT_FALSE(shopper.IsCompletedPayment());
    shop.Wait(0.2);
    EXPECT_TRUE(shopper.IsCompletedPayment());
    EXPECT_FALSE(shopper.progressObj->IsActive());
}

// Builds a counter by hand and fills its fields, which has to be done before the till is
// initialised with it. The zone hangs from the scene root, so the line's own position does not
// shift the given area; the rest hangs below the line.
CashierCounterHelper& AddCounter(CustomerQueue& line, const Area& place) {
    auto& counter = line.Self().Add<CashierCounterHelper>();
    counter.cashierHelperZone = AddZone<CashierHelperZone>(Scenes::Root(), "counter", place);
    counter.cashierHelper = line.Self().AddChild("helper");
    counter.cashierHelper->Add<Animator>("staff");
    counter.cashierHelper->Add<AnimationController>();
    counter.cashierHelperZoneView = line.Self().AddChild("view");
    // The price zone is not under test, so it stays asleep below a hidden object.
    counter.helperUnlockZoneObj = line.Self().AddChild("asleep").Hide().AddChild("offer");
    counter.helperUnlockZone = counter.helperUnlockZoneObj->AddChild("zone").Add<CashierhelperUnlockzone>();
    return counter;
}

TEST(Cashier, OpensItsSecondLineOnceTheFirstCounterIsStaffed) {
    Shop shop;
    ASSERT_TRUE(shop.AwaitHead());
    Cashier& till = shop.Till();
    const Vec3 behindCounter{-2, 0, 3};
    till.customerQueue2 = AddCustomerLine(till.Self(), "second", kRight, kRight - kForward, 2);
    till.cashierCounter = AddCounter(*till.customerQueue, {behindCounter, 2, 2});
    // This zone lies far from both spots that the player walks to below, so only the first counter
    // gets staffed.
    till.cashierCounter2 = AddCounter(*till.customerQueue2, {{-21, 0, -20}, 2, 2});
    // The choice can differ from call to call, so it is asked 30 times and the set keeps each line
    // once. If two lines were equally likely, one would be missed about twice in a billion runs.
    const auto linesChosen = [&] {
        std::set<CustomerQueue*> lines;
        for (int i = 0; i < 30; ++i) lines.insert(&till.GetCashierQueue());
        return lines;
    };
    const auto item = [](const char* id) { return Configuration::Load().GetPlayerInventoryItem(id); };

    till.Initialized("TakeAway", item("bindingHelper"), item("storageHelper"));
    // The till was in the list already, and initialising it again must not enter it twice.
    EXPECT_EQ(CurrentOffice().cashierList.size(), 1u);
    EXPECT_EQ(till.cashierCounter->animationController,
              till.cashierCounter->GetCashierHelper().Find<AnimationController>())
        << "found although he is not hired yet";
    EXPECT_FALSE(Cashier::HasCashierHelper(till.cashierCounter));
    EXPECT_FALSE(till.cashierCounter2->helperUnlockZoneObj->IsActive());
    EXPECT_EQ(linesChosen(), std::set{till.customerQueue.Get()});

    shop.WalkTo(behindCounter);
    // The player standing behind the counter counts as staff for this call. That opens the offer
    // at the second counter although no helper is hired, and both lines stay open after the player
    // has left.
    till.ControllCashierLine();
    EXPECT_TRUE(till.cashierCounter2->helperUnlockZoneObj->IsActive());
    EXPECT_FALSE(till.cashierCounter->GetCashierHelper().IsActive());
    shop.WalkTo(kZero);
    EXPECT_FALSE(Cashier::HasCashierHelper(till.cashierCounter));
    EXPECT_EQ(linesChosen().size(), 2u);
    // AwaitHead has made sure that somebody stands in this line, so a capacity of 1 leaves it no
    // room.
    till.customerQueue->capacity = 1;
    EXPECT_EQ(linesChosen(), std::set{till.customerQueue2.Get()}) << "the first line is full";

    // Shop owns this item, so naming it as the first helper's makes him count as hired.
    till.Initialized("TakeAway", item("printer_100"));
    EXPECT_TRUE(Cashier::HasCashierHelper(till.cashierCounter)) << "its item is owned";
    EXPECT_TRUE(till.cashierCounter->GetCashierHelper().IsActive());
}

TEST(Greeter, WavesAtThePlayerAndThenRests) {
    Play play;
    auto& greeter = *Scenes::Find<WaveCharacter>();
    greeter.waitTime = 8;
    // One visit waits 2.5 away from the greeter and then comes close. The second visit falls
    // within the rest of 8 that follows a wave. With the extra 3, the third comes 2.5 + 3 + 2.5 =
    // 8 plus the walking after it, just past the rest.
    const auto wavesOnAVisit = [&] {
        play.WalkTo({-13, 0, 4});
        play.Wait(2.5);
        EXPECT_EQ(greeter.anim->StateName(), "Idle");
        play.WalkTo({-15.5f, 0, 4});
        return greeter.anim->StateName() == "Wave";
    };
    EXPECT_TRUE(wavesOnAVisit());
    EXPECT_FALSE(wavesOnAVisit());
    play.Wait(3);
    EXPECT_TRUE(wavesOnAVisit());
}

} // namespace
} // namespace Quillmont
