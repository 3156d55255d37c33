// The numbers in force. The upgrade system writes them; the player, the staff and the stations read them.
#pragma once

namespace Quillmont {

struct PlayerData {
    float speed = 0; ///< 50 times the units per second.
    int capacity = 0;
};

struct HelperData {
    float speed = 0; ///< Units per second.
    int capacity = 0;
};

struct BoxZonePrinterData {
    int capacity = 0;
};

struct PaperToBoxData {
    float rate = 0; ///< Conversions per second.
};

struct VendingMachineData {
    float Rate = 0; ///< Seconds between two tokens.
};

struct TableItemData {
    int Level = 0;
    float breackChance = 0; ///< That one check breaks the item, from 0 to 1.
    float workTime = 0;     ///< Seconds between two checks.
};

using FanData = TableItemData;
using MonitorData = TableItemData;
using KeyboardData = TableItemData;

} // namespace Quillmont
