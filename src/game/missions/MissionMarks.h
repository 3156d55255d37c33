#pragma once

#include "engine/physics/Collider.h"
#include "game/Quillmont.h"
#include "game/kernel/Kinds.h"
#include "game/kernel/MissionID.h"

#include <optional>
#include <string>

namespace Quillmont {

class Unlockzone;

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

/// On the point of a mission that asks for a price: while the cash cannot pay what is still owed of it, the pointer
/// leads to the work that earns it, among the stations that the office has: to a desk that takes paper while the
/// player carries some, else to the cash that lies waiting, else to a printer; in a shop, which has no such desk, to
/// the cash, else behind a counter where customers wait and nobody serves, else to a shelf that takes the books in the
/// player's hands, or, with empty hands, to the parked truck or the fullest storage. A cash target, which has no price
/// and no place, always leads there. The pointer goes to the price as soon as the cash covers it, and comes back to the
/// work only once it has fallen short for a while; among the stations it moves at once when the player's hands fill
/// or empty, and otherwise only once another has stayed the better choice for a while.
class MissionSaving final : public Component {
public:
    MissionID ID{};
    Ref<Object> work;                    ///< Placed where the work is; a cash target's own point.
    bool target = false;                 ///< A cash target.
    std::optional<OfficeDataName> level; ///< The upgrade that it buys, else the unlock zone at its point.

private:
    enum class Work { Desk, Cash, Printer, Counter, Stock };

    void OnUpdate() override;
    /// None while the price may be paid, or the office has nothing to earn with.
    Ref<Object> Stop();
    bool StopIsGone() const;
    /// What is owed of the price; 0 if it may be paid otherwise, or costs nothing.
    int Owed();

    Ref<Object> _stop;        ///< The work that the pointer stands at; none while it stands at the price.
    bool _emptyHanded = true; ///< Whether the player's hands held no books when the stop was chosen.
    Work _work{};
    Ref<Object> _candidate;
    float _candidateFor = 0;
    float _shortFor = 0; ///< Seconds that the cash has fallen short of the price.
    Ref<Unlockzone> _zone;
    Vec3 _zoneAt{kZero};
};

/// A hint that goes away at the first touch that no window takes.
class Hand final : public Component {
private:
    void OnUpdate() override;
};

} // namespace Quillmont
