#pragma once

#include "engine/ui/Control.h"

namespace Engine {

/// A switch that a tap flips.
class Toggle final : public Control {
public:
    bool IsOn() const { return _on; }
    void SetOn(bool on);
    void SetOnSilently(bool on);

    Notification<bool> onChanged;
    Notification<> onTapped; ///< Only for the player's doing, before the change.
    Ref<Object> onLook;
    Ref<Object> offLook;
    Ref<RectTransform> knob;
    float knobTravel = 0; ///< To either side of its anchor.

private:
    void OnEnabled() override;
    void OnUpdate() override;
    void OnTap() override;
    void MoveKnob(float step);

    bool _on = false;
};

} // namespace Engine
