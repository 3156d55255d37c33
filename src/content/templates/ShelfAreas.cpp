#include "content/templates/ShelfAreas.h"

#include <array>

#include "content/layout/Scenery.h"
#include "content/templates/Cameras.h"
#include "content/templates/Stacks.h"
#include "content/templates/ZoneViews.h"
#include "engine/render/MeshRenderer.h"
#include "game/bookstore/BookShelf.h"
#include "game/bookstore/ShelfArea.h"
#include "game/stations/Juice.h"
#include "game/zones/UnlockZoneView.h"

namespace Quillmont {
namespace {

constexpr int kShelfCapacity = 12;
constexpr int kRows = 6;
constexpr int kPointsPerShelf = 2;
constexpr Vec2 kShelfBody{3.0f, 1.0f};
// In front of a shelf, in its own space: the band where it is stocked and where customers take their books.
constexpr float kFrontDepth = 2.2f;
constexpr float kFrontWidth = 3.0f;
constexpr float kPointOut = 1.25f;
constexpr float kPointSide = 0.7f;
constexpr int kLevels = 3;
constexpr float kRingDiameter = 2.2f;
// At the open front, clear of the shelves' zones and of the square where the area was bought.
constexpr float kRingOut = 3.4f;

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

/// Where the shelves stand in an area, in opening order: two along the back, then a pair facing each other down the
/// sides, and a second pair in front of those. The area is open towards +z, its front.
struct ShelfPlace {
    Vec3 at;
    float turn;
};
constexpr std::array<ShelfPlace, 2 * kLevels> kShelves{{
    {{-1.55f, 0, -3.3f}, 0},
    {{1.55f, 0, -3.3f}, 0},
    {{-3.75f, 0, -1.1f}, 90},
    {{3.75f, 0, -1.1f}, -90},
    {{-3.75f, 0, 2.0f}, 90},
    {{3.75f, 0, 2.0f}, -90},
}};

Object& AddFurnishing(Object& parent, std::string name, const Vec3& at, std::string_view model, const Genre& genre,
                      float side) {
    Object& piece = parent.AddChild(std::move(name), at);
    AddModel(piece.AddChild("model"), model, {{"cover", genre.colour}});
    AddSolid(piece, {side, 1.5f, side});
    piece.Add<SpringUp>();
    return piece;
}

} // namespace

BookShelf& BuildBookShelf(Object& root, BookTypeOffice1 genre) {
    const Genre& look = GenreOf(genre);
    AddBodySolid(root, {kZero, kShelfBody.x, kShelfBody.y});
    const MeshRenderer& model = AddModel(root.AddChild("model"), std::string("stations/") + look.name + "_shelf");
    root.Add<SpringUp>();

    auto& shelf = root.Add<BookShelf>();
    shelf._bookHolder =
        AddStack<BookHolder>(root, "books", model.Part("bookSlot").LocalPosition(), "book_column", kShelfCapacity);
    shelf._bookHolder->isShelf = true;
    auto& view = root.Add<ShelfBooksView>();
    view.stack = shelf._bookHolder;
    for (int row = 1; row <= kRows; ++row) view.rows.emplace_back(model.Part("row" + std::to_string(row)));

    const Area front{{0, 0, kShelfBody.y / 2 + kFrontDepth / 2}, kFrontWidth, kFrontDepth};
    shelf._tableZoneRecieve = AddZone<BookHolderZoneReceive>(root, "receive", front);
    shelf._tableZoneRecieve->canReceiveFrom = {BookCarrierKind::Player, BookCarrierKind::ShelfHelper};
    shelf._tableZoneSend = AddZone<BookHolderZoneSend>(root, "send", front);
    shelf._tableZoneSend->canSendTo = {BookCarrierKind::Customer};
    shelf.customerPointParent = root.AddChild("customerPoints");
    shelf.customerPointReserved = root.AddChild("reservedPoints");
    for (int point = 0; point < kPointsPerShelf; ++point) {
        const float side = point == 0 ? -kPointSide : kPointSide;
        shelf.customerPointParent->AddChild("point", {side, 0, kShelfBody.y / 2 + kPointOut});
    }
    return shelf;
}

void BuildShelfArea(Object& root, BookTypeOffice1 genre) {
    const Genre& look = GenreOf(genre);
    auto& controller = root.Add<ShelfAreaController>();
    auto& area = root.Add<UpgradeShelfArea>();
    controller.upgradeShelfArea = area;

    const Palette floor{{"rug", look.colour}, {"edge", look.pale}};
    auto& rug = root.AddChild("rug").Add<UpgradeShelfObj>();
    rug.list = {"marks/area_rug1", "marks/area_rug2", "marks/area_rug3"};
    rug.colours = floor;
    rug.meshRenderer = AddModel(rug.Self(), rug.list[0], floor);
    auto& sign = root.AddChild("sign", {0, 3.0f, -4.0f}).Add<UpgradeShelfObj>();
    sign.list = {"stations/area_sign1", "stations/area_sign2", "stations/area_sign3"};
    sign.colours = {{"genre", look.colour}, {"cover", look.colour}, {"second", look.deep}};
    sign.meshRenderer = AddModel(sign.Self(), sign.list[0], sign.colours);
    area.upgardeObjectList = {rug, sign};

    for (int level = 0; level < kLevels; ++level) {
        Object& group = root.AddChild("level" + std::to_string(level));
        ObjectsInAllLevel& objects = area.unlockObjectList.emplace_back();
        objects.objectsInLvl.emplace_back(group);
        for (int i = 2 * level; i < 2 * level + 2; ++i) {
            const ShelfPlace& place = kShelves[size_t(i)];
            Object& spot =
                group.AddChild("shelf" + std::to_string(i), place.at).SetLocalRotation(Euler(0, place.turn, 0));
            controller.lockedBookShelf.emplace_back(BuildBookShelf(spot, genre));
        }
    }
    // The furnishings that the higher levels add, each with a solid that the walkable floor must learn of.
    std::vector<Ref<Object>>& second = area.unlockObjectList[1].objectsInLvl;
    second.emplace_back(AddFurnishing(root, "plantLeft", {-3.75f, 0, -3.4f}, "props/shop_plant", look, 0.9f));
    second.emplace_back(AddFurnishing(root, "plantRight", {3.75f, 0, -3.4f}, "props/shop_plant", look, 0.9f));
    area.unlockObjectList[2].objectsInLvl.emplace_back(
        AddFurnishing(root, "bookTable", {-4.4f, 0, 4.6f}, "props/book_table", look, 1.8f));

    Object& upgradeView = root.AddChild("upgradeView", {0, 0, kRingOut});
    auto& ring = AddZone<ShelfAreaUpgradeZone>(upgradeView, "ring", {kZero, kRingDiameter, kRingDiameter});
    ring.filler = AddWindowRing(ring.Self(), kRingDiameter, "plus")._borderFiller;
    area.upgradeZone = ring;
    area.upgradeView = upgradeView;
    controller.upgradeCamera = AddRoomCamera(root, "upgradeCam", kZero);
}

} // namespace Quillmont
