#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Makes the colliders of its object tappable: a press and its release, both on them and neither on the UI.
class WorldButton final : public Component {
public:
    Notification<> onTap;

private:
    void OnUpdate() override;
    bool IsUnderPointer() const;

    bool _pressed = false;
};

} // namespace Engine
