/*
 * Starts the second office, drives its message bus and looks after a few fixtures of its scene.
 * Creation registers the models and hides the pooled paper; the first frame saves the visit, loads
 * the upgrade data and starts quests and texts. The book order zone depends on how many genres the
 * player owns. The door camera runs on two timers, independent of that start.
 */
#include "game/office/Office2Controller.h"

#include <array>

#include "engine/platform/Store.h"
#include "engine/scene/Scenes.h"
#include "game/kernel/DataManager.h"
#include "game/kernel/OfficeData.h"
#include "game/kernel/OfficeManager.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/localization/LocalizationManager.h"
#include "game/quests/QuestManager.h"
#include "game/storage/StorageManagerOffice2.h"
#include "game/upgrades/UpgradeSystem.h"
#include "packages/utility/Timer.h"
#include "packages/windows/WindowController.h"

namespace Quillmont {

namespace {

constexpr float kDoorCameraDelay = 1;
constexpr float kDoorCameraEnd = 6;

} // namespace

void Office2Controller::OnCreated() {
    Instance() = this;
    GameControllerBase::OnCreated();
    model->officeManager = OfficeManager::Load();
    Simulation::SetModel(office2Model);
    PlayerprefManager::SetOpenOffice(OfficeName::Office2);
    DataManager::Initialized();
    SetIncomePerToken();
    Log::SetEnabled(false);
    ClearPool();
}

void Office2Controller::OnFirstFrame() {
    DataManager::Record().lastPlayedOfficeIndex = model->officeInitData->officeData.officeIndex;
    DataManager::Save();
    Simulation::Schedule<PlayerSpawn>();
    if (PlayerprefManager::GetDailyReward() == "true") {
        WindowController::ShowDialogAsync(WindowType::DailyRewardsPopup, WindowShowType::OVER_CURRENT);
    }
    if (PlayerprefManager::GetFirstTime() == "true") PlayerprefManager::SetDate(Time::WallClock());
    // The upgrade data is set here, on the first frame, so during creation other components cannot
    // count on it yet.
    model->upgradeSystem->SetAllData(*model->officeInitData);
    if (const Ref<QuestManager>& quests = QuestManager::Instance()) quests->Initialized();
    LocalizationManager::Initialized();
    Store::SetInt("ShowOffice2Arrow", 1);
    if (model->officeInitData->officeName == OfficeName::Office2) ShowBookOrderZone();
}

void Office2Controller::OnUpdate() {
    // Only the registered controller ticks, so the bus does not advance twice in a frame if two
    // controllers exist for a moment.
    if (IsCurrent()) Simulation::Tick();
}

void Office2Controller::OnDisabled() {
    if (IsCurrent()) Instance() = nullptr;
}

int Office2Controller::OwnedGenres() const {
    const std::array genres{office2Model->scienceInventory, office2Model->magicInventory, office2Model->musicInventory,
                            office2Model->comicInventory};
    int owned = 0;
    for (const Ref<PlayerInventoryItem>& genre : genres) {
        // A genre without an inventory item is skipped and counts as not owned, so the result runs
        // from 0 to 4.
        if (genre && StorageManager_Office2::CanShowStorage(*genre)) ++owned;
    }
    return owned;
}

void Office2Controller::ShowBookOrderZone() {
    // Works both ways: with one genre the zone is hidden, with two or more it is shown. A scene
    // without the zone is left alone.
    if (bookOrderUnlockZone) bookOrderUnlockZone->SetActive(OwnedGenres() >= 2);
}

void Office2Controller::Purchase(const Ref<PlayerInventoryItem>& genre) {
    Economy::BuyInventoryItem(genre, PurchaseItem);
}

void Office2Controller::PurchaseItem(Economy::Result result, const std::string& message) {
    Log::Info(fmt::format("Genre grant: {} ({})", result == Economy::Result::Successful ? "done" : "failed", message));
}

void Office2Controller::ShowDoor() {
    const Ref<Object> camera = office2Model->doorCam;
    if (!camera) return;
    // Both timers start now, so the camera shows after 1 second and hides after 6, which leaves it
    // on for 5. Each callback checks the camera again, as it may be gone by then.
    Timer::Schedule(*this, kDoorCameraDelay, [camera] {
        if (camera) camera->Show();
    });
    Timer::Schedule(*this, kDoorCameraEnd, [camera] {
        if (camera) camera->Hide();
    });
}

void Office2Controller::ClearPool() {
    const Ref<Object> pool = Scenes::Root().FindChild("PaperPool");
    if (!pool) return;
    // The sheets are hidden, not destroyed, so they stay in the pool. A scene without a pool has
    // returned above.
    for (Object* sheet : pool->Children()) sheet->Hide();
}

} // namespace Quillmont
