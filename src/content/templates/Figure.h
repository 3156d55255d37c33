// People and animals: a look from assets/models/people/ moved by a controller from assets/animators/.
#pragma once

#include <string_view>

#include "engine/motion/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/Quillmont.h"
#include "game/staff/AnimationController.h"

namespace Quillmont {

/// Where a figure's hands hold the bottom of a stack, from its feet, at scale 1.
inline constexpr Vec3 kFigureHands{0, 1.65f, 1.4f};

/// Adds the child "figure", which faces the way `owner` does and leans away from the camera. That child holds the
/// returned animator and the `MeshRenderer` whose parts are body, legLeft, legRight, torso, armLeft, armRight and head.
/// It keeps its own position and rotation: place the owner.
Animator& AddFigure(Object& owner, std::string_view look, std::string_view controller);
/// A figure with the controller that the player and the staff share.
AnimationController& AddStaffFigure(Object& owner, std::string_view look);
/// Adds a hidden scooter under a figure's feet, where its riding clips expect one.
Object& AddScooter(Object& figure);

} // namespace Quillmont
