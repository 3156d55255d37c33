/*
 * Tests how goods are packed and paid for at a counter. Counter assembles a small shop by hand,
 * and its Arrive puts a customer at the head of the line with a state machine that waits for
 * service, pays and leaves. Service starts once the player or a hired helper attends the counter:
 * the player packs with the desk's show, the helper with the counter's own. The tests set one of
 * these up, let time run and then look at the item, the box, the line and the tokens at the till.
 * The last test covers a desk booster and does without Counter.
 */
#include "content/templates/Customers.h"
#include "content/templates/Stacks.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "game/boosters/StationBoosters.h"
#include "game/customers/Cashier.h"
#include "game/customers/CashierCounterHelper.h"
#include "game/customers/CustomerQueue.h"
#include "game/customers/CustomerStateMachineBase.h"
#include "game/customers/CustomerStates.h"
#include "game/customers/CustomerWaitToPlayStateOffice2.h"
#include "game/customers/PackingBox.h"
#include "game/kernel/DataAssets.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/BoosterMessages.h"
#include "game/stacks/ItemPools.h"
#include "game/staff/AnimationController.h"
#include "game/stations/PaperToMoneyTable.h"
#include "game/zones/UnlockZoneKinds.h"
#include "packages/economy/Configuration.h"
#include "packages/economy/Economy.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

/// Pays at a packing counter and walks out; with a toy, or else with a book.
template <class WaitToPay = CustomerWaitToPlayStateOffice2>
class PackerGraph final : public CustomerStateMachineBase {
    AbstractState& ConfigureStateMachine() override {
        auto& customer = Self().template Get<CustomerBase>();
        auto& pay = AddState<WaitToPay>(customer);
        pay.AddLink(AddState<CustomerExitFromShopState>(customer));
        return pay;
    }
};

/// The first office's desk, given a packing show of its own and a second line with a counter whose helper packs with
/// another show. A customer holding one sheet stands at the head of that line.
struct Counter : Play {
    static constexpr Vec3 kHead{-12, 0, 6};
    static constexpr int kTokens = 4;

    Counter() : Play({.cash = 0, .owned = {"printer_100", "TakeAway"}}) {
        Frames(2);
        till = CurrentOffice().cashierList.at(0);
        // The sums in the tests rest on these two values: four tokens for a sheet, and three
        // seconds to pay, which fever mode cuts to 1.5.
        till->data->tokenPerPaper = kTokens;
        till->data->paymentTime = 3;
        till->DeactiveFever();
        till->packingBoxAnimationSystem = AddPackingShow(till->Self(), {0, 1.2f, 0});
        line = AddCustomerLine(Scenes::Root(), "packLine", kHead, kHead + 6.0f * kForward, 3);

        counter = line->Self().Add<CashierCounterHelper>();
        counter->cashierHelperZone = AddZone<CashierHelperZone>(Scenes::Root(), "counter", {{-12, 0, 0}, 2, 2});
        counter->cashierHelper = line->Self().AddChild("helper");
        counter->cashierHelper->Add<Animator>("staff");
        counter->cashierHelper->Add<AnimationController>();
        counter->cashierHelperZoneView = line->Self().AddChild("view");
        counter->helperUnlockZoneObj = line->Self().AddChild("asleep").Hide().AddChild("offer");
        counter->helperUnlockZone = counter->helperUnlockZoneObj->AddChild("zone").Add<CashierhelperUnlockzone>();
        counter->cashierPackingSystem = line->Self().Add<CashierPackingSystem>();
        counter->cashierPackingSystem->packingBoxAnimationSystem = AddPackingShow(line->Self(), {0, 1.2f, -1});
        // Comes last, when the links above are set. The helper has not been bought at this point,
        // so a test that wants one buys it and calls Initialized again.
        counter->Initialized(Configuration::Load().GetPlayerInventoryItem("bindingHelper"));
    }

