// Small motions that make machines and signs feel alive.
#pragma once

#include "game/Quillmont.h"

namespace Quillmont {

enum class PunchType { Position, Rotation, Scale };
using ShakeType = PunchType;

/// Jolts its object, once or until stopped. It never scales.
class DoPunchJuciy final : public Component {
public:
    void ShowAnim(bool isLoop);
    void StopAnim();

    PunchType type = PunchType::Position;
    float duration = 0.3f; ///< Seconds.
    Vec3 punch = kZero;
    int vibrato = 10;

private:
    void PunchPosition();

    bool _isLoop = false;
};

/// Rattles its object, once or for good. It only rotates.
class DoShakeJuciy final : public Component {
public:
    void ShowAnim(bool isLoop);

    ShakeType type = ShakeType::Rotation;
    float duration = 0.3f; ///< Seconds.
    Vec3 strenght = kZero; ///< Degrees.
    int vibrato = 10;

private:
    bool _isLoop = false;
};

/// Springs up from nothing whenever its object is shown.
class SpringUp final : public Component {
private:
    void OnCreated() override { _restScale = Self().LocalScale(); }
    void OnEnabled() override;

    Vec3 _restScale = kOne;
};

} // namespace Quillmont
