// The shelf areas of the book store, played by input: bought, stocked by hand and grown through their ring.
#include <gmock/gmock.h>

#include "content/templates/Items.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "game/bookstore/BookShelf.h"
#include "game/bookstore/ShelfArea.h"
#include "game/bookstore/ShelfAreaUnlockzones.h"
#include "game/bookstore/ShelfAreaUpgradePopup.h"
#include "game/bookstore/ShelfAreaUpgradeSo.h"
#include "game/kernel/Office2Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/player/PlayerMovementController.h"
#include "game/stacks/PlayerTransportCheck.h"
#include "packages/economy/Economy.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

using enum BookTypeOffice1;

// Returns null when the scene holds no area of that genre, which the test uses to see that an area
// has not been bought.
Ref<ShelfAreaController> Area(BookTypeOffice1 genre) {
    for (const Ref<ShelfAreaController>& area : Scenes::FindAll<ShelfAreaController>()) {
        if (area->Genre() == genre) return area;
    }
    return nullptr;
}

/// Puts books of that genre into the player's hands, as if he had lingered at a rack.
void Carry(int count, BookTypeOffice1 genre) {
    Object& player = CurrentOffice().player->Self();
    BookHolder& hands = *player.FindInChildren<BookHolder>();
    // Set before the first push, so that the hands are already in the lingering state when the
    // books arrive; OnTransportationStopped() then ends the transfer after the last one.
    player.FindInChildren<PlayerTransportCheck>()->transportCheck = 2;
    for (int i = 0; i < count; ++i) {
        hands.Push(Instantiate({"book", [genre](Object& root) { BuildBook(root, genre); }}).Get<BookInstance>());
    }
    hands.OnTransportationStopped();
}

// Counts the rows of books that are visible on the shelf, not the books in its holder.
int ShownRows(const BookShelf& shelf) {
    const auto& rows = shelf.Self().Get<ShelfBooksView>().rows;
    return int(std::ranges::count_if(rows, [](const Ref<Object>& row) { return row->IsActive(); }));
}

TEST(ShelfStore, TheScienceAreaIsBoughtStockedByHandAndGrownThroughItsRing) {
    constexpr int kCash = 50'000;
    Play play{{.cash = kCash, .scene = "Office2"}};
    play.Wait(1);
    // The magic area is offered only once the science area is owned, so this must be false now and
    // true after the purchase.
    EXPECT_FALSE(play.Find("magicShelves/offer/zone").Get<ShelfAreaUnlockzone>().IsRequirenmentUnlocked());
    play.StandIn("scienceShelves/offer/zone", 6);
    ASSERT_TRUE(Economy::HasItemInInventory("scienceShelves"));
    EXPECT_TRUE(play.Find("magicShelves/offer/zone").Get<ShelfAreaUnlockzone>().IsRequirenmentUnlocked());
    // Taken from the cash that is gone, so the test holds whatever the area costs.
    const int price = kCash - play.Cash();
    play.Wait(6); // The first area shows the door meanwhile.
    const Ref<ShelfAreaController> area = Area(ScienceBook);
    ASSERT_TRUE(area);
    ASSERT_EQ(area->bookShelf.size(), 2u);
    // The model has to list the same two shelves as the area.
    EXPECT_EQ(Simulation::GetModel<Office2Model>().shelfList.size(), 2u);

    Carry(8, ScienceBook);
    const BookShelf& shelf = *area->bookShelf[0];
    play.StandIn(shelf._tableZoneRecieve->Self().Path(), 4);
    EXPECT_EQ(shelf._bookHolder->Count(), 8);
    // Eight books fill four rows, two to a row.
    EXPECT_EQ(ShownRows(shelf), 4);

    // Standing in the ring opens the offer, which is then looked up in the scene because nothing
    // hands it over.
    play.StandIn(area->upgradeShelfArea->upgradeZone->Self().Path(), 2);
    const Ref<ShelfAreaUpgradePopup> offer = Scenes::Find<ShelfAreaUpgradePopup>();
    ASSERT_TRUE(offer);
    play.Tap(offer->cashBtn->Self().Path());
    play.Wait(0.1);
    // The level is stored within a tenth of a second of the tap, well before the new shelves are
    // checked, so a quit in between would not lose it.
    EXPECT_EQ(PlayerprefManager::GetShelfAreaLevel(ScienceBook), 1);
    play.Wait(1.9);
    // Level 1 brings the area from two shelves to four.
    EXPECT_EQ(area->bookShelf.size(), 4u);
    play.Wait(2);
    const auto level =
        ShelfAreaUpgradeSo::Load().GetShefUpgardeData(ScienceBook, 1).GetPurchaseData(PurchaseType::Cash);
    ASSERT_TRUE(level);
    // Both payments together: the area's own price and the cash price of level 1, each taken once.
    EXPECT_EQ(play.Cash(), kCash - price - int(level->price));
    EXPECT_EQ(area->Self().FindDescendant("rug")->Get<MeshRenderer>().ModelKey(), "marks/area_rug2");

    // A bought area comes back at its level.
    play.Restart();
    play.Wait(1);
    ASSERT_TRUE(Area(ScienceBook));
    EXPECT_EQ(Area(ScienceBook)->bookShelf.size(), 4u);
    // The magic area was unlocked for sale but not bought, so the restart must not bring it along.
    EXPECT_FALSE(Area(MagicBook));
}

} // namespace
} // namespace Quillmont
