/*
 * Puts the first office's purchases on its floor as a chain of offers. An entry hands the roster a
 * name and, where it has them, an icon, the mission tied to it and the names of what must be
 * bought before it. BuildUnlockZones passes one roster through the hall and then through the book
 * hall. The book hall also reads the scene's genre desks, so those have to be filled before this
 * runs.
 */
#include "content/scenes/office1/UnlockZones.h"

#include "content/scenes/office/Roster.h"
#include "game/zones/UnlockZoneKinds.h"

namespace Quillmont {
namespace {

using Icon = UnlockZoneIcon;

void AddHall(Roster& roster) {
    using enum MissionID;
    roster.Station<PrinterUnlockzone>({"printer1", Icon::Printer, UnlockPrinter1});
    roster.Station<PrinterUnlockzone>({"printer2", Icon::Printer, UnlockPrinter2});
    // No mission leads here, so the third desk is the only condition named; desk4 below hangs from
    // desk3 in the same way.
    roster.Station<PrinterUnlockzone>({"printer3", Icon::Printer, None, {"desk3"}});
    roster.Station<PrinterUnlockzone>({"printer4", Icon::Printer, UnlockMegaDeskPrinter});
    roster.Station<PaperToMoneyTableUnlockzone>({"desk1", Icon::NormalDesk, UnlockDesk1});
    roster.Station<PaperToMoneyTableUnlockzone>({"desk2", Icon::NormalDesk, UnlockDesk2});
    roster.Station<PaperToMoneyTableUnlockzone>({"desk3", Icon::NormalDesk, UnlockDesk3});
    roster.Station<PaperToMoneyTableUnlockzone>({"desk4", Icon::NormalDesk, None, {"desk3"}});
    roster.Station<PaperToMoneyFourWorkerTableUnlockZone>({"fourDesk", Icon::MegaDesk, UnlockMegaDesk});
    roster.Station<CashierUnlockzone>({"customerDesk", Icon::TakeAwayDeskOffice1, UnlockCustomerDesk});
    roster.Station<VendingMachinZoneUnlockzone>({"cashMachine", Icon::UnlockVendingMachine, UnlockVendingMachine});
    // The same zone kind as the cash machine; the flag set on the returned zone is what tells the
    // two apart.
    roster.Station<VendingMachinZoneUnlockzone>({"gemMachine", Icon::HackerDesk, UnlockHackerDesk}).isGem = true;
    roster.Station<ExchangeUnlockzone>({"exchange", Icon::ExchangeMachine, UnlockExchangeMachine});
    roster.Station<HRRoomUnlockZone>({"hr"});
    roster.Station<ManagerRoomUnlockZone>({"manager"});
    roster.Helper<TakeAwayHelperUnlockZone>({"takeAwayHelper", Icon::Helper, HireCustomerDeskHelper, {"TakeAway"}});
    // The elevator offers it once the next office has opened.
    roster.Station<NextOfficeUnlockZone>({"elevator", Icon::Office3Library});
}

void AddBookHall(Roster& roster, Office1Scene& scene) {
    using enum MissionID;
    // The rest of this hall hangs from this room, directly or through a chain: storageHelper asks
    // for scienceDesk, which asks for bookPart.
    roster.Other<UnlockEnvironmentZone>({"bookPart", Icon::Office3Library});
    roster.Station<PrinterUnlockzone>({"bookPrinter", Icon::Printer, UnlockPrinterInBookzone, {"bookPart"}});
    roster.Station<PaperToBoxUnlockZone>({"binder1", Icon::BindingMachine, UnlockBindingMachine, {"bookPart"}});
    roster.Station<PaperToBoxUnlockZone>({"binder2", Icon::BindingMachine, None, {"binder1", "scienceDesk"}});
    for (const Offer& desk : {Offer{"scienceDesk", Icon::CharacterTable1, UnlockScienceDesk, {"bookPart"}},
                              Offer{"magicDesk", Icon::CharacterTable2, UnlockMagicDesk, {"bookPart"}},
                              Offer{"musicDesk", Icon::CharacterTable3, UnlockMusicDesk, {"bookPart"}},
                              Offer{"comicDesk", Icon::CharacterTable4, UnlockComicDesk, {"bookPart"}}}) {
        // The offer's own name is the key, so a desk renamed above loses its link unless its entry
        // in genreDesks is renamed too.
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

} // namespace Quillmont
