#pragma once

#include "content/templates/Stacks.h"
#include "game/staff/StaffMember.h"

namespace Quillmont {

/// Gives the member of staff, who is on a template's root, a figure, a body that sets off zones, and an agent that
/// stays off until his first walk. Returns his hands, to put stacks on.
Object& AddStaffBody(StaffMember& staff, std::string_view look);

} // namespace Quillmont
