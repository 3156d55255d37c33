#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/Quillmont.h"

namespace Quillmont {

/// Shows on the player which boosters are running.
class PlayerBoosterController final : public Component {
public:
    void SetScooter(bool isShow) {
        for (const Ref<Object>& part : scooter) part->SetActive(isShow);
    }
    void SetFeverMode(bool isShow) { feverModeParticle->SetActive(isShow); }

    std::vector<Ref<Object>> scooter;
    Ref<Object> feverModeParticle;
};

} // namespace Quillmont
