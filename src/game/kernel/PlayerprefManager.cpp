#include "game/kernel/PlayerprefManager.h"

#include <algorithm>
#include <limits>

#include "game/kernel/OfficeModel.h"

namespace Quillmont {

int PlayerprefManager::GetBoosterUseCount(BoosterName name) {
    switch (name) {
        case BoosterName::XIncom: return Get2xIncometUseCount();
        case BoosterName::Scooter: return GetScooterUseCount();
        case BoosterName::FeverMode: return GetFeverModeUseCount();
        case BoosterName::Magnet: return GetMagnetUseCount();
        case BoosterName::VipHelper: return GetVipHelperUseCount();
        default: return 0;
    }
}

DateTime PlayerprefManager::GetLastPlayDateTime() {
    return DateTime::Parse(Store::GetString("LastPlayDate"), kDateFormat).value_or(Time::WallClock());
}

void PlayerprefManager::Add(std::string_view key, int amount) {
    using Limits = std::numeric_limits<int>;
    Store::SetInt(key, int(std::clamp<int64_t>(int64_t{Store::GetInt(key)} + amount, Limits::min(), Limits::max())));
}

std::string PlayerprefManager::VendingKey() {
    const OfficeName office = CurrentOffice().officeInitData->officeName;
    return office == OfficeName::Office1 ? "vendingIndex" : "vendingIndex_" + NameOf(office);
}

} // namespace Quillmont
