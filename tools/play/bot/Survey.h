// What the bot reads off the scene.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Object.h"
#include "game/Quillmont.h"
#include "game/kernel/MissionID.h"

namespace Quillmont {

class Holder;
class Player;

/// A zone on the floor, and how much lies at it: sheets, boxes or cash.
struct Spot {
    Ref<Object> zone;
    int amount = 0;
};
using Spots = std::vector<Spot>;

/// Looks at the office, and changes nothing.
class Survey {
public:
    static Player& Manager();
    static float DistanceTo(const Object& object);
    /// Whether a body at that point would touch the zone's trigger.
    static bool Touches(const Object& zone, const Vec3& point);

    /// `None` between two missions.
    static MissionID Mission();
    /// What the current mission's bar still lacks.
    static int LeftToCount();
    /// Where the shown pointer leads in the end: the mission's own point, also while the pointer sends the player to
    /// the work that earns its price.
    static std::optional<Vec3> Goal();

    static Spots Printers();
    /// Those that work.
    static Spots Desks();
    /// The zone that sends the staff to the joy room, while their mood is spent and a visit can start; else null.
    static Ref<Object> JoyRoomCall();
    static Spots CustomerDesks();
    static Spots CashPiles();
    static Spots BinderInputs();
    static Spots BinderOutputs();
    static Spots AuthorInputs();
    static Spots AuthorOutputs();
    static Spot Storage();
    static int Total(const Spots& spots);
};

} // namespace Quillmont
