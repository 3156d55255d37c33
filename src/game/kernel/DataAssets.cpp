/*
 * Builds the authored records from parsed data, each constructor copying named fields into
 * members. The two classes with maps also answer lookups, and report an absent entry as an empty
 * string or a null reference.
 */
#include "game/kernel/DataAssets.h"

namespace Quillmont {

OfficeInformation::OfficeInformation(const Data& data)
    : officeName(EnumNamed<OfficeName>(data.Get<std::string>("officeName"))),
      OfficeNameInMap(EnumNamed<Quillmont::OfficeNameInMap>(data.Get<std::string>("OfficeNameInMap"))),
      gameScene(data.Get<std::string>("gameScene")),
      officeData(data["officeData"]),
      firstProductionIcon(data.Get<std::string>("firstProduction")),
      secondProductionIcon(data.Get<std::string>("secondProduction")),
      UnlockCost(data.Get<int>("UnlockCost")) {
    // The index is derived from the office's name, so whatever index the authored levels carry is
    // overwritten and the two cannot disagree.
    officeData.officeIndex = int(officeName);
}

CashierData::CashierData(const Data& data)
    : paymentTime(data.Get<float>("paymentTime")), tokenPerPaper(data.Get<int>("tokenPerPaper")) {}

ExchangeSo::ExchangeSo(const Data& data)
    : cashAmountPerGem(data.Get<int>("cashAmountPerGem")),
      cashAmountPerTicket(data.Get<int>("cashAmountPerTicket")),
      ticketPerCash(data.Get<int>("ticketPerCash")),
      gemPerCash(data.Get<int>("gemPerCash")) {}

SpriteHolder::SpriteHolder(const Data& data)
    : cash(data.Get<std::string>("cash")),
      gem(data.Get<std::string>("gem")),
      ticket(data.Get<std::string>("ticket")),
      ad(data.Get<std::string>("ad")),
      lockSp(data.Get<std::string>("lockSp")) {
    for (const auto& [name, key] : data["zones"].Members()) {
        // A zone that is listed twice keeps its last picture.
        _zones[EnumNamed<UnlockZoneIcon>(name)] = key.As<std::string>();
    }
}

std::string SpriteHolder::GetSprite(UnlockZoneIcon icon) const {
    const auto found = _zones.find(icon);
    return found == _zones.end() ? "" : found->second;
}

LockZoneSo::LockZoneSo(const Data& data)
    : title(data.Get<std::string>("title")),
      decsription(data.Get<std::string>("decsription")),
      icon(data.Get<std::string>("icon")) {}

LockZones::LockZones(const Data& data) {
    // Builds each record in place from its data. Unlike an assignment, try_emplace leaves an
    // existing entry alone, so the first of two equal ids would win.
    for (const auto& [itemId, lock] : data.Members()) _zones.try_emplace(itemId, lock);
}

Ref<LockZoneSo> LockZones::Find(std::string_view itemId) {
    const auto found = _zones.find(itemId);
    // The reference is to the record inside the map, not to a copy.
    return found == _zones.end() ? nullptr : Ref<LockZoneSo>(found->second);
}

} // namespace Quillmont
