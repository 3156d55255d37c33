// The book store's counter in its own scene: bought by walking into its zone, served by the player or its cashier.
#include "content/templates/Customers.h"
#include "content/templates/Figure.h"
#include "content/templates/Items.h"
#include "content/templates/Stacks.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "game/customers/Cashier.h"
#include "game/customers/CashierCounterHelper.h"
#include "game/customers/CustomerQueue.h"
#include "game/customers/CustomerStateMachineBase.h"
#include "game/customers/CustomerStates.h"
#include "game/customers/CustomerWaitToPlayStateOffice2.h"
#include "game/customers/PackingBox.h"
#include "game/kernel/DataAssets.h"
#include "game/kernel/OfficeModel.h"
#include "game/stacks/BookHolder.h"
#include "game/stations/VendingMachine.h"
#include "packages/windows/WindowController.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

/// Where a paid customer stays, so that what it carries can be looked at.
class StayState final : public CustomerState {
public:
    using CustomerState::CustomerState;
    Routine Execute() override {
        co_await Until([] { return false; });
    }
};

class BuyerGraph final : public CustomerStateMachineBase {
    AbstractState& ConfigureStateMachine() override {
        auto& buyer = Self().Get<CustomerBase>();
        auto& pay = AddState<CustomerWaitToPlayStateOffice2>(buyer);
        pay.AddLink(AddState<StayState>(buyer));
        return pay;
    }
};

/// A customer who holds one book at the head of the counter's line.
CustomerBase& AddBuyer(Cashier& till) {
    CustomerQueue& line = *till.customerQueue;
    Object& root = Instantiate({"buyer", BuildPaperCustomer}, line.GetFirstPos(), kNoRotation);
    auto& buyer = root.Get<CustomerBase>();
    buyer.stateMachine->SetEnabled(false);
    buyer.progressObj = AddWorldCanvas(root, "timer", kZero, {30, 30}).Self();
    buyer.progressBar = AddImage(buyer.progressObj, "ring", Place::Fill());
    auto& books = AddStack<BookHolder>(root.Child(0), "books", kFigureHands, "book_column", 1);
    books.Push(
        Instantiate({"book", [](Object& book) { BuildBook(book, BookTypeOffice1::ScienceBook); }}).Get<BookInstance>());
    buyer.holderBase = books;
    buyer.Initialized(till);
    line.Push(buyer);
    buyer.SetCashierQueue(line);
    root.Add<BuyerGraph>();
    return buyer;
}

TEST(BookCounter, IsBoughtThenThePlayerServesAndEachSaleIsPackedAndPaidInTokens) {
    Play play{{.cash = 5000, .mission = "GetStartRewardOff2", .scene = "Office2"}};
    // The store opens with its welcome gift and asks to be rated.
    ASSERT_TRUE(play.RunUntil([] { return WindowController::IsDialogShowing(WindowType::Office2WelcomePopUp); }, 3));
    play.Wait(0.5);
    play.Tap("Office2WelcomePopUp/claim");
    ASSERT_TRUE(play.RunUntil([] { return !WindowController::IsDialogShowing(WindowType::Office2WelcomePopUp); }, 8));
    if (WindowController::IsDialogShowing(WindowType::RateusPopup)) play.Back();
    play.Wait(1);
    ASSERT_FALSE(WindowController::IsDialogShowing()) << WindowController::CurrentWindow()->Self().name;
    play.StandIn("zones/cashierCounterOff2", 4);
    ASSERT_EQ(CurrentOffice().cashierList.size(), 1u);
    Cashier& till = *CurrentOffice().cashierList.at(0);
    const OutdoorPackingBoxAnimation& show = *till.packingBoxAnimationSystem;
    // The box must be back in the buyer's hands before half the payment time is over, also in fever mode.
    EXPECT_LE(2 * (show.appearDuration + CustomerWaitToPlayStateOffice2::kFlightExtraSeconds),
              till.data->paymentTime / 2);
    EXPECT_NE(till.data.Get(), &DataAsset<CashierData>("offices/Office1Cashier")) << "its tokens per sale are its own";
    EXPECT_FALSE(till.cashierCounter->GetCashierHelper().IsActive()) << "not hired yet";

    CustomerBase& buyer = AddBuyer(till);
    play.Wait(2);
    ASSERT_EQ(buyer.holderBase->Count(), 1);
    const Ref<Object> book = buyer.holderBase->ObjectAt(0);
    EXPECT_FALSE(show.lastAppeared) << "nobody serves yet";

    // The store asks to be rated at each visit.
    play.WalkTo({4, 0, -2.5f});
    play.WalkTo(till.cashierCounter->cashierHelperZone->Self().Position());
    ASSERT_TRUE(play.RunUntil([&] { return bool(show.lastAppeared); }, 3));
    const Ref<OutdoorPackObject> box = show.lastAppeared;
    play.Wait(till.data->paymentTime);
    EXPECT_TRUE(book->IsInside(box->Self()));
    EXPECT_FALSE(box->IsOpen());
    EXPECT_TRUE(box->Self().IsInside(buyer.Self()));
    EXPECT_EQ(till.customerQueue->Count(), 0);

    const int cash = play.Cash();
    play.Wait(1);
    play.WalkTo(till._tokenHolder->Self().Position());
    play.Wait(2);
    EXPECT_EQ(play.Cash() - cash, till.data->tokenPerPaper * CurrentOffice().normalCurrency.Amount);
}

