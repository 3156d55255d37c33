/*
 * Builds what stands in a doorway, inside a child object placed and turned by the opening's
 * layout. A blocker pairs a solid collider with a model and listens for the purchase of its item,
 * which clears both away. A swing door pairs a trigger with two leaves and adds no solid. Both
 * stretch their models from one nominal width to that of the opening.
 */
#include "content/templates/Blockers.h"

#include "content/layout/Surfaces.h"
#include "engine/motion/Tween.h"
#include "engine/render/MeshRenderer.h"
#include "game/kernel/messages/UnlockMessages.h"
#include "game/zones/Props.h"

namespace Quillmont {
namespace {

// The opening's width is divided by this to get the model's scale, so an opening 6 wide stretches
// it by 1.5.
constexpr float kModelWidth = 4;
constexpr float kHeight = 3;
constexpr float kSinkSeconds = 0.6f;
constexpr float kDoorReach = 2.5f;       ///< To either side.
constexpr float kDoorHeightScale = 0.6f; ///< Low enough to read the floor behind it.
constexpr float kDoorSeconds = 0.3f;
constexpr Vec3 kDoorOpen{0, -95, 0};

Object& AddOpening(Object& parent, std::string name, const DoorLayout& opening) {
    return parent.AddChild(std::move(name), opening.position).SetLocalEuler(kUp * opening.turn);
}

} // namespace

void AddBlocker(Object& parent, const std::string& itemId, const DoorLayout& opening, std::string_view model) {
    Object& blocker = AddOpening(parent, itemId + "_blocker", opening);
    Collider& solid = AddSolid(blocker, {opening.width, kHeight, kWallThickness});
    Object& shown = blocker.AddChild("model").SetLocalEuler(kUp * 180.0f);
    AddModel(shown.SetLocalScale({opening.width / kModelWidth, 1, 1}), model);

    auto& area = blocker.Add<LockedArea>();
    area.areaUnlockerName = itemId;
    area.Listen(UnlockNewItem::OnExecute(), [&area, &solid, &shown](const UnlockNewItem& bought) {
        if (bought.item->Id != area.areaUnlockerName) return;
        // The collider goes off at once, so the way is free while the model is still sinking; the
        // model is hidden when the tween ends.
        solid.SetEnabled(false);
        Tween::LocalMove(shown, kUp * -kHeight, kSinkSeconds).Ease(Ease::InBack).OnComplete([&shown] { shown.Hide(); });
    });
}

void AddSwingDoor(Object& parent, const DoorLayout& opening) {
    Object& doorway = AddOpening(parent, "swing_door", opening);
    // Centred on the doorway and 5 deep, so the door answers from either room.
    AddTrigger(doorway, {opening.width, kHeight, 2 * kDoorReach});
    const float widening = opening.width / kModelWidth;
    auto& model =
        AddModel(doorway.AddChild("model").SetLocalScale({widening, kDoorHeightScale, widening}), "stations/door");

    auto& door = doorway.Add<Door>();
    door.obj = model.Part("left");
    door.oppositeLeaf = model.Part("right");
    door.endOpenValue = kDoorOpen;
    door.duration = kDoorSeconds;
}

} // namespace Quillmont
