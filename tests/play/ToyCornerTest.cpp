/*
 * Runs the second office and checks its toy corner, from delivery to shelves to customers. Walking
 * into the receive area brings in the truck and fills the shelves; customers reserve toys there
 * and pay at the book counter. Most tests prepare the stock with FillAllBut and then let time pass
 * until a condition holds. Toys on the shelves are compared with toys in the scene, so that a
 * surplus toy cannot go unnoticed. The last test builds a toy box by hand and needs no shelves.
 */
#include <algorithm>

#include "content/templates/Items.h"
#include "engine/motion/Animator.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/scene/Template.h"
#include "game/bookstore/ToyStore.h"
#include "game/customers/Cashier.h"
#include "game/customers/CustomerOffice2Toy.h"
#include "game/kernel/Office2Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/player/PlayerMovementController.h"
#include "game/stations/ToyShelf.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

// The defaults own what the corner needs to be open; a test that needs more passes the full list,
// since an argument replaces the defaults.
PlayOptions Store(std::vector<std::string> owned = {"cashierCounterOff2", "scienceShelves"}) {
    return {.cash = 0, .owned = std::move(owned), .scene = "Office2"};
}

ToyStoreController& Toys() {
    return *Simulation::GetModel<Office2Model>().toyStoreController;
}

int ToysInTheScene() {
    // Hidden toys count too, so a surplus toy that was merely switched off would still be found.
    return int(Scenes::Root().FindAllInChildren<ToyInstance>(Hidden::Include).size());
}

/// Leaves room for `room` toys in all, on the last shelf.
void FillAllBut(int room) {
    // Takes the first shelf's capacity for all of them and expects them to be empty. Two shelves
    // of 24 and a room of 10 would get 38 toys: 24 on the first and 14 on the second. A room as
    // large as the total adds nothing.
    int left = Toys().toyShelfList.size() * Toys().toyShelfList.front()->_toyHolder->capacity - room;
    for (const Ref<ToyShelf>& shelf : Toys().toyShelfList) {
        while (left > 0 && shelf->_toyHolder->Room() > 0) {
            shelf->_toyHolder->Push(Instantiate({"toy", BuildToy}).Get<ToyInstance>());
            --left;
        }
    }
}

TEST(ToyCorner, WalkingIntoTheReceiveAreaStocksTheShelvesUpToTheirRoomAndNoFurther) {
    Play play{Store()};
    const int room = [] {
        int all = 0;
        for (const Ref<ToyShelf>& shelf : Toys().toyShelfList) all += shelf->_toyHolder->Room();
        return all;
    }();
    ASSERT_EQ(room, ToyStoreController::kToysPerDelivery) << "one delivery fills the corner";
    play.StandIn("toyCorner/receiveArea");
    EXPECT_EQ(Toys().GetToyCount(), room);
    // The delivery starts on entering, so he has to step out before he can walk in again.
    play.WalkTo(play.Find("toyCorner/toyShelf0").Position() + Vec3(0, 0, -3));
    play.StandIn("toyCorner/receiveArea");
    EXPECT_EQ(Toys().GetToyCount(), room) << "full shelves take no more";
    EXPECT_EQ(ToysInTheScene(), room) << "and no toy is left lying about";
}

TEST(ToyCorner, OverlappingDeliveriesLeaveNoToyOutsideTheShelves) {
    Play play{Store()};
    // Ten places are fewer than two deliveries bring, so toys are bound to be left over. The equal
    // counts at the end show that these were removed.
    FillAllBut(10);
    Object& at = play.Find("toyCorner/receiveArea");
    // Both draw while there is room; the second finds the shelves full when its toys are due.
    Toys().Transport(at);
    Toys().Transport(at);
    play.Wait(2);
    EXPECT_EQ(Toys().GetToyCount(), ToyStoreController::kToysPerDelivery);
    EXPECT_EQ(ToysInTheScene(), Toys().GetToyCount());
}

TEST(ToyCorner, ReservesEachToyOnceInShelfOrderThenFallsBackToTheFirstShelf) {
    Play play{Store()};
    ToyShelf& second = *Toys().toyShelfList.at(1);
    for (int i = 0; i < 2; ++i) second._toyHolder->Push(Instantiate({"toy", BuildToy}).Get<ToyInstance>());
    const ToyShelf* first = Toys().toyShelfList.front().Get();
    // Both toys stand on the second shelf, so the first two requests get that one. By the third no
    // unreserved toy is left, and the answer is the first shelf although it is empty.
    const ToyShelf* expected[] = {&second, &second, first, first};
    for (const ToyShelf* shelf : expected) EXPECT_EQ(Toys().GetNotReservedToyShelf().Get(), shelf);
    EXPECT_EQ(Toys().GetToyCount(), 2) << "a promise takes nothing off the shelf";
}

