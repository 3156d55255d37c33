/*
 * Raises a genre's shelf area through its levels, both when the store is set up and when the
 * player upgrades it. ShelfAreaController holds the level, saves it and moves shelves from the
 * locked list to the open one; UpgradeShelfArea shows the furnishings and models of that level and
 * opens the popup from its ring. A ShelfAreaUpgradeEvent raises and saves the level at once, while
 * the visible change follows in a timed show. Levels count from 0 and index the per-level lists
 * directly, so those lists need an entry for each level reached.
 */
#include "game/bookstore/ShelfArea.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/bookstore/BookShelf.h"
#include "game/bookstore/ShelfAreaUpgradePopup.h"
#include "game/bookstore/ShelfAreaUpgradeSo.h"
#include "game/kernel/Office2Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/kernel/messages/UpgradeMessages.h"

namespace Quillmont {
namespace {

constexpr float kObstacleOffSeconds = 0.05f;
// Level 0 has 2 shelves open, level 1 has 4, level 2 has 6.
constexpr int kShelvesPerLevel = 2;
// The upgrade's show, in game seconds: a pause, the camera, the new look, and back.
constexpr float kCameraAfter = 0.5f;
constexpr float kNewLookAfter = 1.2f;
constexpr float kCameraFor = 1.5f;

bool InBookStore() {
    return CurrentOffice().officeInitData->officeName == OfficeName::Office2;
}

} // namespace

void UpgradeShelfObj::Initialized(int level) {
    meshRenderer->SetModel(list.at(size_t(level)), colours);
}

void ShelfAreaUpgradeZone::Initialized(std::function<void()> action) {
    _actionAfterFill = std::move(action);
    Reset();
}

void ShelfAreaUpgradeZone::Open() {
    if (_actionAfterFill) _actionAfterFill();
}

void UpgradeShelfArea::Initialized(BookTypeOffice1 type, int level, bool isEndLevel) {
    _bookType = type;
    // Hides the furnishings of all levels first, so that those above the current level stay hidden
    // when the lower ones are shown.
    DefaultMode();
    _lvl = level;
    SetUnlockObjects();
    SetUpgradeObjects();
    // The action reads the genre and level when the ring opens, so it need not be renewed after an
    // upgrade.
    upgradeZone->Initialized([this] { ShowUpgradePopup(); });
    UpgradeZoneViewState(!isEndLevel);
}

// Levels only add furnishings, so nothing is hidden here first.
void UpgradeShelfArea::Upgrade(int level) {
    _lvl = level;
    SetUnlockObjects();
    SetUpgradeObjects();
}

void UpgradeShelfArea::UpgradeZoneViewState(bool show) {
    upgradeView->SetActive(show);
}

void UpgradeShelfArea::DefaultMode() {
    for (const ObjectsInAllLevel& level : unlockObjectList) ObjectState(level.objectsInLvl, false);
}

void UpgradeShelfArea::SetUnlockObjects() {
    // Includes the current level and starts from 0, since each level's list holds only what that
    // level adds.
    for (int level = 0; level <= _lvl; ++level) {
        const std::vector<Ref<Object>>& objects = unlockObjectList.at(size_t(level)).objectsInLvl;
        ObjectState(objects, true);
        StartRoutine(SetObjectNavmesh(objects));
    }
}

void UpgradeShelfArea::SetUpgradeObjects() {
    for (const Ref<UpgradeShelfObj>& part : upgardeObjectList) part->Initialized(_lvl);
}

void UpgradeShelfArea::ObjectState(const std::vector<Ref<Object>>& objects, bool show) {
    for (const Ref<Object>& object : objects) object->SetActive(show);
}

// Switches each solid collider off and on again. The list is taken by value because the routine
// outlives the call and must not depend on the caller's vector during its waits.
Routine UpgradeShelfArea::SetObjectNavmesh(std::vector<Ref<Object>> objects) {
    for (const Ref<Object>& object : objects) {
        const Ref<Collider> obstacle = object ? object->Find<Collider>() : nullptr;
        if (!obstacle || obstacle->IsTrigger()) continue;
        obstacle->SetEnabled(false);
        co_await Seconds(kObstacleOffSeconds);
        // Asked again because the object may have been destroyed during the wait.
        if (obstacle) obstacle->SetEnabled(true);
    }
}

void UpgradeShelfArea::ShowUpgradePopup() {
    Log::Info("SHOW UPGRADE POPUP");
    WindowHelper::ShowShelfAreaUpgradePopup(ShelfAreaUpgradeSo::Load().GetShefUpgardeData(_bookType, _lvl + 1),
                                            _bookType, WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING);
}

void ShelfAreaController::Initialized(BookTypeOffice1 type) {
    // Elsewhere the genre stays None, which also makes the area ignore upgrade events.
    if (!InBookStore()) return;
    _bookType = type;
    // Genre and level must both be set before IsEndLvl, which reads them.
    _lvl = PlayerprefManager::GetShelfAreaLevel(type);
    upgradeShelfArea->Initialized(type, _lvl, IsEndLvl());
    UnlockShelfZone(kShelvesPerLevel * _lvl + kShelvesPerLevel);
}

bool ShelfAreaController::IsEndLvl() const {
    // The count includes level 0: with 4 entries, level 3 is the last.
    return ShelfAreaUpgradeSo::Load().GetShefUpgardeCount(_bookType) == _lvl + 1;
}

void ShelfAreaController::OnEnabled() {
    WhileEnabled(ShelfAreaUpgradeEvent::OnExecute(), &ShelfAreaController::ShelfAreaUpgrade);
}

void ShelfAreaController::ShelfAreaUpgrade(const ShelfAreaUpgradeEvent& message) {
    // An area that has not been set up, or has no level left, has nothing to take on.
    if (message.bookType != _bookType || _bookType == BookTypeOffice1::None || IsEndLvl()) return;
    ++_lvl;
    EndMission(_bookType, _lvl);
    // Saved before the show begins, so an upgrade is kept even if the show is cut short.
    PlayerprefManager::SetShelfAreaLevel(_bookType, _lvl);
    // Asked after the level has risen, so the ring goes away on reaching the last level.
    upgradeShelfArea->UpgradeZoneViewState(!IsEndLvl());
    Simulation::Schedule<UpgradeShelfAreaEvent>().bookType = _bookType;
    StartRoutine(ShowShelf(_lvl));
}

// The count is how many more shelves to open, not a total; it stops early when no locked shelf is
// left.
void ShelfAreaController::UnlockShelfZone(int count) {
    for (int i = 0; i < count && !lockedBookShelf.empty(); ++i) {
        // Held as a reference of its own, since the list entry is erased below.
        const Ref<BookShelf> shelf = lockedBookShelf.front();
        bookShelf.push_back(shelf);
        shelf->Initialized(_bookType);
        lockedBookShelf.erase(lockedBookShelf.begin());
    }
}

void ShelfAreaController::EndMission(BookTypeOffice1 type, int level) {
    // Ends the mission whenever it comes: the missions take an end that comes before its turn.
    if (level == 1 && type == BookTypeOffice1::ScienceBook) EndMissionEvent::Raise(MissionID::UpgradeScienceAreaOff2);
}

// Runs for 3.2 seconds: camera at 0.5, new look at 1.7, camera off at 3.2. The level is passed in,
// so a later rise of _lvl does not alter a show under way.
Routine ShelfAreaController::ShowShelf(int level) {
    const Ref<Object> camera = upgradeCamera ? upgradeCamera : Simulation::GetModel<Office2Model>().upgradeShelfCamera;
    co_await Seconds(kCameraAfter);
    if (camera) camera->Show();
    co_await Seconds(kNewLookAfter);
    upgradeShelfArea->Upgrade(level);
    // Adds one level's worth, which matches the total that Initialized opens for the same level
    // after a reload.
    UnlockShelfZone(kShelvesPerLevel);
    co_await Seconds(kCameraFor);
    if (camera) camera->Hide();
}

} // namespace Quillmont
