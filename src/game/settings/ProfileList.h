#pragma once

#include <vector>

#include "engine/core/Data.h"
#include "engine/render/Sprite.h"
#include "game/Quillmont.h"

namespace Quillmont {

struct ProfileData {
    int idNum = 0; ///< Its position in the list.
    Sprite icon;
};

/// The data asset of the logos that the player's company can have.
struct ProfileList {
    explicit ProfileList(const Data& data);
    static const ProfileList& Load() { return DataAsset<ProfileList>("ProfileList"); }

    /// The stored choice; the first logo if that is not in the list.
    const ProfileData& Chosen() const;

    std::vector<ProfileData> iconsDataList;
};

} // namespace Quillmont