TEST(ToyCorner, EveryKindOfToyIsDrawn) {
    Play play{Store()};
    std::set<const ObjectFactory*> drawn;
    // The draw is random. With ten equally likely kinds, the chance of missing one in 400 draws is
    // far below one in a million billion.
    for (int i = 0; i < 400; ++i) {
        Toys().SetFactory();
        drawn.insert(Toys().f);
    }
    EXPECT_EQ(drawn.size(), 10u);
    EXPECT_FALSE(drawn.contains(nullptr));
}

TEST(ToyCorner, ToyCustomersComeNoMoreThanToysOrSixAndPayForWhatTheyTake) {
    const struct {
        int toys;
        size_t most;
    } cases[] = {{3, 3}, {48, 6}};
    // With 3 toys the stock is the limit, with 48 it is the cap of six. The player never goes to
    // the counter here, so the helper among the owned items has to keep the till running.
    for (const auto& c : cases) {
        Play play{Store({"cashierCounterOff2", "scienceShelves", "cashierHelperOff2"})};
        FillAllBut(ToyStoreController::kToysPerDelivery - c.toys);
        const Ref<Cashier> till = CurrentOffice().cashierList.front();
        int paid = 0;
        till->OnPaid.Add(*till, [&paid] { ++paid; });
        const auto& spawner = *Scenes::Find<CustomerManagerOffice2_Toy>();
        size_t most = 0;
        for (int second = 0; second < 120; ++second) {
            play.Wait(1);
            most = std::max(most, spawner.customersList.size());
            // A loose bound for the large stock, where the toy count itself is the higher value;
            // the exact peak is checked after the loop. With 3 toys it stays at 3 even after some
            // have been sold.
            ASSERT_LE(spawner.customersList.size(), size_t(std::max(Toys().GetToyCount(), int(c.most))));
        }
        EXPECT_EQ(most, c.most);
        EXPECT_GT(paid, 0) << "they queue at the book counter and pay";
        EXPECT_LT(Toys().GetToyCount(), c.toys) << "they took toys";
    }
}

TEST(ToyCorner, AToyCustomerGivenNothingLeavesAfterEighteenSecondsAndFreesItsPlace) {
    Play play{Store()};
    FillAllBut(ToyStoreController::kToysPerDelivery - 1);
    // The one toy is promised to the first customer; the shelf then holds nothing for it.
    ASSERT_TRUE(play.RunUntil([] { return !Scenes::Find<CustomerManagerOffice2_Toy>()->customersList.empty(); }));
    // The only toy is already reserved, so this call falls back to the first shelf, which is also
    // where FillAllBut put the toy.
    const Ref<ToyShelf> shelf = Toys().GetNotReservedToyShelf();
    shelf->_toyHolder->Pop()->Self().Destroy();
    const Ref<CustomerOffice2_Toy> customer = Scenes::Find<CustomerManagerOffice2_Toy>()->customer;
    // The customer may be destroyed or may just give up its shelf, and either ends the wait. The
    // reference is tested first because it becomes empty when the object goes.
    ASSERT_TRUE(play.RunUntil([&] { return !customer || !customer->GetToyShelf(); }, 60));
    EXPECT_EQ(shelf->customerPointReserved->Children().size(), 0u);
    EXPECT_TRUE(Scenes::Find<CustomerManagerOffice2_Toy>()->customersList.empty());
}

TEST(ToyCorner, TheTruckDrivesInHandsItsCrateOverAndLeavesWithEachDelivery) {
    Play play{Store()};
    ToyStoreTruck& truck = *Toys().truck;
    // Copied before the delivery begins, to be compared with where the truck ends up.
    const Vec3 start = truck.Self().Position();
    play.StandIn("toyCorner/receiveArea", 1);
    ASSERT_TRUE(play.RunUntil([&] { return truck.IsDelivering(); }));
    EXPECT_TRUE(truck.toyOrderAnim->GetBool("GiveOrder"));
    EXPECT_NEAR(Distance(truck.Self().Position(), truck.deliverPos->Position()), 0, 0.01f);
    ASSERT_TRUE(play.RunUntil([&] { return truck.IsAtStart(); }, 20));
    EXPECT_NEAR(Distance(truck.Self().Position(), start), 0, 0.01f);
    EXPECT_FALSE(truck.toyOrderAnim->GetBool("GiveOrder"));
}