TEST(BookCounter, AHiredCashierServesAndTheCashMachineEarnsAtTheStoresOwnLevel) {
    Play play{{.cash = 0, .owned = {"cashierCounterOff2", "cashierHelperOff2", "vendingOff2"}, .scene = "Office2"}};
    play.Wait(2);
    Cashier& till = *CurrentOffice().cashierList.at(0);
    ASSERT_TRUE(till.cashierCounter->GetCashierHelper().IsActive());
    CustomerBase& buyer = AddBuyer(till);
    ASSERT_TRUE(play.RunUntil([&] { return till.customerQueue->Count() == 0; }, till.data->paymentTime + 1));
    EXPECT_TRUE(buyer.holderBase->Self().FindInChildren<OutdoorPackObject>());

    VendingMachine& machine = *Scenes::Find<VendingMachine>();
    EXPECT_TRUE(machine.Self().IsActiveInHierarchy());
    play.Wait(5);
    EXPECT_GT(machine._tokenHolder->TokensAmount, 0);
}

// Both lines run from the counter towards the door: nobody waits behind the counter, where the second cashier is
// offered, nor on the pile of tokens in front of it.
TEST(BookCounter, BothLinesRunFromTheCounterTowardsTheDoorClearOfItsOffersAndItsPile) {
    Play play{{.owned = {"cashierCounterOff2", "cashierHelperOff2"}, .scene = "Office2"}};
    play.Wait(1);
    Cashier& till = *CurrentOffice().cashierList.at(0);
    const Vec3 counter = till.Self().Position(), door = play.Find("supply/door").Position();
    const Vec3 pile = till._tokenHolder->Self().Position();
    const Vec3 offer = play.Find("cashierHelper2Off2/offer/zone").Position();
    for (const CustomerQueue* line : {till.customerQueue.Get(), till.customerQueue2.Get()}) {
        float last = line->GetQueuePos(0).z;
        for (int slot = 0; slot < line->capacity; ++slot) {
            SCOPED_TRACE(fmt::format("slot {}", slot));
            const Vec3 at = line->GetQueuePos(slot);
            EXPECT_LT(at.z, counter.z - 1) << "in front of the counter";
            EXPECT_GT(at.z, door.z) << "inside the store";
            EXPECT_LE(at.z, last) << "each a step nearer the door";
            EXPECT_GT(Distance(Flat(at), Flat(offer)), 3.0f);
            EXPECT_GT(std::abs(at.x - pile.x), 1.5f) << "beside the pile of tokens";
            last = at.z;
        }
    }
}

} // namespace
} // namespace Quillmont
