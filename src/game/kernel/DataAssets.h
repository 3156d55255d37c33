// Small authored assets, loaded with `DataAsset<T>(key)`. Pictures are named by their sprite's key.
#pragma once

#include <map>
#include <string>

#include "game/kernel/OfficeData.h"
#include "game/kernel/TuningRecords.h"

namespace Quillmont {

/// Describes one office.
struct OfficeInformation : Referable {
    explicit OfficeInformation(const Data& data);

    OfficeName officeName;
    Quillmont::OfficeNameInMap OfficeNameInMap;
    std::string gameScene;
    OfficeData officeData; ///< The levels that the office starts with.
    std::string firstProductionIcon;
    std::string secondProductionIcon;
    int UnlockCost;
};

struct ScooterData : Referable {
    explicit ScooterData(const Data& data) : speed(data.Get<float>("speed")) {}

    float speed; ///< The player's, in the units of the manager's speed table.
};

struct CustomerData : Referable {
    explicit CustomerData(const Data& data) : speed(data.Get<float>("speed")) {}

    float speed; ///< Units per second.
};

struct CashierData : Referable {
    explicit CashierData(const Data& data);

    float paymentTime; ///< Seconds.
    int tokenPerPaper;
};

/// The rates of the currency exchange, all in cash.
struct ExchangeSo : Referable {
    explicit ExchangeSo(const Data& data);

    int cashAmountPerGem;    ///< Paid for one gem.
    int cashAmountPerTicket; ///< Paid for one ticket.
    int ticketPerCash;       ///< Buys one ticket.
    int gemPerCash;          ///< Buys one gem.
};

/// The pictures that unlock zones show.
class SpriteHolder : public Referable {
public:
    explicit SpriteHolder(const Data& data);
    static SpriteHolder& Load() { return DataAsset<SpriteHolder>("SpriteHolder"); }

    std::string cash;
    std::string gem;
    std::string ticket;
    std::string ad;
    std::string lockSp;

    /// Empty for `None`.
    std::string GetSprite(UnlockZoneIcon icon) const;

private:
    std::map<UnlockZoneIcon, std::string> _zones;
};

/// What the popup of a locked zone shows.
struct LockZoneSo : Referable {
    explicit LockZoneSo(const Data& data);

    std::string title;
    std::string decsription;
    std::string icon; ///< A sprite, or a model such as "stations/desk1" to draw.
};

/// The lock popups of the zones that have one, by the id of the item that each zone sells.
class LockZones : public Referable {
public:
    explicit LockZones(const Data& data);
    static LockZones& Load() { return DataAsset<LockZones>("LockZones"); }

    /// Absent for a zone that has none.
    Ref<LockZoneSo> Find(std::string_view itemId);

private:
    std::map<std::string, LockZoneSo, std::less<>> _zones;
};

} // namespace Quillmont
