/*
 * Turns the asset's icon names into numbered logos and looks up the stored choice among them.
 */
#include "game/settings/ProfileList.h"

#include "game/kernel/PlayerprefManager.h"

namespace Quillmont {

ProfileList::ProfileList(const Data& data) {
    for (const Data& icon : data["icons"].Items()) {
        iconsDataList.push_back({int(iconsDataList.size()), Sprite(icon.As<std::string>())});
    }
}

const ProfileData& ProfileList::Chosen() const {
    // A negative index becomes a huge size_t and so falls back to 0 too; with an empty list, at()
    // throws.
    const auto index = size_t(PlayerprefManager::GetCompanyIcon());
    return iconsDataList.at(index < iconsDataList.size() ? index : 0);
}

} // namespace Quillmont
