/*
 * Stores the book hall's furnishing as a template to be run later, and puts a barrier in each of
 * the hall's doorways at once. The furnishing listens for OpeningBookZoneEvent, on which its props
 * bounce in one by one.
 */
#include "content/scenes/office1/BookPart.h"

#include "content/scenes/office1/Goods.h"
#include "content/templates/Blockers.h"
#include "content/templates/Figure.h"
#include "content/templates/Storage.h"
#include "engine/motion/Tween.h"
#include "game/kernel/messages/UnlockMessages.h"
#include "game/zones/Props.h"
#include "packages/economy/Configuration.h"

namespace Quillmont {
namespace {

/// Clear of the price in front of him, and keeps his head off the price of the zone behind him.
constexpr Vec3 kAuthorOffset{0, 0, -0.9f};
constexpr float kArrivalSeconds = 0.7f;
constexpr float kArrivalGap = 0.1f;

/// Each stands where his desk will be.
void AddWaitingAuthors(Object& parent, const OfficeLayout& layout) {
    // Pairs a desk's name in the floor plan with the look of its author. The station's id then
    // gives the item that the author's location is tied to.
    for (const auto& [desk, look] : {std::pair{"scienceDesk", "scientist"},
                                     {"magicDesk", "wizard"},
                                     {"musicDesk", "musician"},
                                     {"comicDesk", "comic_hero"}}) {
        const StationLayout station = layout.Station(desk);
        Object& author = parent.AddChild(look).SetPose(station.position + kAuthorOffset, station.rotation);
        author.Add<CharacterLocation>().inventoryItem = Configuration::Load().GetPlayerInventoryItem(station.id);
        AddFigure(author, look, "clerk");
    }
}

void BounceInOnOpening(Object& group) {
    OpeningBookZoneEvent::OnExecute().Add(group, [&group] {
        float delay = 0;
        for (Object* piece : group.Children()) {
            // The delay grows before it is used, so the first piece waits 0.1 s and the fifth 0.5
            // s, at scale 0 until then. Pieces end at scale 1, whatever they had before.
            Tween::Scale(piece->SetLocalScale(0), 1, kArrivalSeconds).Ease(Ease::OutBounce).Delay(delay += kArrivalGap);
        }
    });
}

void FurnishBookHall(Object& root, const OfficeLayout& layout) {
    Object& props = root.AddChild("props");
    AddBoxBins(props, layout);
    AddWaitingAuthors(props, layout);
    // Covers the props alone: the storage hangs on the root and does not bounce.
    BounceInOnOpening(props);
    AddStorage(root, layout);
}

} // namespace

void BuildBookPart(Office1Scene& scene) {
    // The layout is copied into the lambda, which runs after this function has returned.
    scene.office1.bookPartPrefab = {"bookHall",
                                    [layout = scene.layout](Object& root) { FurnishBookHall(root, layout); }};
    for (const DoorLayout& door : scene.layout.Room("books").doors) {
        AddBlocker(scene.root, "bookPart", door, "stations/barrier");
    }
}

} // namespace Quillmont