    template <class WaitToPay = CustomerWaitToPlayStateOffice2>
    CustomerBase& Arrive(int sheets = 1) {
        auto& one = CurrentOffice().customerFactory.Create(kHead).Get<CustomerBase>();
        // The customer's own state machine is switched off so that the PackerGraph added at the
        // end is the only one to move it.
        one.stateMachine->SetEnabled(false);
        one.progressObj = AddWorldCanvas(one.Self(), "timer", kZero, {30, 30}).Self();
        one.progressBar = AddImage(one.progressObj, "ring", Place::Fill());
        // The customer is tied to the desk's till although it queues in the second line, which is
        // why Takings counts the tokens there.
        one.Initialized(*till);
        for (int i = 0; i < sheets; ++i) {
            one.holderBase->Self().Get<PaperHolder>().Push(Simulation::GetModel<Office1Model>().paperPool->Request());
        }
        line->Push(one);
        one.SetCashierQueue(line);
        // Added after the sheets, the line and the queue link, so that the waiting state finds a
        // customer who is ready to be served.
        one.Self().Add<PackerGraph<WaitToPay>>();
        return one;
    }

    int Takings() const { return till->_tokenHolder->TokensAmount; }
    // The length of one flight at normal pace. A book's flight in fever mode is this divided by
    // kFeverSpeed.
    static float Flight(const OutdoorPackingBoxAnimation& show) {
        return show.appearDuration + CustomerWaitToPlayStateOffice2::kFlightExtraSeconds;
    }

    Ref<Cashier> till;
    Ref<CustomerQueue> line;
    Ref<CashierCounterHelper> counter;
};

TEST(PackingBox, ThePoolKeepsItsBoxesReadyAndTheShowSettlesEachOnItsPlace) {
    Play play;
    OutdoorPackingBoxAnimation& show = AddPackingShow(Scenes::Root(), {0, 1, 0});
    OutdoorPackPool& pool = *show.packPool;
    play.Frames(1);
    EXPECT_EQ(pool.Ready(), OutdoorPackPool::kReadyBoxes);

    show.PlayAppearBox();
    const Ref<OutdoorPackObject> first = show.lastAppeared;
    ASSERT_TRUE(first) << "taken at once";
    EXPECT_TRUE(first->Self().IsActive());
    EXPECT_TRUE(first->IsOpen());
    EXPECT_EQ(pool.Ready(), OutdoorPackPool::kReadyBoxes) << "a box handed out is replaced";
    play.Wait(show.appearDuration + 0.05);
    EXPECT_LT(Distance(first->Self().Position(), show.GetBoxWorldPosition()), 1e-3f);
    EXPECT_LT(Distance(first->Self().LocalScale(), show.appearPoint_01.scale), 1e-3f) << "keeps the middle scale";

    show.PlayAppearBox();
    EXPECT_NE(show.lastAppeared, first);
    show.CloseBox();
    EXPECT_FALSE(show.lastAppeared->IsOpen());
    EXPECT_TRUE(first->IsOpen()) << "only the last box closes";

    first->ReturnToPool();
    EXPECT_FALSE(first->Self().IsActive());
    // One more than before, because the box was already replaced when it was handed out and now
    // comes back on top of that.
    EXPECT_EQ(pool.Ready(), OutdoorPackPool::kReadyBoxes + 1);
    first->Self().Destroy();
    play.Frames(1);
    // Asks for one box more than the kReadyBoxes + 1 that were counted with the destroyed one, so
    // that its turn would come up within the loop.
    for (int i = 0; i < OutdoorPackPool::kReadyBoxes + 2; ++i) show.PlayAppearBox();
    EXPECT_TRUE(show.lastAppeared) << "a box that is gone is never handed out";
}

