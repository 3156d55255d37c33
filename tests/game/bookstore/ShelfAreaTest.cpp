/*
 * Spawns shelves, areas and book carriers in a test runtime and checks how stock, levels and
 * messages change as frames pass. A carrier standing in a shelf's zones gives it books over time,
 * while Transport hands one out on request. A shelf takes in nothing until Initialized is called,
 * and a new area opens at its genre's saved level. Upgrades arrive as scheduled messages and
 * unfold over several seconds, so the tests step with Wait and look between the steps.
 */
#include <gmock/gmock.h>

#include <set>

#include "content/templates/ShelfAreas.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/bookstore/BookShelf.h"
#include "game/bookstore/ShelfArea.h"
#include "game/bookstore/ShelfAreaUpgradeSo.h"
#include "game/kernel/Office2Model.h"
#include "game/kernel/OfficeManager.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/kernel/messages/UpgradeMessages.h"
#include "support/Heard.h"
#include "support/StackRig.h"
#include "support/TestRuntime.h"

namespace Quillmont {
namespace {

using enum BookTypeOffice1;

// Outside the zones of a shelf at the origin, so a carrier parked here neither gives nor takes by
// itself.
constexpr Vec3 kFarAway{100, 0, 0};
constexpr Vec3 kInFront{0, 0, 1.5f}; ///< Of a shelf at the origin, in its zones.

struct Shelves : testing::Test {
    Shelves() {
        // The runtime member is constructed before this body runs, so these calls already find it
        // in place.
        ProvideItemsOutsideAnOffice();
        CurrentOffice().officeInitData = OfficeManager::Load().GetOffice(OfficeName::Office2);
    }

    struct Kind final : Component, IBookCarrierKind {
        BookCarrierKind CarrierKind() const override { return kind; }
        BookCarrierKind kind = BookCarrierKind::ShelfHelper;
    };

    /// A carrier of that kind of body, with `count` science books.
    static auto& BookCarrier(const Vec3& at, bool walks, int count,
                             BookCarrierKind kind = BookCarrierKind::ShelfHelper) {
        auto& carrier = SpawnCarrier<BookInstance, BookHolder>(at, walks, kUnlimited, count,
                                                               [](Object& root) { BuildBook(root, ScienceBook); });
        carrier.Self().Add<Kind>().kind = kind;
        return carrier;
    }
    /// Runs the frames, and the messages due in them, as an office does.
    void Wait(double seconds) {
        // Truncation matters for short waits: 0.02 seconds gives 1.2 and so one frame, while 1.6
        // gives 96. Messages are ticked after each frame, so one scheduled before a short wait can
        // be delivered within it.
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            run.Frames();
            Simulation::Tick();
        }
    }
    BookShelf& NewShelf() {
        return run.Spawn([](Object& root) { BuildBookShelf(root, ScienceBook); }).Get<BookShelf>();
    }
    ShelfAreaController& NewArea(BookTypeOffice1 genre) {
        // Whatever the genre, the area is laid out on the science area's plan, so areas of
        // different genres share one layout in these tests.
        const AreaPlan plan = AreaPlan::Of(OfficeLayout("office2").Station("scienceArea"));
        auto& area =
            run.Spawn([genre, plan](Object& root) { BuildShelfArea(root, genre, plan); }).Get<ShelfAreaController>();
        area.Initialized(genre);
        return area;
    }
    static int ShownRows(const BookShelf& shelf) {
        const auto& rows = shelf.Self().Get<ShelfBooksView>().rows;
        return int(std::ranges::count_if(rows, [](const Ref<Object>& row) { return row->IsActive(); }));
    }
    static std::vector<Ref<BookShelf>>& ShelfList() { return Simulation::GetModel<Office2Model>().shelfList; }

