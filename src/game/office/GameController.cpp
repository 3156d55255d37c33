/*
 * Brings up the first office in two stages and then ticks the message bus every frame. Creation
 * loads the tuning data and registers the models that other components look up. The first frame
 * records the visit, announces the player and starts what builds on those models. The registered
 * instance decides which controller may tick.
 */
#include "game/office/GameController.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "game/joyroom/JoyRoom.h"
#include "game/kernel/DataManager.h"
#include "game/kernel/DataSetter.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/localization/LocalizationManager.h"
#include "game/quests/QuestManager.h"
#include "game/upgrades/UpgradeSystem.h"
#include "packages/windows/WindowController.h"

namespace Quillmont {

void GameControllerBase::SetIncomePerToken() {
    const int perPaper = model->gamePlayDataSO->data.EachPaperIncome;
    model->normalCurrency.Amount = perPaper;
    // A tuning file may hold any number; double income never wraps round to less than normal income.
    model->xIncomeCurrency.Amount = int(std::clamp<int64_t>(2 * int64_t(perPaper), INT_MIN, INT_MAX));
}

void GameController::OnCreated() {
    // Comes first because the income per token, set further down, is read from the tuning data.
    Self().Get<DataSetter>().SetData();
    Instance() = this;
    GameControllerBase::OnCreated();
    Simulation::SetModel(office1Model);
    PlayerprefManager::SetOpenOffice(OfficeName::Office1);
    DataManager::Initialized();
    model->upgradeSystem->SetAllData(*model->officeInitData);
    SetIncomePerToken();
    Log::SetEnabled(false);
}

void GameController::OnFirstFrame() {
    DataManager::Record().lastPlayedOfficeIndex = model->officeInitData->officeData.officeIndex;
    DataManager::Save();
    Simulation::Schedule<PlayerSpawn>();
    if (const Ref<JoyRoomManager> joyRoom = office1Model->joyRoomManager) joyRoom->Initialized();
    if (PlayerprefManager::GetDailyReward() == "true") {
        WindowController::ShowDialogAsync(WindowType::DailyRewardsPopup, WindowShowType::OVER_CURRENT);
    }
    if (PlayerprefManager::GetFirstTime() == "true") PlayerprefManager::SetDate(Time::WallClock());
    if (const Ref<QuestManager>& quests = QuestManager::Instance()) quests->Initialized();
    LocalizationManager::Initialized();
}

void GameController::OnUpdate() {
    if (IsCurrent()) Simulation::Tick();
}

void GameController::OnDisabled() {
    // Clears the entry only if it still names this controller, so one that has registered since
    // stays in place.
    if (IsCurrent()) Instance() = nullptr;
}

} // namespace Quillmont
