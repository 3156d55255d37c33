// The sway of the stacks that the player carries: every item hangs on the one below it by a sprung joint.
#pragma once

#include <vector>

#include "game/stacks/Holder.h"

namespace Engine {
class Joint;
class RigidBody;
} // namespace Engine

namespace Quillmont {

/// Keeps a chain of joints through the items of the stack on its object. The stack may hold at most `kLongestChain`.
class HolderPhysicsBase : public Component, public IStackSway {
public:
    /// With more, `GetMass` would turn infinite or negative.
    static constexpr int kLongestChain = 108;

    void PushObject() override;
    void PopObject() override;

    static float GetMass(int i, int count);
    static float GetAngularDrag(int count);
    /// Degrees. Every call widens `max` for the next, until it saturates.
    float GetLimit(int allObjectsCount, int i, bool positive);

    int max = 50; ///< Degrees.

protected:
    /// In the items' own space, so an item's scale decides how far apart they lie.
    struct JointData {
        Vec3 targetEuler;
        Vec3 axis;
        Vec3 anchor;
        Vec3 connectedAnchor;
    };

    explicit HolderPhysicsBase(const JointData& data) : _jointData(data) {}
    /// Frees the kind's axis and writes its limits, for link `i` of `count`.
    virtual void SetLimits(Joint& joint, int count, int i) = 0;

private:
    void OnCreated() override;
    void OnUpdate() override;

    Routine CreateJoint();
    void CreateJoint(RigidBody& below, RigidBody& above);
    void OnJointCreated(Object& below, Object& above);
    Routine RemoveJoint();
    void CheckBookRemoval();
    void Unlink(Object& departed);
    bool IsStacked(const Object& item) const;

    JointData _jointData;
    Ref<Holder> _holder;
    std::vector<Ref<Object>> _jointed; ///< Bottom first.
    RoutineHandle _jointCreationRoutine, _jointRemovalRoutine;
};

class PaperHolderPhysics final : public HolderPhysicsBase {
public:
    PaperHolderPhysics();

private:
    void SetLimits(Joint& joint, int count, int i) override;
};

class BoxHolderPhysics final : public HolderPhysicsBase {
public:
    BoxHolderPhysics();

private:
    void SetLimits(Joint& joint, int count, int i) override;
};

class BookHolderPhysics final : public HolderPhysicsBase {
public:
    BookHolderPhysics();

private:
    void SetLimits(Joint& joint, int count, int i) override;
};

} // namespace Quillmont
