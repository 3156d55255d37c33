#include "play/Walker.h"

#include "engine/navigation/NavMesh.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiSystem.h"
#include "play/ObjectPaths.h"

namespace Quillmont {
namespace {

/// More than half of a fast player's stride in one frame, or he would swing round a point for ever.
constexpr float kCloseEnough = 0.3f;
constexpr int kFramesBetweenPlans = 10;
/// Where a thumb may land, as shares of the screen; the first that no button covers is taken.
constexpr Vec2 kThumbPlaces[] = {{0.5f, 0.72f}, {0.5f, 0.5f}, {0.25f, 0.6f}, {0.75f, 0.6f}, {0.5f, 0.3f}};

} // namespace

Ref<Object> Walker::FindPlayer() {
    for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
        if (IsOfClass(*component, "Player")) return component->Self();
    }
    return nullptr;
}

bool Walker::WalkTo(const Vec3& target, double limitSeconds, const std::function<bool()>& giveUp) {
    if (!_player) _player = FindPlayer();
    if (!_player) Raise("there is no player to walk");
    _target = target;
    if (Input::PointerHeld()) _driver.Release();

    bool arrived = false;
    for (int frame = 0; _player && frame < limitSeconds * Driver::kFramesPerSecond; ++frame) {
        if (frame % kFramesBetweenPlans == 0) Plan();
        arrived = Arrived();
        if (arrived || (giveUp && giveUp())) break;
        Steer();
    }
    if (Input::PointerHeld()) _driver.Release();
    return arrived;
}

void Walker::Plan() {
    _reachable = NavMesh::Current().FindPath(_player->Position(), _target, _corners, Barriers::Avoid);
    if (_corners.size() > 1) _corners.erase(_corners.begin()); // The first is where he stands.
}

bool Walker::Arrived() {
    while (!_corners.empty() && Distance(Flat(_corners.front()), Flat(_player->Position())) < kCloseEnough) {
        _corners.erase(_corners.begin());
    }
    return _corners.empty() && _reachable;
}

void Walker::Steer() {
    if (!_stick || !_stick->Self().IsActiveInHierarchy()) _stick = Scenes::Find<Joystick>();
    if (!_stick || _corners.empty()) return _driver.Release();
    if (!_stick->IsPressed()) return Input::PointerHeld() ? _driver.Release() : Grab();
    const Vec3 heading = Normalized(Flat(_corners.front() - _player->Position()));
    _driver.Move(_stickCenter + Vec2(heading.x, -heading.z) * _stick->reach * UiSystem::Scale());
}

void Walker::Grab() {
    for (const Vec2& place : kThumbPlaces) {
        _stickCenter = place * Vec2(Display::Size());
        if (!UiSystem::Blocks(_stickCenter)) return _driver.Press(_stickCenter);
    }
    _driver.Frames(); // A window covers the joystick, and may yet close.
}

} // namespace Quillmont
