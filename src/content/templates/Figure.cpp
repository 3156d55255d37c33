#include "content/templates/Figure.h"

namespace Quillmont {
namespace {

/// Seen from the camera's height, an upright figure would be all hat and no face.
constexpr float kLeanDegrees = 15;
/// The feet slide towards the camera, so that the hands stay under a carried stack whichever way the figure faces.
constexpr Vec3 kFeetShift{0, 0, -0.4f};
/// Metres from a figure's feet, at scale 1, within which its limbs stay in every clip, with room to spare.
constexpr float kLimbsReach = 3;

/// Tips its object away from the camera, which always looks along +Z, whichever way the parent faces.
class FigureLean final : public Component {
    void OnEnabled() override { Lean(); }
    void OnLateUpdate() override {
        if (Self().Parent()->Rotation() != _facing) Lean();
    }

    void Lean() {
        _facing = Self().Parent()->Rotation();
        Self().SetRotation(AngleAxis(kLeanDegrees, kRight) * _facing);
        Self().SetLocalPosition(glm::inverse(_facing) * kFeetShift);
    }

    Quat _facing = kNoRotation;
};

} // namespace

Animator& AddFigure(Object& owner, std::string_view look, std::string_view controller) {
    Object& figure = owner.AddChild("figure");
    AddModel(figure, "people/" + std::string(look));
    figure.Add<FigureLean>();
    Animator& animator = figure.Add<Animator>(controller);
    // Nothing but the picture reads a figure's limbs: what it carries hangs from the figure itself.
    animator.sightReach = kLimbsReach;
    return animator;
}

AnimationController& AddStaffFigure(Object& owner, std::string_view look) {
    Animator& animator = AddFigure(owner, look, "staff");
    auto& driver = animator.Self().Add<AnimationController>();
    // A hidden helper is told what to do before it has been created.
    driver.anim = animator;
    return driver;
}

Object& AddScooter(Object& figure) {
    Object& scooter = figure.AddChild("scooter").Hide();
    AddModel(scooter, "people/scooter");
    return scooter;
}

} // namespace Quillmont
