/*
 * DialogZone decides who counts as a visitor, and turns entry and exit into opening and closing a
 * window. Each subclass supplies the window's kind, its visitors and a ShowDialog that opens that
 * same kind.
 */
#include "game/zones/DialogZones.h"

#include "game/localization/LocalizationManager.h"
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
    // The upgradable part may sit on a child of the body, but the Player is looked for on the body
    // itself.
    return visitor.FindInChildren<IUpgradable>() && (_visitors == Visitors::AnyUpgradable || visitor.Find<Player>());
}

void DialogZone::OnTriggerEnter(Collider& other) {
    if (!Serves(other.Self())) return;
    if (camera) camera->Show();
    ShowDialog();
}

void DialogZone::OnTriggerExit(Collider& other) {
    if (!Serves(other.Self())) return;
    // ShowDialog hands back no window, so it is closed by kind; a subclass that opened another
    // kind would leave it on screen.
    WindowController::CloseDialog(_kind);
    if (camera) camera->Hide();
}

void UpgradeZone::ShowDialog() {
    WindowHelper::ShowPlayerUpgradeDialog(LocalizationManager::GetTranslatedText("UpgradeChooser"),
                                          LocalizationManager::GetTranslatedText("UpgradeChooserMessage"), {}, kRule);
}

void HelperUpgradeZone::ShowDialog() {
    WindowHelper::ShowHelperUpgradeDialog("helper upgrade", kContent, {}, kRule);
}

void ManagerUpgradeZone::ShowDialog() {
    WindowHelper::ShowManagerUpgradeDialog("manager upgrade", kContent, {}, kRule);
}

void SupplyUpgradeZone::ShowDialog() {
    WindowHelper::ShowResourseUpgradeDialog("Supply Upgrade", kContent, {}, kRule);
}

} // namespace Quillmont
