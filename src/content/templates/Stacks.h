// The pieces that stations and carriers are assembled from: stacks, their zones, and piles of money.
#pragma once

#include "content/layout/OfficeLayout.h"
#include "game/stacks/TokenHolder.h"
#include "game/stacks/Zone.h"

namespace Corvex {
class ParticleFlow;
}

namespace Quillmont {

inline constexpr int kUnlimited = -1;

Data OrganizerData(std::string_view key);

/// A stack on a new child of `parent`, laid out by assets/data/organizers/<organizer>.json. Its "first" is where the
/// first item lies, if not at the stack's origin.
template <class Stack>
Stack& AddStack(Object& parent, std::string name, const Vec3& position, std::string_view organizer,
                int capacity = kUnlimited) {
    const Data grid = OrganizerData(organizer);
    auto& stack = parent.AddChild(std::move(name), position).Add<Stack>();
    stack.organizer = decltype(stack.organizer)(grid);
    if (grid.Has("first")) stack.firstItemPosition = stack.Self().AddChild("first", grid.Get<Vec3>("first"));
    stack.IsUnlimite = capacity == kUnlimited;
    stack.capacity = std::max(capacity, 0);
    return stack;
}

/// A child with a trigger over `area`, which is in the parent's space. `mark` names a model in marks/ to paint on the
/// floor, stretched to fit; with none the zone is unseen.
Object& AddZoneObject(Object& parent, std::string name, const Area& area, std::string_view mark = {});

template <class ZoneType>
ZoneType& AddZone(Object& parent, std::string name, const Area& area, std::string_view mark = {}) {
    return AddZoneObject(parent, std::move(name), area, mark).Add<ZoneType>();
}

/// A stream of assets/effects/<effect>.json, pulled as assets/data/flows/<pull>.json says.
ParticleFlow& AddFlow(Object& parent, const Vec3& position, std::string_view effect, std::string_view pull);

} // namespace Quillmont
