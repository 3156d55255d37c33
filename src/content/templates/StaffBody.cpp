#include "content/templates/StaffBody.h"

#include "content/templates/Figure.h"
#include "engine/navigation/NavAgent.h"

namespace Quillmont {
namespace {

/// Staff stop as soon as they touch a zone; a thin body puts their feet on its mark.
constexpr float kBodyRadius = 0.1f;

} // namespace

Object& AddStaffBody(StaffMember& staff, std::string_view look) {
    Object& root = staff.Self();
    AddWalkerBody(root, kBodyRadius);
    staff._agent = root.Add<NavAgent>();
    staff._agent->SetEnabled(false);
    staff._animationController = AddStaffFigure(root, look);
    return staff._animationController->Self().AddChild("hands", kFigureHands);
}

} // namespace Quillmont
