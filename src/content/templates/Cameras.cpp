/*
 * Adds a target at the subject with a hidden camera rig beneath it, which follows and looks at
 * that same target from a fixed offset.
 */
#include "content/templates/Cameras.h"

#include "engine/render/Camera.h"

namespace Quillmont {
namespace {

constexpr Vec3 kRoomCameraOffset{0, 16, -14};

} // namespace

Object& AddRoomCamera(Object& parent, std::string name, const Vec3& subject) {
    Object& target = parent.AddChild(std::move(name), subject);
    auto& rig = target.AddChild("rig").Hide().Add<CameraRig>();
    rig.priority = 1;
    rig.follow = rig.lookAt = target;
    rig.offset = kRoomCameraOffset;
    return rig.Self();
}

} // namespace Quillmont
