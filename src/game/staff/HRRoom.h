#pragma once

#include <deque>

#include "engine/scene/Template.h"
#include "game/staff/HelperBase.h"

namespace Quillmont {

/// Where paper helpers come from: it sends out those hired earlier, and lines up candidates for the hire upgrade.
class HRRoom final : public Component {
public:
    void SpawnHelpers();
    /// Does nothing without a candidate.
    void HiredHelper();

    Template _helper;
    HolderName helperHolderName = HolderName::None;
    Ref<Object> hiredSpawn;
    Ref<Object> outSpawnPoint; ///< Each of the two lines starts one unit along +z from its point.
    Ref<Object> outSpawnPoint2;
    std::deque<Ref<HelperBase>> helperList; ///< The candidates who can be hired, the next one first.

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void SpawnIn(int count);
    void SpawnOut(int count);
    void Employ(HelperBase& helper) const;
};

} // namespace Quillmont