TEST(PackingCounter, AnUnservedCounterKeepsItsCustomerWaitingAndThePlayerAtItHasTheTopItemPacked) {
    Counter shop;
    CustomerBase& customer = shop.Arrive();
    const Ref<Object> hands = customer.holderBase->Self();
    const Ref<Object> sheet = customer.holderBase->ObjectAt(0);
    const Vec3 restScale = sheet->LocalScale();
    OutdoorPackingBoxAnimation& deskShow = *shop.till->packingBoxAnimationSystem;
    shop.Wait(2);
    // Taken while the sheet is still in the hands, as the closed box is later expected at a fixed
    // offset from this position, turned with the hands.
    const Vec3 held = sheet->Position();
    EXPECT_FALSE(deskShow.lastAppeared);
    EXPECT_FALSE(customer.progressObj->IsActive());

    shop.counter->cashierHelperZone->isPlayerCashier = true;
    shop.Frames(1);
    ASSERT_TRUE(deskShow.lastAppeared) << "the player is served from the desk's own show";
    EXPECT_FALSE(shop.counter->cashierPackingSystem->packingBoxAnimationSystem->lastAppeared);
    const Ref<OutdoorPackObject> box = deskShow.lastAppeared;
    EXPECT_TRUE(customer.progressObj->IsActive());
    EXPECT_FALSE(sheet->IsInside(*hands));
    // Slightly under two, since the sheet may already have begun to shrink towards its own size in
    // the frame that has passed.
    EXPECT_GT(sheet->LocalScale().x, 1.9f * restScale.x) << "it starts at double size";

    // The player leaves after a single frame, and the rest of the test shows that a service once
    // begun runs to its end without anyone at the counter.
    shop.counter->cashierHelperZone->isPlayerCashier = false;
    shop.Wait(Counter::Flight(deskShow) + 0.05);
    EXPECT_TRUE(sheet->IsInside(box->Self()));
    EXPECT_FALSE(sheet->IsActive());
    EXPECT_FALSE(box->IsOpen());
    EXPECT_LT(Distance(sheet->LocalScale(), restScale), 1e-4f) << "it lands at its own size";

    shop.Wait(Counter::Flight(deskShow));
    EXPECT_EQ(box->Self().Parent(), hands) << "the closed box is the customer's to carry";
    EXPECT_LT(Distance(box->Self().Position(), held + hands->Rotation() * Vec3{0.1f, -0.2f, 0.3f}), 1e-3f);
    EXPECT_EQ(shop.Takings(), 0) << "the timer still runs, though the player has left";
    EXPECT_EQ(shop.line->GetCustomerIndex(customer), 0);

    // Waits out the rest of the payment. The two flights cancel out in the sum: 2 flights + 0.05
    // have passed, and 3 - 2 flights + 0.05 + 4 * 0.1 follow, so about 3.5 seconds in all whatever
    // a flight takes. That is three to pay, 0.1 for each of the four tokens and 0.1 to spare.
    shop.Wait(3 - 2 * Counter::Flight(deskShow) + 0.05 + Counter::kTokens * 0.1);
    EXPECT_EQ(shop.Takings(), Counter::kTokens * CurrentOffice().normalCurrency.Amount);
    EXPECT_EQ(shop.line->Count(), 0) << "the next one may walk up";
}

TEST(PackingCounter, AHiredHelperPacksWithTheCountersShowUntilPaidAndFeverSpeedsTheFlight) {
    Counter shop;
    Economy::BuyInventoryItem(Configuration::Load().GetPlayerInventoryItem("bindingHelper"));
    // The fixture made this call before the purchase, so it is repeated for the counter to take
    // the helper on.
    shop.counter->Initialized(Configuration::Load().GetPlayerInventoryItem("bindingHelper"));
    Simulation::Schedule<ActiveFeverModeEvent>();
    shop.Frames(2);
    CustomerBase& customer = shop.Arrive();
    // Needed besides the event above, which was sent before this customer existed.
    customer.ActiveFever(); // One who comes in during fever mode misses it.
    const Ref<Object> sheet = customer.holderBase->ObjectAt(0);
    Animator& figure = shop.counter->GetCashierHelper().Get<Animator>();
    shop.Frames(2);
    ASSERT_EQ(shop.till->GetPaymentTime(), 1.5f);
    OutdoorPackingBoxAnimation& counterShow = *shop.counter->cashierPackingSystem->packingBoxAnimationSystem;
    ASSERT_TRUE(counterShow.lastAppeared);
    EXPECT_FALSE(shop.till->packingBoxAnimationSystem->lastAppeared);
    EXPECT_EQ(figure.StateName(), "Pack");

    const double start = Time::Now();
    ASSERT_TRUE(shop.RunUntil([&] { return !sheet->IsActive(); }, 2));
    EXPECT_NEAR(Time::Now() - start, Counter::Flight(counterShow) / CustomerWaitToPlayStateOffice2::kFeverSpeed, 0.05);
    // The sheet is in its box but the payment still runs, so the helper must not have gone back to
    // rest yet.
    EXPECT_EQ(figure.StateName(), "Pack");
    ASSERT_TRUE(shop.RunUntil([&] { return shop.line->Count() == 0; }, 2));
    EXPECT_NEAR(Time::Now() - start, 1.5, 0.1);
    shop.Frames(2);
    EXPECT_EQ(figure.StateName(), "Idle") << "back to rest once paid";
}

