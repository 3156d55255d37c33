// Small pieces of scenery that react to purchases and to the player.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/Quillmont.h"
#include "packages/economy/EconomyItems.h"

namespace Quillmont {

/// Closes a part of the office until its item is owned. It hides itself only at the start of the scene.
class LockedArea final : public Component {
public:
    std::string areaUnlockerName; ///< An inventory id.

private:
    void OnFirstFrame() override;
};

/// An arrow for scene events to show and hide.
class ArrowAnimation final : public Component {
public:
    void ShowAnim() { Self().Show(); }
    void EndAnim() { Self().Hide(); }
};

/// A figure that keeps a genre desk's place until the desk is bought.
class CharacterLocation final : public Component {
public:
    Ref<PlayerInventoryItem> inventoryItem;

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
};

/// Its children are lines on the floor, which a step of the guidance takes away for good.
class LockLines final : public Component {
public:
    void HideLockLines();

private:
    void OnFirstFrame() override;
    void HideChildren();
};

/// Walks round its way-points for ever, beginning with the second.
class FollowerpointObject final : public Component {
public:
    void StartMove(std::vector<Ref<Object>> points);

private:
    void OnUpdate() override;
    void SelectNextPoint();

    std::vector<Ref<Object>> _PointsList;
    size_t _pointCounter = 0;
};

/// Sends the cat round the children of `pointParent`.
class CatMouseSystem final : public Component {
public:
    Ref<Object> pointParent;
    Ref<FollowerpointObject> cat;

private:
    void OnFirstFrame() override;
};

/// Hires a helper for nothing with every purchase of the listed kinds.
class HelperSpawnWithPrinter final : public Component {
public:
    std::vector<Ref<InventoryItemDefinition>> itemDefinition;

private:
    void OnEnabled() override;
};

/// Stands open while the player is in its trigger.
class Door final : public Component, public ContactListener {
public:
    Vec3 endOpenValue{};  ///< Local degrees.
    Vec3 endCloseValue{}; ///< Local degrees.
    float duration = 0;   ///< Seconds.
    Ref<Object> obj;
    Ref<Object> oppositeLeaf; ///< Of a double door; it swings the other way round.

private:
    void OnTriggerEnter(Collider& other) override { Swing(other, true); }
    void OnTriggerExit(Collider& other) override { Swing(other, false); }
    void Swing(const Collider& visitor, bool open);
};

/// Lets the elevator show the zone that sells the next office.
class ElevatorZoneObject final : public Component {
public:
    void ShowView(bool isUnLock) { unlockZone->SetActive(isUnLock); }

    Ref<Object> unlockZone;
};

} // namespace Quillmont
