#pragma once

#include "engine/physics/Collider.h"
#include "game/Quillmont.h"
#include "game/kernel/MissionID.h"

#include <string>

namespace Quillmont {

/// A place on the floor that ends a mission when the player walks in, once each time that it is shown.
class MissionArea final : public Component, public ContactListener {
public:
    MissionID ID{};

private:
    void OnEnabled() override { canUse = true; }
    void OnTriggerEnter(Collider& other) override;

    bool canUse = true;
};

/// On the point of a mission that takes two steps: moves it on once the first step's item is owned.
class MissionWaypoint final : public Component {
public:
    MissionID ID{};
    std::string itemId;
    Vec3 next = kZero;

private:
    void OnEnabled() override;
    void MoveOnIfOwned();
};

/// On the point of a mission that is done in trips: while the player carries none of its goods, the pointer stands
/// where they are picked up.
class MissionTrip final : public Component {
public:
    MissionID ID{};
    Ref<Object> fetch;
    bool boxes = false; ///< Its goods are boxes of books, else paper.

private:
    void OnUpdate() override;
};

/// A hint that goes away at the first touch that no window takes.
class Hand final : public Component {
private:
    void OnUpdate() override;
};

} // namespace Quillmont
