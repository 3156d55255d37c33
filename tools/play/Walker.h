#pragma once

#include "play/Driver.h"

namespace Engine {
class Joystick;
}

namespace Quillmont {

/// Takes the player somewhere as a thumb would: by holding the joystick along a walkable path.
class Walker {
public:
    explicit Walker(Driver& driver) : _driver(driver) {}

    /// The object that the joystick moves, in a scene that has one.
    static Ref<Object> FindPlayer();

    /// Walks to the walkable point nearest the target and lets go. False if the time ran out first, or if
    /// `giveUp`, which is asked every frame, said so.
    bool WalkTo(const Vec3& target, double limitSeconds, const std::function<bool()>& giveUp = {});

private:
    bool Arrived();
    void Plan();
    void Steer();
    void Grab();

    Driver& _driver;
    Ref<Object> _player;
    Ref<Joystick> _stick;
    Vec3 _target = kZero;
    std::vector<Vec3> _corners; ///< Those still ahead.
    bool _reachable = false;
    Vec2 _stickCenter{};
};

} // namespace Quillmont