TEST(PackingCounter, AToyFliesIntoItsBoxAtTheSamePaceInFeverMode) {
    Counter shop;
    shop.counter->cashierHelperZone->isPlayerCashier = true;
    shop.Frames(2);
    CustomerBase& customer = shop.Arrive<CustomerWaitToPlayStateOffice2_Toy>();
    customer.ActiveFever();
    const Ref<Object> toy = customer.holderBase->ObjectAt(0);
    shop.Frames(1);
    const double start = Time::Now();
    ASSERT_TRUE(shop.RunUntil([&] { return !toy->IsActive(); }, 2));
    // Unlike the book's flight in the test before, the expected time is not divided by
    // kFeverSpeed, although the customer has been put in fever mode.
    EXPECT_NEAR(Time::Now() - start, Counter::Flight(*shop.till->packingBoxAnimationSystem), 0.05);
}

TEST(PackingCounter, ACustomerWithNothingInHandIsServedWithoutABoxAndStillPays) {
    Counter shop;
    shop.counter->cashierHelperZone->isPlayerCashier = true;
    shop.Arrive(0);
    ASSERT_TRUE(shop.RunUntil([&] { return shop.line->Count() == 0; }, 4));
    EXPECT_FALSE(shop.till->packingBoxAnimationSystem->lastAppeared);
    shop.Wait(0.1 * Counter::kTokens + 0.05);
    // The same sum as for one sheet: empty hands change the packing, not the price.
    EXPECT_EQ(shop.Takings(), Counter::kTokens * CurrentOffice().normalCurrency.Amount);
}

TEST(DeskBoosterOffice2, SwitchesTheDesksPaceAndItsDoubleIncomeWithTheBoosters) {
    Play play{{.owned = {"printer_100", "desk1"}}};
    play.Frames(2);
    PaperToMoneyTable& desk = *Scenes::Find<PaperToMoneyTable>();
    // The desk's own booster is switched off so that the changes seen below can come only from the
    // one added next.
    desk.Self().FindInChildren<DeskBooster>()->SetEnabled(false);
    auto& booster = desk.Self().AddChild("booster").Add<DeskBoosterOffice2>();
    booster.paperToMoney = desk;
    // A copy, so that the later comparison shows whether the desk's wait was changed in the
    // meantime.
    const Wait pace = desk.convertDelay;

    Simulation::Schedule<ActiveFeverModeEvent>();
    Simulation::Schedule<Active2xIncomeEvent>();
    play.Frames(2);
    EXPECT_EQ(desk.convertingDelay, 0.5f);
    EXPECT_EQ(desk.convertDelay.seconds, pace.seconds) << "the wait in force changes only when the desk builds it";
    EXPECT_TRUE(desk.isActiveFeverMode);
    EXPECT_TRUE(desk.isActive2XInComeMode);
    EXPECT_TRUE(desk.profitPs->IsActive());
    Simulation::Schedule<DeactiveFeverModeEvent>();
    Simulation::Schedule<Deactive2xIncomeEvent>();
    play.Frames(2);
    EXPECT_EQ(desk.convertingDelay, 1.0f);
    EXPECT_FALSE(desk.isActiveFeverMode);
    EXPECT_FALSE(desk.isActive2XInComeMode);
    EXPECT_FALSE(desk.profitPs->IsActive());
}

} // namespace
} // namespace Quillmont
