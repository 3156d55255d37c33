// Small components that keep the scenery and the windows lively.
#pragma once

#include "game/Quillmont.h"

namespace Engine {
class Collider;
class Image;
class Text;
} // namespace Engine

namespace Quillmont {

/// A bar that fills over a time and then goes away. Its canvas faces the camera.
class Progress final : public Component {
public:
    void Show();
    void Hide();
    void SetProgress(float seconds, std::function<void()> afterShowAction);

    Ref<Image> progressImg;

private:
    void OnFirstFrame() override;

    std::function<void()> _action;
};

/// Something dropped: it can be touched after a moment, and shrinks away after a minute.
class GameObjectDestroyed final : public Component {
public:
    Ref<Collider> bCollider;

private:
    void OnFirstFrame() override { StartRoutine(Age()); }
    Routine Age();
};

/// A text that types itself out.
class Poster final : public Component {
public:
    Ref<Text> text;
    std::string textMessage;
    int textSpeed = 2; ///< Seconds for the whole text.

private:
    void OnFirstFrame() override;
};

enum class RotateDirection { Xpos, Ypos, Zpos };

/// Spins its object backwards about an axis of the world.
class Rotation_Juci final : public Component {
public:
    RotateDirection direction = RotateDirection::Ypos;
    float speed = 90; ///< Degrees per second.

private:
    void OnUpdate() override;

    float _angle = 0;
};

class ScaleAnim final : public Component {
public:
    void ShowAnim(const Vec3& endValue);

    float duration = 0.3f; ///< Seconds.
};

/// Pulses once a second, for good.
class ScaleAnimLoop final : public Component {
public:
    Vec3 scl{0.1f};

private:
    void OnFirstFrame() override { Anim(); }
    void Anim();
};

} // namespace Quillmont
