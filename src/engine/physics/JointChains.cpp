/*
 * Sorts the connected joints into chains by their feet and moves the links in late update. Changes
 * to the joints only clear `_linked`, so several in one frame cost a single `Link`. `Sway` then
 * feeds the foot's speed to the chain's solver, and `Pose` turns the resulting bends into
 * positions from the foot upwards.
 */
#include "engine/physics/JointChains.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace Engine {
namespace {

constexpr float kTeleportSpeed = 40;  ///< A foot that moves faster has been put somewhere else.
constexpr float kSteepestLean = 0.7f; ///< Radians; the top of a chain nears this and never passes it.

// Needs no sine and copes with a zero turn. It falls slightly short for larger angles: 0.7 radians
// become about 0.67.
Quat TurnBy(const Vec3& radians) {
    return glm::normalize(Quat(1, radians / 2.0f));
}

} // namespace

void JointChains::Add(Joint& joint) {
    _joints.push_back(&joint);
    Relink();
}

void JointChains::Remove(Joint& joint) {
    std::erase(_joints, &joint);
    Relink();
}

void JointChains::Run(Phase phase) {
    // `Sway` divides by the frame time, so a paused frame must stop here.
    if (phase != Phase::LateUpdate || Time::Delta() <= 0) return;
    if (!std::exchange(_linked, true)) Link();
    for (Chain& chain : _chains) {
        if (!chain.foot || chain.joints.empty()) continue;
        Sway(chain, Time::Delta());
        Pose(chain, Time::Delta());
    }
}

void JointChains::Link() {
    // Only chains already left empty by the previous linking go. One that is emptied now lasts
    // until the next, so its solver's state survives a brief disconnection.
    std::erase_if(_chains, [](const Chain& chain) { return !chain.foot || chain.joints.empty(); });
    for (Chain& chain : _chains) chain.joints.clear();
    _connected.clear();
    std::ranges::copy_if(_joints, std::back_inserter(_connected),
                         [](const Joint* joint) { return joint->_body && joint->_below; });

    for (Joint* lowest : _connected) {
        const auto holdsFoot = [lowest](const Joint* joint) { return joint->_body == lowest->_below; };
        // A chain starts at a joint whose lower body is not itself carried by a connected joint.
        if (std::ranges::any_of(_connected, holdsFoot)) continue;
        std::vector<Joint*>& joints = ChainOn(*lowest->_below).joints;
        // Where two joints stand on the same foot, the later one replaces the earlier.
        joints.clear();
        // The size limit ends the walk even if the connections form a ring.
        for (Joint* joint = lowest; joint && joints.size() < _connected.size(); joint = JointOn(joint->_body.Get())) {
            joints.push_back(joint);
        }
    }
}

JointChains::Chain& JointChains::ChainOn(RigidBody& foot) {
    const auto found = std::ranges::find(_chains, Ref<RigidBody>(foot), &Chain::foot);
    if (found != _chains.end()) return *found;
    // Adding may move the chains in memory, so a returned reference holds only until the next
    // call. Starting at the foot's present position avoids a false first speed.
    return _chains.emplace_back(Chain{.foot = foot, .footPosition = foot.Self().Position()});
}

Joint* JointChains::JointOn(const RigidBody* body) const {
    const auto found = std::ranges::find(_connected, body, [](const Joint* joint) { return joint->_below.Get(); });
    return found == _connected.end() ? nullptr : *found;
}

void JointChains::Sway(Chain& chain, float seconds) {
    const Object& foot = chain.foot->Self();
    Vec3 velocity = (foot.Position() - std::exchange(chain.footPosition, foot.Position())) / seconds;
    // A jump of 1 unit in 0.02 seconds is a speed of 50, which counts as standing still instead of
    // whipping the chain.
    if (glm::length(velocity) > kTeleportSpeed) velocity = kZero;

    _links.clear();
    for (const Joint* joint : chain.joints) {
        _links.push_back({joint->_body->mass, joint->_body->angularDrag, joint->spring, joint->damper});
    }
    const Joint& lowest = *chain.joints.front();
    // The gap at the lowest joint serves for the whole chain.
    const float spacing = glm::length((lowest.connectedAnchor - lowest.anchor) * foot.WorldScale());
    chain.solver.Step(_links, spacing, {velocity.x, velocity.z}, seconds);
}

void JointChains::Pose(const Chain& chain, float seconds) {
    const Object& foot = chain.foot->Self();
    const Quat upright = foot.Rotation();
    _leans.clear();
    Vec3 lean = kZero;
    float steepest = 0;
    for (size_t i = 0; i < chain.joints.size(); ++i) {
        const Vec2 towards = chain.solver.Bend(i);
        // Leans add up from link to link, since each rotation below is measured from the foot and
        // not from the link beneath.
        lean += chain.joints[i]->Restrict(glm::cross(kUp, Vec3(towards.x, 0, towards.y)), upright);
        steepest = std::max(steepest, glm::length(lean));
        _leans.push_back(lean);
    }
    // One share for all links keeps the chain's curve. It needs the steepest lean first, hence two
    // passes: 0.7 radians shrink to about 0.5.
    const float share = 1 / std::hypot(1.0f, steepest / kSteepestLean);

    // The foot's scale serves for all, so that a link which pops or shrinks does not shake those above it.
    const Vec3 scale = foot.WorldScale();
    Vec3 position = foot.Position();
    Quat rotation = upright;
    for (size_t i = 0; i < chain.joints.size(); ++i) {
        Joint& joint = *chain.joints[i];
        // The order matters: this step up to the shared anchor uses the lower link's rotation, and
        // the step back to the link's origin uses its own.
        position += rotation * (joint.connectedAnchor * scale);
        rotation = TurnBy(_leans[i] * share) * upright;
        position -= rotation * (joint.anchor * scale);
        // A kinematic link is left where it is, but the links above still build on its computed
        // place.
        if (!joint._body->IsKinematic()) joint.Place(position, rotation, seconds);
    }
}

} // namespace Engine