    TestRuntime run;
};

TEST_F(Shelves, AShelfHandsABookOnlyToAStackThatTakesOneAndSaysWhoGotIt) {
    BookShelf& shelf = NewShelf();
    // Until it is set up, its zones take nothing in, and have no stack to take it to.
    auto& early = BookCarrier(kInFront, true, 2);
    Wait(1);
    EXPECT_EQ(early.stack->Count(), 2);
    // Its two books must be out of the zones before the shelf starts taking, or the count of three
    // below would be off.
    early.Self().SetPosition(kFarAway);
    shelf.Initialized(ScienceBook);
    auto& refusing = BookCarrier(kFarAway, false, 0);
    refusing.stack->cantPush = true;
    auto& taker = BookCarrier(kFarAway, false, 0);
    const Heard<BookTransportToHolderFinish> handed;

    shelf.Transport(*taker.stack);
    EXPECT_EQ(taker.stack->Count(), 0) << "an empty shelf gave a book";

    BookCarrier(kInFront, true, 3);
    Wait(3);
    ASSERT_EQ(shelf._bookHolder->Count(), 3);
    // The refused attempt comes first, so the single message counted below also shows that a
    // refusal announces nothing.
    shelf.Transport(*refusing.stack);
    EXPECT_EQ(refusing.stack->Count(), 0);
    // Remembered now because the transfer takes this book off the shelf, and the message must name
    // it.
    const Ref<BookInstance> top = shelf._bookHolder->Top();
    shelf.Transport(*taker.stack);
    Wait(0.02);
    EXPECT_EQ(taker.stack->Count(), 1);
    ASSERT_EQ(handed.messages.size(), 1u);
    EXPECT_EQ(handed.messages[0].box, top);
    EXPECT_EQ(handed.messages[0].fromHolder, shelf._bookHolder);
    EXPECT_EQ(handed.messages[0].toHolder, taker.stack);
}

TEST_F(Shelves, AShelfJoinsTheStoreOnceAndLendsEachPlaceOnceThenItsReceiveZone) {
    BookShelf& shelf = NewShelf();
    EXPECT_TRUE(ShelfList().empty());
    shelf.Initialized(ScienceBook);
    shelf.Initialized(ScienceBook);
    EXPECT_THAT(ShelfList(), testing::ElementsAre(&shelf));
    ASSERT_EQ(shelf.GetCustomerPosCount(), 2);

    Object& first = shelf.GetPoint();
    Object& second = shelf.GetPoint();
    EXPECT_NE(&first, &second);
    EXPECT_FALSE(shelf.HasCustomerPoint());
    // With both places lent out, GetPoint falls back to the receive zone instead of failing; once
    // a place is freed, it is preferred again.
    EXPECT_EQ(&shelf.GetPoint(), &shelf._tableZoneRecieve->Self());
    shelf.SetFreeCustomerPoint(second);
    EXPECT_EQ(&shelf.GetPoint(), &second);
}

TEST_F(Shelves, AShelfTakesItsGenreFromShelfHelpersAndThePlayerButNeverFromCustomersAndShowsItsFillInRows) {
    BookShelf& shelf = NewShelf();
    shelf.Initialized(ScienceBook);
    auto& customer = BookCarrier(kInFront, true, 4, BookCarrierKind::Customer);
    Wait(3);
    EXPECT_EQ(shelf._bookHolder->Count(), 0) << "a customer stocked the shelf";
    EXPECT_EQ(customer.stack->Count(), 4) << "a customer stocking nothing should take nothing either";
    customer.Self().SetPosition(kFarAway);

    BookCarrier(kInFront, true, 5);
    Wait(3);
    EXPECT_EQ(shelf._bookHolder->Count(), 5);
    // Twelve books fill six rows: five show three of them, and the books themselves are hidden once landed.
    EXPECT_EQ(ShownRows(shelf), 3);
    EXPECT_FALSE(shelf._bookHolder->Top()->Renderer().IsEnabled());
    EXPECT_EQ(shelf.Self().Get<ShelfBooksView>().RowsFor(12), 6);
    // Two books share a row and halves round up: five give 2.5 and so three rows, and a single
    // book already shows one.
    EXPECT_EQ(shelf.Self().Get<ShelfBooksView>().RowsFor(1), 1);
}

TEST_F(Shelves, AnAreaOpensTwoShelvesAtLevelZeroAndAllOfItsSavedLevelAtOnce) {
    const auto& first = NewArea(ScienceBook);
    EXPECT_EQ(first.bookShelf.size(), 2u);
    // There are six shelves in all, two more opening with each of the levels 0 to 2; those of
    // levels not yet reached wait in lockedBookShelf.
    EXPECT_EQ(first.lockedBookShelf.size(), 4u);
    EXPECT_FALSE(first.Self().FindDescendant("level1")->IsActive());
    EXPECT_TRUE(first.Self().FindDescendant("upgradeView")->IsActive());

    // Saved before the area exists, because NewArea opens it at the level it finds.
    PlayerprefManager::SetShelfAreaLevel(MagicBook, 2);
    const auto& loaded = NewArea(MagicBook);
    EXPECT_EQ(loaded.bookShelf.size(), 6u);
    for (const auto& shelf : loaded.bookShelf) EXPECT_EQ(shelf->_bookHolder->type, MagicBook);
    for (const char* part : {"level0", "level1", "level2", "plantLeft", "bookTableRight"})
        EXPECT_TRUE(loaded.Self().FindDescendant(part)->IsActive()) << part;
    // Model numbers run one ahead of the level, so level 2 wears area_rug3, just as level 1 wears
    // area_sign2 in the next test.
    EXPECT_EQ(loaded.Self().FindDescendant("rug")->Get<MeshRenderer>().ModelKey(), "marks/area_rug3");
    EXPECT_TRUE(loaded.IsEndLvl());
    EXPECT_FALSE(loaded.Self().FindDescendant("upgradeView")->IsActive()) << "the last level still offers one more";
}

TEST_F(Shelves, AnUpgradeIsSavedAtOnceAndShowsItsShelvesAfterTheCameraWhileOtherGenresAreLeftAlone) {
    auto& science = NewArea(ScienceBook);
    const Object& camera = *science.upgradeCamera;
    ASSERT_FALSE(camera.IsActive());
    auto& magic = NewArea(MagicBook);
    const Heard<UpgradeShelfAreaEvent> reported;
    const Heard<EndMissionEvent> ended;

    // Schedule returns the queued message, so the genre is filled in before the Tick inside Wait
    // delivers it.
    Simulation::Schedule<ShelfAreaUpgradeEvent>().bookType = ScienceBook;
    // One frame is enough for the level to be saved and reported, while the new shelves are still
    // closed. The saved level therefore runs ahead of what the area shows.
    Wait(0.02);
    EXPECT_EQ(PlayerprefManager::GetShelfAreaLevel(ScienceBook), 1);
    EXPECT_EQ(science.bookShelf.size(), 2u);
    ASSERT_EQ(reported.messages.size(), 1u);
    EXPECT_EQ(reported.messages[0].bookType, ScienceBook);
    // About 1.62 seconds in, the camera is on but the shelves are still closed; they are open by
    // about 1.82, and the camera is off again by about 3.42.
    Wait(1.6);
    EXPECT_TRUE(camera.IsActive());
    EXPECT_EQ(science.bookShelf.size(), 2u);
    Wait(0.2);
    EXPECT_EQ(science.bookShelf.size(), 4u);
    EXPECT_TRUE(science.Self().FindDescendant("plantLeft")->IsActive());
    EXPECT_EQ(science.Self().FindDescendant("sign")->Get<MeshRenderer>().ModelKey(), "stations/area_sign2");
    Wait(1.6);
    EXPECT_FALSE(camera.IsActive());
    // The tutorial's upgrade ends its mission even though no mission is being shown.
    EXPECT_THAT(ended.messages,
                testing::Contains(testing::Field(&EndMissionEvent::ID, MissionID::UpgradeScienceAreaOff2)));
    EXPECT_EQ(magic.bookShelf.size(), 2u);
    EXPECT_EQ(PlayerprefManager::GetShelfAreaLevel(MagicBook), 0);

    // At the last level the offer is gone, and a stray upgrade is not taken.
    Simulation::Schedule<ShelfAreaUpgradeEvent>().bookType = ScienceBook;
    // Longer than the whole sequence, so the next upgrade meets a settled area.
    Wait(4);
    EXPECT_TRUE(science.IsEndLvl());
    EXPECT_FALSE(science.Self().FindDescendant("upgradeView")->IsActive());
    Simulation::Schedule<ShelfAreaUpgradeEvent>().bookType = ScienceBook;
    Wait(4);
    EXPECT_EQ(PlayerprefManager::GetShelfAreaLevel(ScienceBook), 2);
    EXPECT_EQ(science.bookShelf.size(), 6u);
    // Three upgrade messages were sent for this genre, yet the mission ends once: only the first
    // step, from level 0 to 1, ends it.
    EXPECT_EQ(std::ranges::count(ended.messages, MissionID::UpgradeScienceAreaOff2, &EndMissionEvent::ID), 1);
}

TEST_F(Shelves, TheLevelTableHasEveryGenreWithAtLeastOneUpgradeAndACashPriceForEachLevel) {
    const ShelfAreaUpgradeSo& table = ShelfAreaUpgradeSo::Load();
    for (const BookTypeOffice1 genre : {ScienceBook, MagicBook, MusicBook, ComicBook}) {
        // Level 0 is the state an area starts in, so two levels mean one upgrade.
        const int levels = table.GetShefUpgardeCount(genre);
        EXPECT_GE(levels, 2) << NameOf(genre);
        for (int level = 0; level < levels; ++level) {
            const auto cash = table.GetShefUpgardeData(genre, level).GetPurchaseData(PurchaseType::Cash);
            ASSERT_TRUE(cash) << NameOf(genre) << level;
            EXPECT_GT(cash->price, 0);
        }
        // A currency without a price yields an empty result instead of an error.
        EXPECT_FALSE(table.GetShefUpgardeData(genre, 0).GetPurchaseData(PurchaseType::Gem));
    }
    EXPECT_THROW(ShelfAreaUpgradeSo(Data::Parse(R"({"upgradeData": [{"shelfType": "MagicBook", "shelfLevel": [
        {"Icon": "book", "CapacityPercent": 0, "PurchaseData": []}]}]})",
                                                "one level")),
                 Error);
}

} // namespace
} // namespace Quillmont
