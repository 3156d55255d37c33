/*
 * Small pieces of scenery that mostly look after themselves. Those that vanish for good read the
 * save on their first frame, and some also react to an event or a call during play. The rest move
 * between points, hire a helper or swing a door.
 */
#include "game/zones/Props.h"

#include <algorithm>

#include "engine/motion/Tween.h"
#include "engine/navigation/NavAgent.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/UnlockMessages.h"
#include "game/player/Player.h"
#include "game/sound/AudioManager.h"
#include "game/upgrades/UpgradeSystem.h"
#include "packages/economy/Economy.h"

namespace Quillmont {
namespace {

constexpr const char* kLockLinesKey = "LockLines";
constexpr float kWayPointReach = 1;

} // namespace

void LockedArea::OnFirstFrame() {
    if (Store::GetInt(areaUnlockerName) > 0) Self().Hide();
}

// Covers a desk unlocked during play; OnFirstFrame covers one that was already owned when the
// scene loaded.
void CharacterLocation::OnEnabled() {
    WhileEnabled(CharTableUnlockEvent::OnExecute(), [this](const CharTableUnlockEvent& desk) {
        if (desk.inventoryItem->Id == inventoryItem->Id) Self().Hide();
    });
}

void CharacterLocation::OnFirstFrame() {
    if (Economy::HasItemInInventory(inventoryItem->Id)) Self().Hide();
}

void LockLines::OnFirstFrame() {
    if (PlayerprefManager::GetCommandIndex(kLockLinesKey) > 0) HideChildren();
}

void LockLines::HideLockLines() {
    // Saved as well as hidden, so that OnFirstFrame hides the lines again in later sessions.
    PlayerprefManager::SetCommandIndex(kLockLinesKey, 1);
    HideChildren();
}

void LockLines::HideChildren() {
    for (Object* line : Self().Children()) line->Hide();
}

void FollowerpointObject::StartMove(std::vector<Ref<Object>> points) {
    _PointsList = std::move(points);
    // The first target is the second point, since SelectNextPoint steps on before it sets out:
    // three points are visited as 1, 2, 0, 1. A single point gives 0 each time.
    _pointCounter = 0;
    if (!_PointsList.empty()) SelectNextPoint();
}

void FollowerpointObject::OnUpdate() {
    // Also keeps the remainder in SelectNextPoint from dividing by zero before StartMove has
    // supplied points.
    if (_PointsList.empty()) return;
    if (glm::distance(Self().Position(), _PointsList[_pointCounter]->Position()) < kWayPointReach) SelectNextPoint();
}

void FollowerpointObject::SelectNextPoint() {
    _pointCounter = (_pointCounter + 1) % _PointsList.size();
    Self().Get<NavAgent>().SetDestination(_PointsList[_pointCounter]->Position());
}

void CatMouseSystem::OnFirstFrame() {
    cat->StartMove({pointParent->Children().begin(), pointParent->Children().end()});
}

void HelperSpawnWithPrinter::OnEnabled() {
    WhileEnabled(UnlockNewItem::OnExecute(), [this](const UnlockNewItem& bought) {
        // Buying any one of the listed items hires a helper; other purchases are ignored.
        if (std::ranges::find(itemDefinition, bought.item->ItemDeifnition) == itemDefinition.end()) return;
        CurrentOffice().upgradeSystem->UpgradeHelperHireWithAd();
    });
}

void Door::Swing(const Collider& visitor, bool open) {
    if (!visitor.Self().Find<Player>()) return;
    const Vec3& angles = open ? endOpenValue : endCloseValue;
    Tween::LocalRotate(*obj, angles, duration);
    // The other leaf mirrors the first: if one turns to 90 degrees about an axis, the other turns
    // to -90.
    if (oppositeLeaf) Tween::LocalRotate(*oppositeLeaf, -angles, duration);
    AudioManager::PlaySoundEffect(open ? AudioType::OpenDoor : AudioType::CloseDoor);
}

} // namespace Quillmont
