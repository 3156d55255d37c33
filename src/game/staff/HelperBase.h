// The staff whose speed and capacity the player upgrades.
#pragma once

#include "game/kernel/Kinds.h"
#include "game/kernel/UpgradeValues.h"
#include "game/staff/StaffMember.h"

namespace Quillmont {

/// A member of staff who follows the helper upgrades, and works at the top level during fever.
class UpgradableStaff : public StaffMember {
public:
    /// Takes the speed and capacity that it has outside fever.
    virtual void SetData();

    Ref<Object> feverModeParticle; ///< May be absent.
    bool isActiveFeverMode = false;
    bool isVIP = false;
    float speedFactor = 1; ///< Scales every speed that he takes, unless he is a VIP.

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;

    /// The numbers that `SetData` takes.
    HelperData BaseData() const;
    virtual HelperData VipData() const;
    /// Sets whichever capacity follows upgrades and fever.
    virtual void SetCapacity(int /*capacity*/) {}
    virtual bool FollowsUpgrades() const { return !isVIP; }
    virtual bool FollowsFever() const { return true; }

private:
    void OnUpgradeHelperSpeed();
    void OnUpgradeHelperCapacity();
    void OnActiveFeverMode();
    void DeactiveFeverMode();
    void SetFever(bool active);
    float Scaled(float speed) const;
    void Apply(const HelperData& data);
};

/// A helper who can be hired: as a candidate he stands about with his graph switched off.
class HelperBase : public UpgradableStaff {
public:
    void Initialized(HolderName name) { holderName = name; }
    void SetStateMachineState(bool hired) { StateMachineState(hired); }

    HolderName holderName = HolderName::None; ///< The kind of desk that he serves.
    Notification<bool> StateMachineState;
};

} // namespace Quillmont
