#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Object.h"
#include "game/Quillmont.h"

namespace Quillmont {

class BaseUpgradableItemsList;
class Unlockzone;

/// Something for sale: the zone to stand in, and the cash that it takes.
struct Wish {
    Ref<Object> zone;
    int price = 0;
};

/// What the bot wants to buy.
class Wishes {
public:
    /// What the zone under the mission's pointer sells, if it sells anything.
    static std::optional<Wish> At(const Vec3& pointer);
    /// Something that no mission asks for, but that has become cheap for an office of this size.
    static std::optional<Wish> Extra();
    /// The cheapest of all that the office still sells for cash, its areas' next levels included: what a player buys
    /// once the missions have nothing more to ask. None once everything is bought.
    static std::optional<Wish> Cheapest();
    /// The names of the rows of the open upgrade window that are worth their price, the mission's first.
    static std::vector<std::string_view> Rows();
    /// Whether the open station window is one that the bot came for.
    static bool WantsStationUpgrade();
};

} // namespace Quillmont
