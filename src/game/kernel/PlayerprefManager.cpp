/*
 * Reads and writes the player's stored progress where a plain store call is not enough: sums that
 * could overflow, a company name that must be printable, and a key that depends on the office. The
 * values live in the store alone, so a change is seen by the next getter.
 */
#include "game/kernel/PlayerprefManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/PrintableText.h"
#include "game/kernel/OfficeModel.h"

namespace Quillmont {
namespace {

constexpr auto kCompanyNameKey = "companyName";

} // namespace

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

// The sum is made in 64 bits and then clamped: 2147483600 plus 100 stays at 2147483647 instead of
// wrapping to a negative count.
void PlayerprefManager::Add(std::string_view key, int amount) {
    using Limits = std::numeric_limits<int>;
    Store::SetInt(key, int(std::clamp<int64_t>(int64_t{Store::GetInt(key)} + amount, Limits::min(), Limits::max())));
}

std::string PlayerprefManager::GetCompanyName() {
    const std::string stored = Store::GetString(kCompanyNameKey, "YOU");
    const std::string name = PrintableText(stored, kCompanyNameLength);
    if (name == stored) return name;
    // The name itself stays out of the report: it is what cannot be shown.
    Log::Notice(
        fmt::format("the stored company name of {} bytes is not a printable name of {} characters at most; "
                    "its printable start is kept",
                    stored.size(), kCompanyNameLength));
    // Writing the cut name back lets later reads start from it, not from the rejected text.
    Store::SetString(kCompanyNameKey, name);
    return name;
}

void PlayerprefManager::SetCompanyName(const std::string& name) {
    Store::SetString(kCompanyNameKey, PrintableText(name, kCompanyNameLength));
}

std::string PlayerprefManager::VendingKey() {
    const OfficeName office = CurrentOffice().officeInitData->officeName;
    // The first office uses the bare key and the others add their name, so each keeps its own
    // model.
    return office == OfficeName::Office1 ? "vendingIndex" : "vendingIndex_" + NameOf(office);
}

} // namespace Quillmont
