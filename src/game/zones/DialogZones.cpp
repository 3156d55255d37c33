#include "game/zones/DialogZones.h"

#include "game/kernel/Office1Model.h"
#include "game/player/Player.h"
#include "game/upgrades/HelperUpgradePopup.h"
#include "game/upgrades/ManagerUpgradePopup.h"
#include "game/upgrades/TableItemsUpgradePopup.h"
#include "game/upgrades/UpgradePlayerPopup.h"
#include "game/windows/WindowHelper.h"

namespace Quillmont {
namespace {

constexpr const char* kContent = "Choose What You Want To Upgrade";
constexpr WindowShowType kRule = WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING;

} // namespace

bool DialogZone::Serves(const Object& visitor) const {
    return visitor.FindInChildren<IUpgradable>() && (_visitors == Visitors::AnyUpgradable || visitor.Find<Player>());
}

void DialogZone::OnTriggerEnter(Collider& other) {
    if (!Serves(other.Self())) return;
    if (const Ref<Object> camera = Camera()) camera->Show();
    ShowDialog();
}

void DialogZone::OnTriggerExit(Collider& other) {
    if (!Serves(other.Self())) return;
    WindowController::CloseDialog(_kind);
    if (const Ref<Object> camera = Camera()) camera->Hide();
}

void UpgradeZone::ShowDialog() {
    WindowHelper::ShowPlayerUpgradeDialog("Upgrade", kContent, {}, kRule);
}

void HelperUpgradeZone::ShowDialog() {
    WindowHelper::ShowHelperUpgradeDialog("helper upgrade", kContent, {}, kRule);
}

Ref<Object> HelperUpgradeZone::Camera() const {
    return Simulation::GetModel<Office1Model>().helperCam;
}

void ManagerUpgradeZone::ShowDialog() {
    WindowHelper::ShowManagerUpgradeDialog("manager upgrade", kContent, {}, kRule);
}

Ref<Object> ManagerUpgradeZone::Camera() const {
    return Simulation::GetModel<Office1Model>().managerCam;
}

void SupplyUpgradeZone::ShowDialog() {
    WindowHelper::ShowResourseUpgradeDialog("Supply Upgrade", kContent, {}, kRule);
}

} // namespace Quillmont
