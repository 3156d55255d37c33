#include "content/scenes/office1/UnlockZones.h"

#include "content/templates/Stacks.h"
#include "content/templates/ZoneViews.h"
#include "game/stations/Juice.h"
#include "game/zones/UnlockZoneKinds.h"
#include "packages/economy/Configuration.h"

namespace Quillmont {
namespace {

/// Smaller than the painted square, which keeps the buyer clear of the new station.
constexpr float kTriggerSide = 3;

/// One line of the roster.
struct Offer {
    std::string_view name; ///< In the floor plan.
    UnlockZoneIcon icon = UnlockZoneIcon::None;
    MissionID mission = MissionID::None; ///< The one that the purchase ends.
    std::vector<std::string_view> requirements = {};
};

PlayerInventoryItem& Item(std::string_view id) {
    const Ref<PlayerInventoryItem> item = Configuration::Load().GetPlayerInventoryItem(id);
    if (!item) Raise("the economy configuration sells no item \"{}\"", id);
    return *item;
}

/// Adds the zones, each as wrapper > "offer" > zone and view.
class Roster {
public:
    explicit Roster(Office1Scene& scene) : _layout(scene.layout), _zones(scene.root.AddChild("zones")) {}

    template <class Kind>
    Kind& Station(const Offer& offer) {
        const StationLayout station = _layout.Station(offer.name);
        Kind& zone = Add<Kind>(station.id, station.Zone("unlock"), offer);
        zone.unlockItemPosition->SetPose(station.position, station.rotation);
        if (station.mirrored) zone.unlockItemPosition->SetLocalScale({-1, 1, 1});
        return zone;
    }

    template <class Kind>
    void Helper(const Offer& offer) {
        Other<Kind>(offer).unlockItemPosition->SetPosition(_layout.ZonePoint(offer.name, "spawn"));
    }

    template <class Kind>
    Kind& Other(const Offer& offer) {
        return Add<Kind>(std::string(offer.name), _layout.Zone(offer.name, "unlock"), offer);
    }

private:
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
        zone.ID = offer.mission;
        zone.useTutorial = offer.mission != MissionID::None;
        return zone;
    }

    const OfficeLayout& _layout;
    Object& _zones;
};

using Icon = UnlockZoneIcon;

void AddHall(Roster& roster) {
    using enum MissionID;
    roster.Station<PrinterUnlockzone>({"printer1", Icon::Printer, UnlockPrinter1});
    roster.Station<PrinterUnlockzone>({"printer2", Icon::Printer, UnlockPrinter2});
    roster.Station<PrinterUnlockzone>({"printer3", Icon::Printer, None, {"desk3"}});
    roster.Station<PrinterUnlockzone>({"printer4", Icon::Printer, UnlockMegaDeskPrinter});
    roster.Station<PaperToMoneyTableUnlockzone>({"desk1", Icon::NormalDesk, UnlockDesk1});
    roster.Station<PaperToMoneyTableUnlockzone>({"desk2", Icon::NormalDesk, UnlockDesk2});
    roster.Station<PaperToMoneyTableUnlockzone>({"desk3", Icon::NormalDesk, UnlockDesk3});
    roster.Station<PaperToMoneyTableUnlockzone>({"desk4", Icon::NormalDesk, None, {"desk3"}});
    roster.Station<PaperToMoneyFourWorkerTableUnlockZone>({"fourDesk", Icon::MegaDesk, UnlockMegaDesk});
    roster.Station<CashierUnlockzone>({"customerDesk", Icon::TakeAwayDeskOffice1, UnlockCustomerDesk});
    roster.Station<VendingMachinZoneUnlockzone>({"cashMachine", Icon::UnlockVendingMachine, UnlockVendingMachine});
    roster.Station<VendingMachinZoneUnlockzone>({"gemMachine", Icon::HackerDesk, UnlockHackerDesk}).isGem = true;
    roster.Station<ExchangeUnlockzone>({"exchange", Icon::ExchangeMachine, UnlockExchangeMachine});
    roster.Station<HRRoomUnlockZone>({"hr"});
    roster.Station<ManagerRoomUnlockZone>({"manager"});
    roster.Helper<TakeAwayHelperUnlockZone>({"takeAwayHelper", Icon::Helper, HireCustomerDeskHelper, {"TakeAway"}});
}

void AddBookHall(Roster& roster, Office1Scene& scene) {
    using enum MissionID;
    roster.Other<UnlockEnvironmentZone>({"bookPart", Icon::Office3Library});
    roster.Station<PrinterUnlockzone>({"bookPrinter", Icon::Printer, UnlockPrinterInBookzone, {"bookPart"}});
    roster.Station<PaperToBoxUnlockZone>({"binder1", Icon::BindingMachine, UnlockBindingMachine, {"bookPart"}});
    roster.Station<PaperToBoxUnlockZone>({"binder2", Icon::BindingMachine, None, {"binder1", "scienceDesk"}});
    for (const Offer& desk : {Offer{"scienceDesk", Icon::CharacterTable1, UnlockScienceDesk, {"bookPart"}},
                              Offer{"magicDesk", Icon::CharacterTable2, UnlockMagicDesk, {"bookPart"}},
                              Offer{"musicDesk", Icon::CharacterTable3, UnlockMusicDesk, {"bookPart"}},
                              Offer{"comicDesk", Icon::CharacterTable4, UnlockComicDesk, {"bookPart"}}}) {
        roster.Station<CharacterTableUnlockZone>(desk).desk = scene.genreDesks[std::string(desk.name)];
    }
    roster.Helper<BoxZoneHelperUnlockZone>({"bindingHelper", Icon::Helper, HireBindingMachineHelper, {"binder1"}});
    roster.Helper<StorageHelperUnlockZone>({"storageHelper", Icon::Helper, HireStorageHelper, {"scienceDesk"}});
}

} // namespace

void BuildUnlockZones(Office1Scene& scene) {
    Roster roster(scene);
    AddHall(roster);
    AddBookHall(roster, scene);
}

Object& ZoneWrapper(const Office1Scene& scene, std::string_view itemId) {
    return *scene.root.FindChild(fmt::format("zones/{}", itemId));
}

} // namespace Quillmont
