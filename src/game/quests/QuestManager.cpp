#include "game/quests/QuestManager.h"

#include "engine/platform/Store.h"
#include "game/boosters/BoosterController.h"
#include "game/kernel/Balance.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/quests/QuestPay.h"
#include "game/quests/SideQuest.h"
#include "game/skins/Skins.h"

namespace Quillmont {
namespace {

/// Whether the lists have been started in this run. Until then the quests hold no one's progress, and saving them
/// would overwrite the stored claims.
struct ListsStarted {
    bool value = false;
};

/// A side quest is offered from its start mission until its end mission starts.
struct SideQuestRow {
    MissionID start;
    QuestID quest;
    MissionID end;
};

// A row blocks the rows after it until its end mission starts, so their order is the order of play.
constexpr SideQuestRow kSideQuests[] = {
    {MissionID::HireHelper2, QuestID::UpgradePrinter2, MissionID::UpgradeDesk},
    {MissionID::UnlockManager, QuestID::MaxUpgradeDesk1, MissionID::UnlockScienceDesk},
    {MissionID::EarnCashForChanceWheel, QuestID::MaxUpgradeDesk2, MissionID::ComeBossBookzone},
    {MissionID::FreeSkate, QuestID::UpgradeVendingMachine, MissionID::LeaderBoardOnBoarding},
    {MissionID::DeliverPaperToCustomerDesk2, QuestID::UseMagnetBooster, MissionID::UpgradeManager},
    {MissionID::FirstUpgradeHelper, QuestID::MaxUpgradeDesk3, MissionID::ComeBossJoyroom},
    {MissionID::OnBoardMood, QuestID::UseScooterBooster, MissionID::UnlockBindingMachine02},
    {MissionID::HireHelper3, QuestID::BuyEnvironment2, MissionID::UnlockOffice2},
};

/// Game seconds that the camera looks at a side quest's place.
constexpr float kSideQuestLookSeconds = 3;

} // namespace

QuestCatalogue::QuestCatalogue(const Data& data) {
    const std::vector<Data> holders = data.Get<std::vector<Data>>("lists");
    const std::vector<Data> tracks = data.Get<std::vector<Data>>("chests");
    if (holders.size() != lists.size()) data["lists"].Fail("there are three lists");
    if (tracks.size() != chests.size()) data["chests"].Fail("there are three chest tracks");
    for (size_t i = 0; i < lists.size(); ++i) {
        lists[i] = QuestHolder(holders[i]);
        chests[i] = QuestChestSo(tracks[i]);
    }
}

Notification<int>& QuestManager::OnMissionDone() {
    struct Channel {
        Notification<int> notification;
    };
    return Runtime::Get<Channel>().notification;
}

void QuestManager::OnCreated() {
    Instance() = this;
}

void QuestManager::OnEnabled() {
    WhileEnabled(MissionCompleteEvent::OnExecute(), &QuestManager::OnAnyMissionComplete);
}

void QuestManager::OnDisabled() {
    if (Instance().Get() == this) Instance() = nullptr;
}

void QuestManager::Initialized() {
    PayOwedTodoRewards(questChestData);
    numberOfCompletedMissions = 0;
    _loaded = false;
    _start.Stop();
    _start = After(kStartDelay, [this] { InitializeQuests(); });
}

void QuestManager::InitializeQuests() {
    // A quest that finished in the last office may have been heard here before the lists start; the lists count it.
    if (numberOfCompletedMissions != 0) SetNumberOfCompletedMissions(0);
    _unreadable = false;
    for (int index = 0; index < kListCount; ++index) {
        if (officeQuestList[size_t(index)]) InitializeQuest(*officeQuestList[size_t(index)], KeyOf(index));
    }
    _loaded = true;
    Runtime::Get<ListsStarted>().value = true;
    // What could not be read is replaced by what the lists now hold.
    if (_unreadable) Save();
    // A side quest offered before the lists started may have been finished all along.
    if (selectedSideQuest && selectedSideQuest->IsDone()) HideSideQuest(selectedSideQuest->ID, false);
}

void QuestManager::InitializeQuest(QuestHolder& holder, std::string_view key) {
    for (const auto& quest : holder.quests) quest->Reset();
    LoadQuestProgress(holder, key);
    for (const auto& quest : holder.quests) {
        if (quest->CurrentAmount < quest->RequiredAmount) {
            quest->Register();
        } else if (!quest->rewardCollected) {
            SetNumberOfCompletedMissions(numberOfCompletedMissions + 1);
        }
    }
}

void QuestManager::LoadQuestProgress(QuestHolder& holder, std::string_view key) {
    const std::string text = Store::GetString(key);
    if (text.empty()) return;
    if (!DataList.FromJson(text)) {
        // What cannot be read is kept aside as it is, and the list starts afresh.
        Store::SetAside(key, "not a list of quest progress");
        _unreadable = true;
        return;
    }
    for (const QuestData& data : DataList.questDataList) {
        if (const auto quest = FindQuestByTitle(data.Id, holder)) quest->GetProgressData(data);
    }
}

QuestHolder* QuestManager::GetQuestList(int index) const {
    return index >= 0 && index < kListCount ? officeQuestList[size_t(index)] : nullptr;
}

std::shared_ptr<QuestDeffination> QuestManager::FindQuestByTitle(std::string_view questId, const QuestHolder& holder) {
    for (const auto& quest : holder.quests) {
        if (quest->Id == questId) return quest;
    }
    return nullptr;
}

void QuestManager::SetNumberOfCompletedMissions(int count) {
    numberOfCompletedMissions = count;
    OnMissionDone()(count);
}

void QuestManager::OnAnyMissionComplete(const MissionCompleteEvent& message) {
    const std::shared_ptr<QuestDeffination>& quest = message.quest;
    if (!quest || quest->rewardCollected) return;
    // Before the lists start here, starting them counts it.
    if (_loaded) SetNumberOfCompletedMissions(numberOfCompletedMissions + 1);
    HideSideQuest(quest->ID, true);
}

void QuestManager::CollectQuestReward(QuestDeffination& quest) {
    // A claim is paid once; and before the lists start, no quest holds the player's progress.
    if (quest.rewardCollected || !_loaded) return;
    for (const RewardData& reward : quest.RewardData) {
        const Ref<BoosterController>& boosters = CurrentOffice().boosterController;
        switch (reward.Type) {
            // Owed with the claim, and paid as the icons land.
            case RewardType::Cash:
            case RewardType::Gem:
            case RewardType::Ticket: TodoRewardPay(*CurrencyOf(reward.Type)).Promise(reward.Amount); break;
            case RewardType::Scooter:
                if (boosters) boosters->ActiveSkateAnotherWhere();
                break;
            case RewardType::Magnet:
                if (boosters) boosters->ActiveMagnet();
                break;
            case RewardType::VipHelper:
                if (boosters) boosters->ActiveVIPhelper();
                break;
            case RewardType::NoAds:
            case RewardType::Skin: break;
        }
    }
    quest.rewardCollected = true;
    if (quest.CurrentAmount >= quest.RequiredAmount) SetNumberOfCompletedMissions(numberOfCompletedMissions - 1);
    Save();
    if (questListIndex >= 0 && questListIndex < int(questChestData.size()) && questChestData[size_t(questListIndex)]) {
        PlayerprefManager::SetQuestXpCount(questChestData[size_t(questListIndex)]->xpAmountPerQuest, questListIndex);
    }
}

void QuestManager::Save() {
    if (!Runtime::Get<ListsStarted>().value) return;
    for (int index = 0; index < kListCount; ++index) {
        if (officeQuestList[size_t(index)]) SaveQuestProgress(*officeQuestList[size_t(index)], KeyOf(index));
    }
}

void QuestManager::SaveQuestProgress(const QuestHolder& holder, std::string_view key) const {
    QuestDataList list;
    for (const auto& quest : holder.quests) list.questDataList.push_back(quest->GetSavedData());
    Store::SetString(key, list.ToJson());
    Store::Save();
}

std::string_view QuestManager::KeyOf(int index) const {
    constexpr std::string_view kKeys[] = {DAILY_QUEST_KEY, OFFICE2_QUEST_KEY, OFFICE3_QUEST_KEY};
    return kKeys[index];
}

int QuestManager::GetOpenedChestCount() const {
    return PlayerprefManager::GetQuest_GetChestCount(questListIndex);
}

int QuestManager::GetChestCount() const {
    const bool listed = questListIndex >= 0 && questListIndex < int(questChestData.size());
    return listed && questChestData[size_t(questListIndex)]
               ? int(questChestData[size_t(questListIndex)]->chestData.size())
               : 0;
}

const QuestChestData* QuestManager::GetQuestChestData() const {
    const int opened = GetOpenedChestCount();
    if (opened < 0 || opened >= GetChestCount()) return nullptr;
    return &questChestData[size_t(questListIndex)]->chestData[size_t(opened)];
}

namespace {

/// The experience that the first `count` chests of the track need together.
int Threshold(const QuestChestSo& track, int count) {
    int sum = 0;
    for (int i = 0; i < count && i < int(track.chestData.size()); ++i) sum += track.chestData[size_t(i)].xpRequirAmount;
    return sum;
}

/// Only the first three chests of a track open.
constexpr int kOpenableChests = 3;

} // namespace

int QuestManager::GetCurrentXpFromCurrentChest() const {
    const int opened = GetOpenedChestCount();
    if (opened < 0 || opened >= kOpenableChests || GetChestCount() == 0) return 0;
    return PlayerprefManager::GetQuestXpCount(questListIndex) -
           Threshold(*questChestData[size_t(questListIndex)], opened);
}

bool QuestManager::CanGetChestReward() const {
    const int opened = GetOpenedChestCount();
    if (opened < 0 || opened >= kOpenableChests || opened >= GetChestCount()) return false;
    return PlayerprefManager::GetQuestXpCount(questListIndex) >=
           Threshold(*questChestData[size_t(questListIndex)], opened + 1);
}

void QuestManager::GetChestReward(const QuestChestData& chest) {
    // Only the next chest, once it can be opened: a chest is paid once. Its window may hold a copy of it.
    const QuestChestData* next = GetQuestChestData();
    if (!next || next->chestName != chest.chestName || !CanGetChestReward()) return;
    // Owed with the opening, and paid as the icons land; a skin is granted at once, and worn once it is shown.
    for (const ChestRewardData& reward : chest.ChestRewardData) {
        if (const auto currency = CurrencyOf(reward.Type)) TodoChestPay(*currency, chest).Promise(reward.Amount);
        if (reward.Type == RewardType::Skin && reward.InventoryID) {
            LockerRoomManager::BuyCustom(reward.InventoryID, {PurchaseType::Free, 0});
        }
    }
    PlayerprefManager::SetQuest_GetChestCount(1, questListIndex);
}

void QuestManager::SideQuestState(MissionID id) {
    const std::string stored = PlayerprefManager::GetCurrentSideQuestName();
    for (const SideQuestRow& row : kSideQuests) {
        if (id == row.start) {
            ShowSideQuest(row.quest);
            PlayerprefManager::SetCurrentSideQuestName(NameOf(row.start));
            return;
        }
        if (stored == NameOf(row.start)) {
            if (id == row.end) {
                HideSideQuest(row.quest, false);
                PlayerprefManager::SetCurrentSideQuestName(NameOf(row.end));
            } else {
                ShowSideQuest(row.quest);
            }
            return;
        }
    }
}

void QuestManager::ShowSideQuest(QuestID id) {
    selectedSideQuest = nullptr;
    if (officeQuestList[0]) {
        for (const auto& quest : officeQuestList[0]->quests) {
            if (quest->ID == id && quest->CurrentAmount < quest->RequiredAmount) {
                selectedSideQuest = quest;
                break;
            }
        }
    }
    if (!_sideQuest) return;
    if (!selectedSideQuest) {
        // The banner may still show a quest that was open when it was offered.
        if (_sideQuest->Self().IsActive() && _sideQuest->Quest()) _sideQuest->Hide(false);
        return;
    }
    if (!_sideQuest->Self().IsActive() || !_sideQuest->IsShow(*selectedSideQuest)) _sideQuest->Show(selectedSideQuest);
}

void QuestManager::HideSideQuest(QuestID id, bool isDone) {
    if (!selectedSideQuest || selectedSideQuest->ID != id) return;
    selectedSideQuest = nullptr;
    if (_sideQuest) _sideQuest->Hide(isDone);
}

void QuestManager::SideQuestClose() {
    After(kSideQuestLookSeconds, [this] {
        if (_sideQuest) _sideQuest->CloseQuest();
    });
}

} // namespace Quillmont
