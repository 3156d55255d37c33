/*
 * Builds quests from data and carries each one from counting to completion. Make picks the kind
 * and fills in the shared fields, UpdateStatus counts one step, and Evaluate ends the quest once.
 */
#include "game/quests/QuestDeffination.h"

#include "game/kernel/messages/MissionMessages.h"
#include "game/quests/QuestKinds.h"

namespace Quillmont {

/// Game seconds from a quest's goal to the service's hearing of it.
constexpr float kCompleteMessageDelay = 0.2f;

std::shared_ptr<QuestDeffination> QuestDeffination::Make(const Data& entry) {
    std::shared_ptr<QuestDeffination> quest = MakeQuestKind(entry);
    quest->ReadBase(entry);
    return quest;
}

void QuestDeffination::ReadBase(const Data& entry) {
    difficultyType = EnumNamed<DifficultyType>(entry.Get<std::string>("rarity", "Common"));
    purchaseData = {.Type = PurchaseType::Ad, .price = entry.Get<float>("skipAds")};
    // With a price below 1 the first advert would already be more than enough.
    if (purchaseData.price < 1) entry["skipAds"].Fail("a quest is skipped by one advert or more");
    ID = EnumNamed<QuestID>(entry.Get<std::string>("quest"));
    Id = entry.Get<std::string>("id");
    RequiredAmount = entry.Get<int>("goal");
    if (RequiredAmount < 1) entry["goal"].Fail("a goal is 1 or more");
    Description = entry.Get<std::string>("description", "");
    icon = Sprite(entry.Get<std::string>("icon"));
    // Without a side icon of its own the quest uses its main icon.
    sidQuestIcon = Sprite(entry.Get<std::string>("sideIcon", entry.Get<std::string>("icon")));
    for (const Data& reward : entry.Get<std::vector<Data>>("rewards", {})) {
        RewardData.push_back(
            {.Type = EnumNamed<RewardType>(reward.Get<std::string>("type")), .Amount = reward.Get<int>("amount", 0)});
    }
}

// Restores the saved values only; the goal is not evaluated here.
void QuestDeffination::GetProgressData(const QuestData& data) {
    rewardCollected = data.IsRewardCollected;
    CurrentAmount = data.CurrentAmount;
}

// With a goal of 3, the third call brings the count to 3 and completes the quest.
void QuestDeffination::UpdateStatus() {
    ++CurrentAmount;
    OnUpdate();
    Evaluate();
}

void QuestDeffination::Reset() {
    UnRegister();
    isDone = false;
    rewardCollected = false;
    CurrentAmount = 0;
}

void QuestDeffination::Evaluate() {
    if (isDone || CurrentAmount < RequiredAmount) return;
    // Set before the listeners run, so a nested call to Evaluate returns at once.
    isDone = true;
    UnRegister();
    OnComplete(*this);
    // The message shares ownership, which requires the quest to be held by a shared pointer, as
    // Make returns it.
    Simulation::Schedule<MissionCompleteEvent>(kCompleteMessageDelay).quest = shared_from_this();
}

QuestHolder::QuestHolder(const Data& data) {
    for (const Data& entry : data.Get<std::vector<Data>>("quests")) quests.push_back(QuestDeffination::Make(entry));
}

} // namespace Quillmont
