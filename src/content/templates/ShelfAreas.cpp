#include "content/templates/ShelfAreas.h"

#include <array>

#include "content/layout/Scenery.h"
#include "content/templates/Cameras.h"
#include "content/templates/Stacks.h"
#include "content/templates/ZoneViews.h"
#include "engine/render/MeshRenderer.h"
#include "game/bookstore/BookShelf.h"
#include "game/bookstore/ShelfArea.h"
#include "game/library/LibraryStations.h"
#include "game/stations/Juice.h"
#include "game/zones/UnlockZoneView.h"

namespace Quillmont {
namespace {

constexpr int kShelfCapacity = 12;
constexpr int kRows = 6;
constexpr int kPointsPerShelf = 2;
constexpr Vec2 kShelfBody{3.0f, 1.0f};
// In front of a shelf, in its own space: the band where it is stocked and where customers take their books.
constexpr float kFrontDepth = 2.0f;
constexpr float kFrontWidth = 3.0f;
constexpr float kPointOut = 0.8f; ///< From the shelf's face.
constexpr float kPointSide = 0.7f;
constexpr int kLevels = 3;
constexpr Vec2 kLibraryShelfBody{3.4f, 0.9f};
constexpr float kLibraryReach = 2.5f; ///< How far from the receiving zone's middle a reader stops.
constexpr float kReturnReach = 1.75f; ///< How far from the giving zone's middle a worker stops.
constexpr float kReaderSide = 0.8f;   ///< A reader's width, so that one who stops at the edge is inside.
constexpr float kRingDiameter = 2.4f;
constexpr Vec2 kRugSize{7.2f, 9.0f};    ///< The rugs' models.
constexpr float kSignHeight = 2.2f;     ///< Above the floor, so that it shows over the back row.
constexpr float kBesideShelves = 0.35f; ///< From the plot's side to the middle of what stands beside its shelves.

struct Genre {
    BookTypeOffice1 type;
    const char* name;
    Color colour, deep, pale;
};

const Genre& GenreOf(BookTypeOffice1 type) {
    static const std::array<Genre, 4> genres{{
        {BookTypeOffice1::ScienceBook, "science", Color::Hex(0x22BDB4), Color::Hex(0x128A83), Color::Hex(0xD9F5F1)},
        {BookTypeOffice1::MagicBook, "magic", Color::Hex(0x8E6CF0), Color::Hex(0x5E43B8), Color::Hex(0xE6DDFF)},
        {BookTypeOffice1::MusicBook, "music", Color::Hex(0xFF6B5B), Color::Hex(0xC9433A), Color::Hex(0xFFE0DA)},
        {BookTypeOffice1::ComicBook, "comic", Color::Hex(0xFFC933), Color::Hex(0xE09A1A), Color::Hex(0xFFF1C4)},
    }};
    for (const Genre& genre : genres) {
        if (genre.type == type) return genre;
    }
    return genres[0];
}

Object& AddFurnishing(Object& parent, std::string name, const Vec3& at, std::string_view model, const Genre& genre,
                      float side, float scale = 1) {
    Object& piece = parent.AddChild(std::move(name), at);
    AddModel(piece.AddChild("model").SetLocalScale(scale), model, {{"cover", genre.colour}});
    AddSolid(piece, {side, 1.5f, side});
    piece.Add<SpringUp>();
    return piece;
}

} // namespace

AreaPlan AreaPlan::Of(const StationLayout& station) {
    AreaPlan plan{.ring = station.Local(station.Zone("upgrade").center),
                  .sign = station.Local(station.Point("sign")),
                  .size = station.Zone("plot").size};
    const std::vector<Vec3> shelves = station.Points("shelves");
    for (size_t i = 0; i < plan.shelves.size(); ++i) plan.shelves[i] = station.Local(shelves.at(i));
    return plan;
}

namespace {

/// The stack, the two zones and the customers' points that every shelf has, about a body `body` deep.
void FitShelf(Object& root, BookShelf& shelf, const Vec3& slot, float body, const Area& receive, const Area& send) {
    shelf._bookHolder = AddStack<BookHolder>(root, "books", slot, "book_column", kShelfCapacity);
    shelf._bookHolder->isShelf = true;
    shelf._tableZoneRecieve = AddZone<BookHolderZoneReceive>(root, "receive", receive);
    shelf._tableZoneSend = AddZone<BookHolderZoneSend>(root, "send", send);
    shelf._tableZoneSend->canSendTo = {BookCarrierKind::Customer};
    shelf.customerPointParent = root.AddChild("customerPoints");
    shelf.customerPointReserved = root.AddChild("reservedPoints");
    for (int point = 0; point < kPointsPerShelf; ++point) {
        const float side = point == 0 ? -kPointSide : kPointSide;
        shelf.customerPointParent->AddChild("point", {side, 0, body / 2 + kPointOut});
    }
}

} // namespace

BookShelf& BuildBookShelf(Object& root, BookTypeOffice1 genre) {
    const Genre& look = GenreOf(genre);
    AddBodySolid(root, {kZero, kShelfBody.x, kShelfBody.y});
    const MeshRenderer& model = AddModel(root.AddChild("model"), std::string("stations/") + look.name + "_shelf");
    root.Add<SpringUp>();

    auto& shelf = root.Add<BookShelf>();
    const Area front{{0, 0, kShelfBody.y / 2 + kFrontDepth / 2}, kFrontWidth, kFrontDepth};
    FitShelf(root, shelf, model.Part("bookSlot").LocalPosition(), kShelfBody.y, front, front);
    shelf._tableZoneRecieve->canReceiveFrom = {BookCarrierKind::Player, BookCarrierKind::ShelfHelper};
    auto& view = root.Add<ShelfBooksView>();
    view.stack = shelf._bookHolder;
    for (int row = 1; row <= kRows; ++row) view.rows.emplace_back(model.Part("row" + std::to_string(row)));
    return shelf;
}

Office3BookShelf& BuildLibraryShelf(Object& root, BookTypeOffice1 genre) {
    const Genre& look = GenreOf(genre);
    AddBodySolid(root, {kZero, kLibraryShelfBody.x, kLibraryShelfBody.y});
    const MeshRenderer& model =
        AddModel(root.AddChild("model"), "stations/library_shelf", {{"genre", look.colour}, {"deep", look.deep}});

    auto& shelf = root.Add<Office3BookShelf>();
    // Readers stop within their reach of the middle of the receiving zone, so the giving zone covers that circle;
    // workers and the player hand back within theirs of the giving zone's middle. The middle lies near enough to the
    // shelf that no reader stops in a reading place before it: its zone, entered empty-handed, would not take the
    // book that he is given there.
    const Vec3 front{0, 0, kLibraryShelfBody.y / 2 + kLibraryReach / 2};
    const Area receive{front, 2 * kReturnReach, 2 * kReturnReach};
    const Area send{front, 2 * kLibraryReach + kReaderSide, 2 * kLibraryReach + kReaderSide};
    FitShelf(root, shelf, model.Part("bookSlot").LocalPosition(), kLibraryShelfBody.y, receive, send);
    shelf._tableZoneRecieve->canReceiveFrom = {BookCarrierKind::Player, BookCarrierKind::Worker};
    // Returns all come to a genre's first shelf, which therefore takes any number.
    shelf._bookHolder->IsUnlimite = true;
    return shelf;
}

void BuildShelfArea(Object& root, BookTypeOffice1 genre, const AreaPlan& plan) {
    const Genre& look = GenreOf(genre);
    auto& controller = root.Add<ShelfAreaController>();
    auto& area = root.Add<UpgradeShelfArea>();
    controller.upgradeShelfArea = area;

    const Palette floor{{"rug", look.colour}, {"edge", look.pale}};
    auto& rug = root.AddChild("rug")
                    .SetLocalScale({plan.size.x / kRugSize.x, 1, plan.size.y / kRugSize.y})
                    .Add<UpgradeShelfObj>();
    rug.list = {"marks/area_rug1", "marks/area_rug2", "marks/area_rug3"};
    rug.colours = floor;
    rug.meshRenderer = AddModel(rug.Self(), rug.list[0], floor);
    auto& sign = root.AddChild("sign", plan.sign + kUp * kSignHeight).Add<UpgradeShelfObj>();
    sign.list = {"stations/area_sign1", "stations/area_sign2", "stations/area_sign3"};
    sign.colours = {{"genre", look.colour}, {"cover", look.colour}, {"second", look.deep}};
    sign.meshRenderer = AddModel(sign.Self(), sign.list[0], sign.colours);
    area.upgardeObjectList = {rug, sign};

    for (int level = 0; level < kLevels; ++level) {
        Object& group = root.AddChild("level" + std::to_string(level));
        ObjectsInAllLevel& objects = area.unlockObjectList.emplace_back();
        objects.objectsInLvl.emplace_back(group);
        for (int i = 2 * level; i < 2 * level + 2; ++i) {
            Object& spot = group.AddChild("shelf" + std::to_string(i), plan.shelves[size_t(i)]);
            controller.lockedBookShelf.emplace_back(BuildBookShelf(spot, genre));
        }
    }
    // The furnishings that the higher levels add, each with a solid that the walkable floor must learn of: plants
    // beside the back row, then book tables beside the front one.
    const Vec3 back = plan.shelves[0], front = plan.shelves[4];
    const float side = plan.size.x / 2 - kBesideShelves;
    std::vector<Ref<Object>>& second = area.unlockObjectList[1].objectsInLvl;
    second.emplace_back(AddFurnishing(root, "plantLeft", {-side, 0, back.z}, "props/shop_plant", look, 0.9f));
    second.emplace_back(AddFurnishing(root, "plantRight", {side, 0, back.z}, "props/shop_plant", look, 0.9f));
    std::vector<Ref<Object>>& third = area.unlockObjectList[2].objectsInLvl;
    third.emplace_back(AddFurnishing(root, "bookTable", {-side, 0, front.z}, "props/book_table", look, 0.7f, 0.45f));
    third.emplace_back(
        AddFurnishing(root, "bookTableRight", {side, 0, front.z}, "props/book_table", look, 0.7f, 0.45f));

    Object& upgradeView = root.AddChild("upgradeView", plan.ring);
    auto& ring = AddZone<ShelfAreaUpgradeZone>(upgradeView, "ring", {kZero, kRingDiameter, kRingDiameter});
    ring.filler = AddWindowRing(ring.Self(), kRingDiameter, "plus")._borderFiller;
    area.upgradeZone = ring;
    area.upgradeView = upgradeView;
    controller.upgradeCamera = AddRoomCamera(root, "upgradeCam", kZero);
}

} // namespace Quillmont
