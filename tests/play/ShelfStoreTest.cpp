// The shelf areas played by input in a small store: bought, stocked and grown.
#include <gmock/gmock.h>

#include "content/layout/Scenery.h"
#include "content/scenes/office/Hud.h"
#include "content/scenes/office2/Shelves.h"
#include "content/templates/Items.h"
#include "content/templates/PlayerTemplate.h"
#include "content/windows/PopupFrame.h"
#include "engine/render/MeshRenderer.h"
#include "game/bookstore/BookShelf.h"
#include "game/bookstore/ShelfArea.h"
#include "game/bookstore/ShelfAreaUnlockzones.h"
#include "game/bookstore/ShelfAreaUpgradePopup.h"
#include "game/kernel/Office2Model.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/Revenue.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/office/GameController.h"
#include "game/player/PlayerMovementController.h"
#include "game/stacks/PlayerTransportCheck.h"
#include "packages/economy/Economy.h"
#include "packages/windows/WindowController.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

using enum BookTypeOffice1;

/// Registers the store's records, lets the player in and drives the bus.
class StoreController final : public GameControllerBase {
public:
    const std::shared_ptr<Office2Model> office2 = std::make_shared<Office2Model>();

private:
    void OnCreated() override {
        GameControllerBase::OnCreated();
        Simulation::SetModel(office2);
        SetIncomePerToken();
    }
    void OnFirstFrame() override { Simulation::Schedule<PlayerSpawn>(); }
    void OnUpdate() override { Simulation::Tick(); }
};

/// The first office's floors, with nothing on them but the shelf areas' zones.
void BuildStore(Object& root) {
    auto& controller = root.AddChild("controller").Add<StoreController>();
    LinkOfficeRecord(*controller.model, OfficeName::Office2);
    controller.model->revenue = controller.Self().Add<Revenue>();
    OfficeScene scene{root, OfficeLayout("office1"), *controller.model};
    AddUnderlay(root);
    BuildHud(scene);
    Object& floors = root.AddChild("scenery");
    AddRooms(floors, scene.layout);
    MakeStatic(floors);
    AddPlayer(root, {-10.5f, 0, 0}, scene.model);
    BuildShelves(scene, *controller.office2);
}

struct ShelfStore : testing::Test {
    explicit ShelfStore(PlayOptions options = {.cash = 5000, .tickets = 0}) : play(std::move(options)) {
        Scenes::Register("ShelfStore", BuildStore);
        Scenes::Load("ShelfStore");
        play.Wait(1);
    }
    static Ref<ShelfAreaController> Area(BookTypeOffice1 genre) {
        for (const Ref<ShelfAreaController>& area : Scenes::FindAll<ShelfAreaController>()) {
            if (area->Genre() == genre) return area;
        }
        return nullptr;
    }
    /// Puts books of that genre into the player's hands, as if he had lingered at a rack.
    static void Carry(int count, BookTypeOffice1 genre) {
        BookHolder& hands = *CurrentOffice().player->Self().FindInChildren<BookHolder>();
        PlayerTransportCheck& gauge = *CurrentOffice().player->Self().FindInChildren<PlayerTransportCheck>();
        gauge.transportCheck = 2;
        for (int i = 0; i < count; ++i) {
            hands.Push(Instantiate({"book", [genre](Object& root) { BuildBook(root, genre); }}).Get<BookInstance>());
        }
        hands.OnTransportationStopped();
    }

    Play play;
};

TEST_F(ShelfStore, TheScienceAreaIsBoughtStockedByHandAndGrownThroughItsRing) {
    EXPECT_FALSE(play.Find("magicShelves/offer/zone").Get<ShelfAreaUnlockzone>().IsRequirenmentUnlocked());
    play.StandIn("scienceShelves/offer/zone", 6);
    ASSERT_TRUE(Economy::HasItemInInventory("scienceShelves"));
    EXPECT_TRUE(play.Find("magicShelves/offer/zone").Get<ShelfAreaUnlockzone>().IsRequirenmentUnlocked());
    EXPECT_EQ(play.Cash(), 5000 - 400);
    play.Wait(2);
    const Ref<ShelfAreaController> area = Area(ScienceBook);
    ASSERT_TRUE(area);
    ASSERT_EQ(area->bookShelf.size(), 2u);
    EXPECT_EQ(Simulation::GetModel<Office2Model>().shelfList.size(), 2u);

    Carry(8, ScienceBook);
    const BookShelf& shelf = *area->bookShelf[0];
    play.StandIn(shelf._tableZoneRecieve->Self().Path(), 4);
    EXPECT_EQ(shelf._bookHolder->Count(), 8);
    EXPECT_EQ(int(std::ranges::count_if(shelf.Self().Get<ShelfBooksView>().rows,
                                        [](const Ref<Object>& row) { return row->IsActive(); })),
              4);

    play.StandIn(area->upgradeShelfArea->upgradeZone->Self().Path(), 2);
    const Ref<ShelfAreaUpgradePopup> offer = Scenes::Find<ShelfAreaUpgradePopup>();
    ASSERT_TRUE(offer);
    play.Tap(offer->cashBtn->Self().Path());
    play.Wait(0.1);
    EXPECT_EQ(PlayerprefManager::GetShelfAreaLevel(ScienceBook), 1);
    play.Wait(1.9);
    EXPECT_EQ(area->bookShelf.size(), 4u);
    play.Wait(2);
    EXPECT_EQ(play.Cash(), 5000 - 400 - 1500);
    EXPECT_EQ(area->Self().FindDescendant("rug")->Get<MeshRenderer>().ModelKey(), "marks/area_rug2");

    // Bought areas come back at their level.
    play.Restart();
    Scenes::Register("ShelfStore", BuildStore);
    Scenes::Load("ShelfStore");
    play.Wait(1);
    ASSERT_TRUE(Area(ScienceBook));
    EXPECT_EQ(Area(ScienceBook)->bookShelf.size(), 4u);
    EXPECT_FALSE(Area(MagicBook));
}

} // namespace
} // namespace Quillmont
