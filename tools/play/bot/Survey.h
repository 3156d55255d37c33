// What the bot reads off the scene.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Object.h"
#include "game/Quillmont.h"
#include "game/kernel/MissionID.h"
#include "game/stacks/BookHolder.h"

namespace Quillmont {

class Holder;
class Player;

/// A zone on the floor, and how much lies at it: sheets, boxes or cash.
struct Spot {
    Ref<Object> zone;
    int amount = 0;
};
using Spots = std::vector<Spot>;

/// A stack of books of one genre: the zone that fills it, the zone that takes from it, and how full it is.
struct Rack {
    Ref<Object> in;
    Ref<Object> out;
    BookTypeOffice1 genre = BookTypeOffice1::None;
    int amount = 0;
    int room = 0;
};
using Racks = std::vector<Rack>;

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
    /// The book store's shelves that are open for sale.
    static Racks Shelves();
    static Racks BookStorages();
    /// The truck's zone while it is parked with books; else none.
    static Spots Truck();
    /// The library's reading places whose reader has left a book that may be taken back, and that no worker is
    /// coming for.
    static Spots ReadBooks();
    /// The places behind the counters, the library's cashiers' too, where a customer waits and nobody serves.
    static Spots IdleCounters();
    /// The street orders' piles, each with room for what the vehicle at the order point still lacks of its genre
    /// beyond what lies on it already; none while no vehicle waits there.
    static Racks StreetOrder();
    /// The search game's spot while it can be played; else null.
    static Ref<Object> SearchSpot();
    static int Total(const Spots& spots);
};

} // namespace Quillmont
