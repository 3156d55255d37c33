// How books reach the shop: the storages' racks, the truck that fills them and the storage set-up.
#include <gtest/gtest.h>

#include "content/templates/Items.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/kernel/messages/StationMessages.h"
#include "game/player/Player.h"
#include "game/stacks/PlayerTransportCheck.h"
#include "game/storage/BookStorage.h"
#include "support/Heard.h"
#include "support/Play.h"
#include "support/StackRig.h"

namespace Quillmont {
namespace {

using enum BookTypeOffice1;

constexpr Vec3 kOpenFloor{-1.5f, 0, -13};
constexpr Vec3 kFarAway{40, 0, -13};

void BuildScienceBook(Object& root) {
    BuildBook(root, ScienceBook);
}

/// A rack of `count` science books with its zones, the send zone on `kOpenFloor`.
BookStorage& SpawnStorage(int count) {
    Object& root =
        Instantiate({"storage", [](Object& root) {
                         auto& storage = root.Add<BookStorage>();
                         storage._holder = AddStack<BookHolder>(root, "rack", kFarAway, "book_column");
                         storage._holder->type = ScienceBook;
                         storage._sendZone = AddZone<BookHolderZoneSend>(root, "send", {kOpenFloor, 2, 2});
                         storage._sendZone->canSendTo = {BookCarrierKind::Player};
                         storage._reciveZone = AddZone<BookHolderZoneReceive>(root, "receive", {kFarAway, 2, 2});
                     }});
    auto& storage = root.Get<BookStorage>();
    for (int i = 0; i < count; ++i) storage._holder->Push(Instantiate({"book", BuildScienceBook}).Get<BookInstance>());
    return storage;
}

TEST(BookSupply, AStorageGivesThePlayerBooksOnlyBehindTheGaugeAndKeepsWhatHeCannotTake) {
    Play play;
    play.Wait(0.3);
    Player& player = *Scenes::Find<Player>();
    BookHolder& hands = *player._bookHolder;
    hands.capacity = 4;
    BookStorage& storage = SpawnStorage(6);
    Heard<StorageInteraction> interactions;
    Heard<BookTransportToHolderFinish> handed;

    play.WalkTo(kOpenFloor);
    ASSERT_TRUE(play.RunUntil([&] {
        EXPECT_TRUE(hands.IsEmpty() || player._playerTransportCheck->transportCheck > 1) << "a book before the gauge";
        return hands.Count() == 4;
    }));
    play.Wait(1);
    EXPECT_EQ(hands.Count(), 4);
    EXPECT_EQ(storage._holder->Count(), 2) << "a full stack is offered nothing";
    EXPECT_EQ(interactions.messages.size(), 4u);
    ASSERT_EQ(handed.messages.size(), 4u);
    EXPECT_EQ(handed.messages[0].fromHolder.Get(), storage._holder.Get());
    EXPECT_EQ(handed.messages[0].toHolder.Get(), &hands);

    // Another carrier that asks for nothing gets nothing and raises nothing.
    player.Self().SetPosition(kFarAway + 10.0f * kForward);
    auto& basket = SpawnCarrier<BookInstance, BookHolder>(kOpenFloor, true, kUnlimited, 0, BuildScienceBook);
    basket.stack->cantPush = true;
    play.Wait(1);
    EXPECT_TRUE(basket.stack->IsEmpty());
    EXPECT_EQ(storage._holder->Count(), 2);
    EXPECT_EQ(handed.messages.size(), 4u);
}

} // namespace
} // namespace Quillmont
