#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/scenes/office/OfficeScene.h"
#include "content/templates/Stacks.h"
#include "content/templates/ZoneViews.h"
#include "game/kernel/Kinds.h"
#include "game/kernel/MissionID.h"
#include "game/stations/Juice.h"
#include "game/zones/Unlockzone.h"

namespace Quillmont {

/// One line of the roster.
struct Offer {
    std::string_view name; ///< In the floor plan.
    UnlockZoneIcon icon = UnlockZoneIcon::None;
    MissionID mission = MissionID::None; ///< The one that the purchase ends.
    std::vector<std::string_view> requirements = {};
    std::string_view item = {}; ///< The item sold, when its id is not the name.
};

/// Adds an office's zones that sell a station, a room or a helper, each as wrapper > "offer" > zone and view, below
/// the object "zones".
class Roster {
public:
    /// Rosters of one scene share its object "zones", so that every zone is found by its id below it.
    explicit Roster(OfficeScene& scene) : _layout(scene.layout), _zones(ZonesOf(scene.root)) {}

    template <class Kind>
    Kind& Station(const Offer& offer) {
        const StationLayout station = _layout.Station(offer.name);
        Kind& zone = Add<Kind>(station.id, station.Zone("unlock"), offer);
        zone.unlockItemPosition->SetPose(station.position, station.rotation);
        if (station.mirrored) zone.unlockItemPosition->SetLocalScale({-1, 1, 1});
        return zone;
    }

    template <class Kind>
    Kind& Helper(const Offer& offer) {
        Kind& zone = Other<Kind>(offer);
        zone.unlockItemPosition->SetPosition(_layout.ZonePoint(offer.name, "spawn"));
        return zone;
    }

    template <class Kind>
    Kind& Other(const Offer& offer) {
        return Add<Kind>(std::string(offer.item.empty() ? offer.name : offer.item), _layout.Zone(offer.name, "unlock"),
                         offer);
    }

private:
    static Object& ZonesOf(Object& root) {
        const Ref<Object> zones = root.FindChild("zones");
        return zones ? *zones : root.AddChild("zones");
    }

    /// Smaller than the painted square, which keeps the buyer clear of the new station.
    static constexpr float kTriggerSide = 3;

    static PlayerInventoryItem& Item(std::string_view id);

    template <class Kind>
    Kind& Add(const std::string& id, const Area& area, const Offer& offer) {
        Object& wrapper = _zones.AddChild(id, area.center);
        Object& parent = wrapper.AddChild("offer");
        Object& graphic = parent.AddChild("graphic");
        graphic.Add<SpringUp>();
        UnlockZoneView& view = AddZoneSquare(graphic, area.size.x);

        Kind& zone = AddZone<Kind>(parent, "zone", {kZero, kTriggerSide, kTriggerSide});
        zone.view = view;
        zone.unlockItemPosition = wrapper.AddChild("site");
        zone.inventoryItem = Item(id);
        for (std::string_view required : offer.requirements) zone.requirenments.push_back(Item(required));
        zone.iconType = offer.icon;
        zone.lockZoneData = LockZones::Load().Find(id);
        zone.ID = offer.mission;
        zone.useTutorial = offer.mission != MissionID::None;
        return zone;
    }

    const OfficeLayout& _layout;
    Object& _zones;
};

/// The object at the centre of that item's zone, to hide and reveal it by. Its child, which a purchase hides, must be
/// left alone: showing that again would build the station twice.
Object& ZoneWrapper(const OfficeScene& scene, std::string_view itemId);

} // namespace Quillmont
