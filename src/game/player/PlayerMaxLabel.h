#pragma once

#include "engine/scene/Component.h"
#include "game/Quillmont.h"

namespace Quillmont {

/// The label that floats over the player when a stack of his can take no more.
class PlayerMaxLabel final : public Component {
public:
    void Show();
    void Hide();

    Ref<Object> _follow;
    Vec3 offset = kZero; ///< In the world's axes.
    Ref<Object> _textObject;
    bool isShow = false;

private:
    void OnLateUpdate() override;
    void Follow() { Self().SetPosition(_follow->Position() + offset); }
};

} // namespace Quillmont
