#pragma once

#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The scene's sun and sky. The one enabled last counts; a scene without one has the defaults.
class Light final : public Component, public Lighting {
    void OnEnabled() override;
};

} // namespace Engine
