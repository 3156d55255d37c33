/*
 * Once per Cameras phase, every enabled rig moves towards its targets, one is chosen by priority,
 * and the camera enabled last takes that rig's pose and field of view, at once or through a blend.
 * Cameras and rigs enter and leave the director's lists as they are enabled and disabled, and the
 * order of those lists decides the main camera and ties between rigs. The other camera methods
 * turn the current pose into views, matrices, pixels and rays.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/Time.h"
#include "engine/platform/Display.h"
#include "engine/render/RenderWorld.h"

namespace Engine {
namespace {

constexpr float kDesignAspect = 9.f / 16;
constexpr float kLeastDepth = 1e-4f;

} // namespace

/// Moves the rigs after all else has moved, and hands the main camera to the best of them.
class CameraDirector final : public System {
public:
    CameraDirector() { Runtime::Get<RenderWorld>(); }

    void Run(Phase phase) override {
        if (phase != Phase::Cameras) return;
        CameraRig* best = nullptr;
        for (CameraRig* rig : rigs) {
            // A rig not yet placed since it was enabled jumps. After that the share depends on
            // time: with softness 0.12 and a step of 1/60 s it is 1 - exp(-0.139), about 13
            // percent.
            const bool soft = rig->_placed && rig->softness > 0;
            rig->Approach(soft ? 1 - std::exp(-Time::Delta() / rig->softness) : 1);
            if (!best || rig->priority >= best->priority) best = rig;
        }
        if (best && !cameras.empty()) cameras.back()->Track(*best);
    }

    // Those that are running, in the order enabled.
    std::vector<Camera*> cameras;
    std::vector<CameraRig*> rigs;
};

Ref<Camera> Camera::Main() {
    const std::vector<Camera*>& cameras = Runtime::Get<CameraDirector>().cameras;
    return cameras.empty() ? nullptr : cameras.back();
}

View Camera::GetView() const {
    const Vec2 screen = Display::Size();
    const float aspect = screen.x / screen.y;
    // Scaling the tangent, not the angle, is what keeps the width: 60 degrees on a square screen
    // becomes 2 * atan(0.577 * 0.5625), about 36 degrees.
    const float halfHeight = std::tan(glm::radians(fieldOfView) / 2) * kDesignAspect / aspect;
    View view{Self().Position(), Self().Rotation(), glm::degrees(2 * std::atan(halfHeight)), aspect};
    view.farPlane = farPlane;
    return view;
}

Mat4 Camera::ViewProjection() const {
    // This must hold every input of GetView that can change, or an old matrix would stay in use.
    const Viewpoint now{Self().Position(), Self().Rotation(), Display::Size(), fieldOfView, farPlane};
    // Compared bit for bit, so that the projection is the very one that the view would make.
    if (!_hasProjection || std::memcmp(&now, &_projected, sizeof now) != 0) {
        _viewProjection = GetView().ViewProjection();
        _projected = now;
        _hasProjection = true;
    }
    return _viewProjection;
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    const Vec4 clip = ViewProjection() * Vec4(point, 1);
    const float depth = std::abs(clip.w) < kLeastDepth ? kLeastDepth : clip.w;
    return {(Vec2(clip.x, -clip.y) / depth + 1.f) / 2.f * Vec2(Display::Size()), clip.w};
}

Ray Camera::ScreenRay(Vec2 pixel) const {
    const View view = GetView();
    return {view.position, Normalized(view.Through((pixel / Vec2(Display::Size()) * 2.f - 1.f) * Vec2(1, -1)))};
}

void Camera::OnEnabled() {
    Runtime::Get<CameraDirector>().cameras.push_back(this);
}

void Camera::OnDisabled() {
    std::erase(Runtime::Get<CameraDirector>().cameras, this);
}

void Camera::Track(CameraRig& rig) {
    if (_rig.Get() != &rig) {
        _rig = rig;
        _blendStart = {Self().Position(), Self().Rotation(), fieldOfView};
        // The first rig ever tracked gets 0 seconds, so IsBlending is false and the camera jumps.
        // A change in mid-blend starts from the pose reached so far.
        _blendSeconds = std::exchange(_tracking, true) ? rig.blendSeconds : 0;
        _blendElapsed = 0;
    }
    _blendElapsed += Time::Delta();
    const float share = IsBlending() ? glm::smoothstep(0.f, _blendSeconds, _blendElapsed) : 1;
    Self().SetPose(Lerp(_blendStart.position, rig.Self().Position(), share),
                   Slerp(_blendStart.rotation, rig.Self().Rotation(), share));
    fieldOfView = Lerp(_blendStart.fieldOfView, rig.fieldOfView, share);
}

void CameraRig::Snap() {
    Approach(1);
}

void CameraRig::OnEnabled() {
    // A rig enabled again jumps to its targets instead of gliding from its old place.
    _placed = _aimed = false;
    Runtime::Get<CameraDirector>().rigs.push_back(this);
}

void CameraRig::OnDisabled() {
    std::erase(Runtime::Get<CameraDirector>().rigs, this);
}

void CameraRig::Approach(float share) {
    _placed = true;
    if (follow) Self().SetPosition(Lerp(Self().Position(), follow->Position() + offset, share));
    if (!lookAt) return;
    // The aim lags as the position does, so that following and watching one target never turns the view.
    _aim = Lerp(_aim, lookAt->Position() + aimOffset, std::exchange(_aimed, true) ? share : 1);
    // Comes after the position is set, because the rotation is aimed from there.
    Self().LookAt(_aim);
}

} // namespace Engine