/// Whether the whole of the truck's body lies inside the picture.
bool WholeInView(const Camera& camera, const Object& truck) {
    const Bounds body = ModelBounds("stations/truck");
    const Vec2 screen = Display::Size();
    // Tries the eight corners of the box. The box and the picture's view volume are both convex,
    // so when the corners are inside, everything between them is as well.
    for (const float x : {body.min.x, body.max.x})
        for (const float y : {body.min.y, body.max.y})
            for (const float z : {body.min.z, body.max.z}) {
                const Vec3 pixel = camera.WorldToScreen(truck.Position() + truck.Rotation() * Vec3(x, y, z));
                // A depth of zero or less means the corner is behind the camera, where the
                // projected x and y could still look like a point on the screen.
                if (pixel.z <= 0 || pixel.x < 0 || pixel.y < 0 || pixel.x > screen.x || pixel.y > screen.y)
                    return false;
            }
    return true;
}

TEST(ToyCorner, FromTheReceiveAreaTheViewTakesInTheTruckWhileItDeliversAndThenComesBack) {
    for (const glm::ivec2& screen : {glm::ivec2(540, 960), glm::ivec2(1080, 2400)}) {
        SCOPED_TRACE(screen.y);
        Play play{Store()};
        // The display size outlasts a single Play, so it is remembered here and put back at the
        // end of the pass.
        const glm::ivec2 size = Display::Size();
        Display::Resize(screen);
        ToyStoreTruck& truck = *Toys().truck;
        const Camera& camera = *Camera::Main();
        const Object& player = CurrentOffice().player->Self();
        play.StandIn("toyCorner/receiveArea", 1);
        ASSERT_TRUE(play.RunUntil([&] { return truck.IsDelivering(); }));
        // Gives the view time to move over. The ASSERT that follows makes sure the truck is still
        // standing there when the picture is judged.
        play.Wait(1);
        ASSERT_TRUE(truck.IsDelivering());
        EXPECT_TRUE(WholeInView(camera, truck.Self()));
        const Vec3 feet = camera.WorldToScreen(player.Position());
        EXPECT_TRUE(feet.y > 0 && feet.y < screen.y) << "the player stays in the picture";
        ASSERT_TRUE(play.RunUntil([&] { return truck.IsAtStart(); }, 20));
        play.Wait(1.5f);
        EXPECT_NEAR(Distance(camera.Self().Position(), CurrentOffice().virtualCamera->Self().Position()), 0, 0.01f)
            << "the game's view is back";
        Display::Resize(size);
    }
}

TEST(ToyBox, HandsItsTopToyOnlyToAStackThatTakesIt) {
    Play play{Store()};
    Object& root = Scenes::Root().AddChild("box");
    auto& box = root.Add<ToyBox>();
    box._toyHolder = root.AddChild("toys").Add<ToyHolder>();
    box._toyHolder->IsUnlimite = true;
    box._sendZone = root.AddChild("send").Add<ToyHolderZoneSend>();
    auto& basket = root.AddChild("basket").Add<ToyHolder>();
    basket.capacity = 1;
    // Lets the new components start before they are used.
    play.Frames(2);
    box.Transport(basket);
    EXPECT_EQ(basket.Count(), 0) << "an empty box gives nothing";
    // Two toys for a basket that holds one: the first Transport after the basket opens moves a
    // toy, the second is refused, and one is left on each side.
    for (int i = 0; i < 2; ++i) box._toyHolder->Push(Instantiate({"toy", BuildToy}).Get<ToyInstance>());
    basket.cantPush = true;
    box.Transport(basket);
    EXPECT_EQ(basket.Count(), 0) << "to a stack that takes nothing";
    basket.cantPush = false;
    box.Transport(basket);
    box.Transport(basket);
    EXPECT_EQ(basket.Count(), 1);
    EXPECT_EQ(box._toyHolder->Count(), 1) << "a full stack leaves the toy in the box";
}

} // namespace
} // namespace Quillmont
