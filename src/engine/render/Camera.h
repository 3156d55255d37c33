#pragma once

#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace Engine {

class CameraRig;

/// Draws the world from its object's pose. While any rig is shown, the rigs move it.
class Camera final : public Component {
public:
    /// The running camera that was enabled last, if any.
    static Ref<Camera> Main();

    View GetView() const;
    Mat4 ViewProjection() const;
    /// Pixels from the top left, and in z the depth, which is negative behind the camera.
    Vec3 WorldToScreen(const Vec3& point) const;
    Ray ScreenRay(Vec2 pixel) const;
    /// On its way from one rig to another.
    bool IsBlending() const { return _blendElapsed < _blendSeconds; }

    /// Degrees from top to bottom of a 9:16 screen. Screens of other shapes see the same width.
    float fieldOfView = 60;
    Color background = Color::Hex(0x7BDB5A);
    /// How far it sees.
    float farPlane = 250;

private:
    friend class CameraDirector;

    void OnEnabled() override;
    void OnDisabled() override;
    void Track(CameraRig& rig);

    /// What the view is made from, kept with the projection last made from it, which most frames ask for many times.
    struct Viewpoint {
        Vec3 position;
        Quat rotation;
        glm::ivec2 screen;
        float fieldOfView;
        float farPlane;
    };

    Ref<CameraRig> _rig;
    mutable Viewpoint _projected{};
    mutable Mat4 _viewProjection{};
    mutable bool _hasProjection = false;
    View _blendStart;
    float _blendSeconds = 0;
    float _blendElapsed = 0;
    bool _tracking = false;
};

/// A viewpoint that moves its own object after its targets. Of the shown rigs, the one of highest priority has the
/// main camera; among equals, the one shown last.
class CameraRig final : public Component {
public:
    /// Jumps to where the targets are, without softness.
    void Snap();

    int priority = 0;
    Ref<Object> follow;
    Vec3 offset{0, 23.4f, -17.2f}; ///< From the followed object, in the world's axes.
    Ref<Object> lookAt;            ///< With none, the rig keeps its rotation.
    Vec3 aimOffset{0, 1.4f, 0};
    float softness = 0.12f; ///< Seconds that the rig lags behind its targets.
    float fieldOfView = 60;
    float blendSeconds = 0.8f; ///< How long the camera takes to come over from another rig.

private:
    friend class CameraDirector;

    void OnEnabled() override;
    void OnDisabled() override;
    void Approach(float share);

    Vec3 _aim = kZero;
    bool _aimed = false;
    bool _placed = false;
};

} // namespace Engine
