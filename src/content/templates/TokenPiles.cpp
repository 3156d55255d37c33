/*
 * Builds the money and gem piles of a station. Both go through one template, which puts the pile
 * inside its collecting zone and joins the two with a controller, so the currencies differ just in
 * their types, names and effects.
 */
#include "content/templates/TokenPiles.h"

#include "content/templates/Stacks.h"
#include "game/stacks/TokenZones.h"
#include "packages/particles/ParticleFlow.h"

namespace Quillmont {
namespace {

template <class Stack, class CollectZone, class Controller>
Stack& AddPile(Object& root, const StationLayout& layout, IinventoryItem& station, std::string_view organizer,
               std::string_view effect) {
    auto& zone = AddZone<CollectZone>(root, "cash", layout.LocalZone("cash"), "cash");
    // As a child of the zone the pile would turn with the station. The conjugate of a unit
    // quaternion is its inverse, so a station turned by 90 degrees gets a pile turned by -90, and
    // the two cancel out.
    auto& pile = AddStack<Stack>(zone.Self(), "pile", kZero, organizer);
    // Its slots run along the world's axes, whichever way the station faces.
    pile.Self().SetLocalRotation(glm::conjugate(layout.rotation));
    pile.SetParent(station);
    zone._tokenHolder = pile;

    auto& controller = zone.Self().template Add<Controller>();
    controller._tokenHolderZone = zone;
    controller.particleFlow = AddFlow(zone.Self(), kUp, effect, "collect");
    return pile;
}

} // namespace

CashPile AddCashPile(Object& root, const StationLayout& layout, IinventoryItem& station) {
    auto& pile =
        AddPile<TokenHolder, TokenHohlderZone, TokenController>(root, layout, station, "cash_pile", "cash_collect");
    return {pile, pile.Self().Add<MakeToken>()};
}

TokenHolder_Gem& AddGemPile(Object& root, const StationLayout& layout, IinventoryItem& station) {
    return AddPile<TokenHolder_Gem, TokenHohlderZone_Gem, TokenController_Gem>(root, layout, station, "gem_pile",
                                                                               "gem_collect");
}

} // namespace Quillmont
