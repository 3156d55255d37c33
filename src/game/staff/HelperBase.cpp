/*
 * Keeps the speed and capacity of staff in step with upgrades and fever. Events are heard while a
 * member is enabled, and each handler first asks whether this member follows that kind of change.
 * Whole sets of numbers go through `Apply`, which scales the speed and leaves the choice of stack
 * to the subclass's `SetCapacity`.
 */
#include "game/staff/HelperBase.h"

#include "engine/navigation/NavAgent.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/BoosterMessages.h"
#include "game/kernel/messages/UpgradeMessages.h"
#include "game/upgrades/UpgradeSystem.h"

namespace Quillmont {
namespace {

const UpgradeSystem& Upgrades() {
    return *CurrentOffice().upgradeSystem;
}

HelperData NumbersOf(const HelperModel& model) {
    return {model.Speed.Value, model.Capacity.Value};
}

} // namespace

void UpgradableStaff::OnEnabled() {
    WhileEnabled(HelperUpgradeSpeed::OnExecute(), &UpgradableStaff::OnUpgradeHelperSpeed);
    WhileEnabled(HelperUpgradeCapacity::OnExecute(), &UpgradableStaff::OnUpgradeHelperCapacity);
    WhileEnabled(ActiveFeverModeEvent::OnExecute(), &UpgradableStaff::OnActiveFeverMode);
    WhileEnabled(DeactiveFeverModeEvent::OnExecute(), &UpgradableStaff::DeactiveFeverMode);
}

void UpgradableStaff::OnFirstFrame() {
    SetData();
    // Fever may have begun between enabling and this frame; `SetData` has just put the ordinary
    // numbers back, so the top ones are applied again.
    if (isActiveFeverMode) Apply(NumbersOf(Upgrades().GetHelperMaxModel()));
    if (feverModeParticle) feverModeParticle->SetActive(isActiveFeverMode);
}

void UpgradableStaff::SetData() {
    Apply(BaseData());
}

HelperData UpgradableStaff::BaseData() const {
    return isVIP ? VipData() : Upgrades().helperData;
}

HelperData UpgradableStaff::VipData() const {
    return NumbersOf(Upgrades().GetHelperMaxModel());
}

void UpgradableStaff::OnUpgradeHelperSpeed() {
    // Scaled like in `Apply`, so that an upgrade does not wipe out the member's own factor.
    if (FollowsUpgrades()) _agent->speed = Scaled(Upgrades().helperData.speed);
}

void UpgradableStaff::OnUpgradeHelperCapacity() {
    if (FollowsUpgrades()) SetCapacity(Upgrades().helperData.capacity);
}

void UpgradableStaff::OnActiveFeverMode() {
    if (FollowsFever()) SetFever(true);
}

void UpgradableStaff::DeactiveFeverMode() {
    if (FollowsFever()) SetFever(false);
}

void UpgradableStaff::SetFever(bool active) {
    Log::Info(active ? "HelperfevermodeActive" : "HelperfevermodeDeactive");
    isActiveFeverMode = active;
    Apply(NumbersOf(active ? Upgrades().GetHelperMaxModel() : Upgrades().GetHelperModel()));
    if (feverModeParticle) feverModeParticle->SetActive(active);
}

float UpgradableStaff::Scaled(float speed) const {
    // With a factor of 0.5, a speed of 4 becomes 2, but stays 4 for a VIP.
    return isVIP ? speed : speedFactor * speed;
}

void UpgradableStaff::Apply(const HelperData& data) {
    _agent->speed = Scaled(data.speed);
    SetCapacity(data.capacity);
}

} // namespace Quillmont
