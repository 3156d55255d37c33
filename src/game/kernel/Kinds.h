#pragma once

#include "packages/utility/NamedEnum.h"

// The small enumerations that several features share. Their numbers and names are stored on the
// device, so values are only ever appended.
namespace Quillmont {

// clang-format off
/// An office. Its number is its place in the order of play, counted from 1.
NAMED_ENUM(OfficeName, None, Office1, Office2, Office3)

/// An office's building on the map.
NAMED_ENUM(OfficeNameInMap, newyork, tokyo, london, office4)

NAMED_ENUM(SceneName, IntroLevel, Loading, OfficeMap, Office1, Office2)

/// Selects one level of an office's save record.
NAMED_ENUM(OfficeDataName,
    HelperHireLevel, HelperMoveSpeedLevel, HelperCapacityLevel, ManagerMoveSpeedLevel,
    ManagerCapacityLevel, WorkerSpeedLevel, vendingMachineLevel, FanBrekChanceLevel,
    FanWorkTimeLevel, MonitorBrekChanceLevel, MonitorWorkTimeLevel, KeyboardBrekChanceLevel,
    KeyboardWorkTimeLevel, BoxZonePrinter, PaperToBoxPrinter, Scooter, FeverMode, ProfitUpLevel)

/// The game's currencies; a value's name is the currency's id.
NAMED_ENUM(RevenueType, moneycurrency, gemcurrency, skipitcurrency)

/// What a box holds, or which genre a book is.
NAMED_ENUM(BookTypeOffice1,
    None, WhiteBook, ScienceBook, MagicBook, MusicBook, ComicBook, AllCharBooks, Notting,
    AncientBook)

/// Marks a stack that staff and missions treat specially.
NAMED_ENUM(HolderName, None, TakeAwayDeskOffice1)

NAMED_ENUM(BoosterName,
    XIncom, Scooter, FeverMode, Magnet, VipHelper, Suitcase, VipHelperOffice2)

/// The picture of what an unlock zone sells.
NAMED_ENUM(UnlockZoneIcon,
    None, Printer, NormalDesk, MegaDesk, HackerDesk, VendingMachine, UnlockVendingMachine,
    ExchangeMachine, BindingMachine, Helper, Arcade, Dance, Spa, CharacterTable1, CharacterTable2,
    CharacterTable3, CharacterTable4, Cashier, TakeAwayDeskOffice1, Bar, OutdoorOrder, Sumo,
    Office3Desk, Office3Library)
// clang-format on

/// The word that names a genre of the four sold in the book store in keys and files; empty for the others.
constexpr std::string_view GenreWord(BookTypeOffice1 genre) {
    switch (genre) {
        case BookTypeOffice1::ScienceBook: return "science";
        case BookTypeOffice1::MagicBook: return "magic";
        case BookTypeOffice1::MusicBook: return "music";
        case BookTypeOffice1::ComicBook: return "comic";
        default: return {};
    }
}

} // namespace Quillmont
