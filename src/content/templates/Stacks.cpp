/*
 * Makes the shared parts of stations: the data that lays out a stack, trigger zones with an
 * optional floor mark, and particle streams. The header's stack and zone templates build on the
 * first two.
 */
#include "content/templates/Stacks.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "packages/particles/ParticleFlow.h"

namespace Quillmont {
namespace {

constexpr float kZoneHeight = 3;

} // namespace

Data OrganizerData(std::string_view key) {
    return Data::Load(fmt::format("data/organizers/{}.json", key));
}

Object& AddZoneObject(Object& parent, std::string name, const Area& area, std::string_view mark) {
    Object& zone = parent.AddChild(std::move(name), area.center);
    AddTrigger(zone, area.Size(kZoneHeight));
    if (mark.empty()) return zone;
    const std::string model = fmt::format("marks/{}", mark);
    const Vec3 size = ModelBounds(model).Size();
    // The mark is scaled by area over model size: an area 3 wide over a model 2 wide gives 1.5.
    // Height keeps its scale. The model must have some extent along x and z, since both are
    // divisors.
    AddModel(zone.AddChild("mark").SetLocalScale({area.size.x / size.x, 1, area.size.y / size.z}), model);
    return zone;
}

ParticleFlow& AddFlow(Object& parent, const Vec3& position, std::string_view effect, std::string_view pull) {
    // The effect and its flow share one object, named after the effect.
    Object& object = parent.AddChild(std::string(effect), position);
    AddEffect(object, effect);
    auto& flow = object.Add<ParticleFlow>();
    flow.fieldsSO = DataAsset<ParticleForceFieldsSO>(fmt::format("flows/{}", pull));
    return flow;
}

} // namespace Quillmont
