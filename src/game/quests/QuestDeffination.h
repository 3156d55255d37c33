// A to-do quest: a counted goal, its rewards, and the bus handlers through which it counts.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Data.h"
#include "engine/core/Notification.h"
#include "engine/render/Sprite.h"
#include "game/kernel/Rewards.h"
#include "game/quests/QuestRecords.h"

namespace Quillmont {

class QuestDeffination;

/// One handler that a quest keeps attached to the handlers of one message type.
class QuestGameEventLink {
public:
    QuestGameEventLink() = default;
    QuestGameEventLink(const QuestGameEventLink&) = delete;
    QuestGameEventLink& operator=(const QuestGameEventLink&) = delete;
    ~QuestGameEventLink() { Detach(); }

    /// Detaches what was attached before.
    template <class T, class Handler>
    void Attach(const QuestDeffination& owner, Handler handler);
    void Detach() {
        if (_detach) std::exchange(_detach, {})();
    }
    bool Attached() const { return static_cast<bool>(_detach); }

private:
    std::function<void()> _detach;
};

/// The base of every quest kind. A quest is authored data that lasts the run: its count, its flags and its handlers
/// carry over from one office to the next, until the next office's start resets it.
class QuestDeffination : public Referable, public std::enable_shared_from_this<QuestDeffination> {
public:
    /// The kind named by the entry's "kind", filled from the entry. Throws for an unknown kind.
    static std::shared_ptr<QuestDeffination> Make(const Data& entry);

    DifficultyType difficultyType{};
    PurchaseData purchaseData; ///< Its price is the number of rewarded adverts that skip the quest.
    QuestID ID{};
    std::string Id; ///< The save key, unique within its list.
    int RequiredAmount = 0;
    int CurrentAmount = 0;
    std::string Description; ///< A text's name: the side-quest banner's words.
    bool isDone = false;     ///< Set when the goal is first reached while the quest listens.
    Sprite icon;
    Sprite sidQuestIcon;
    bool rewardCollected = false;
    /// After each count.
    Notification<> OnUpdate;
    /// When the goal is reached.
    Notification<QuestDeffination&> OnComplete;
    std::vector<Quillmont::RewardData> RewardData; ///< Paid in this order on the claim.

    /// Attaches the kind's handlers; detaches the earlier ones first, so a quest never listens twice.
    virtual void Register() = 0;
    virtual void UnRegister() = 0;
    virtual std::string GetQuestDescription() const { return Description; }
    /// The stored counter that the kind's handler writes; empty for none. No two quests that listen at once may write
    /// the same one.
    virtual std::string CounterKey() const { return {}; }
    /// Takes the claim flag from the record, and the count from where the kind keeps it.
    virtual void GetProgressData(const QuestData& data);
    /// Counts one, and sees whether the goal is reached.
    virtual void UpdateStatus();
    /// Back to no count and no flags. Also stops listening, so that a quest restored as finished is not still
    /// attached from the last office.
    virtual void Reset();

    /// When the goal is first reached: stops listening, announces it, and tells the quest service 0.2 s later.
    void Evaluate();
    /// The goal is reached, whatever `isDone` says.
    bool IsDone() const { return CurrentAmount >= RequiredAmount; }
    void GetReward() { rewardCollected = true; }

    QuestData GetSavedData() const { return {Id, CurrentAmount, rewardCollected}; }

protected:
    QuestDeffination() = default;
    /// Reads the fields that every kind has.
    void ReadBase(const Data& entry);
};

template <class T, class Handler>
void QuestGameEventLink::Attach(const QuestDeffination& owner, Handler handler) {
    Detach();
    const ListenerId id = T::OnExecute().Add(owner, std::move(handler));
    _detach = [id] { T::OnExecute().Remove(id); };
}

/// One of the fixed lists of quests.
struct QuestHolder {
    QuestHolder() = default;
    explicit QuestHolder(const Data& data);

    std::vector<std::shared_ptr<QuestDeffination>> quests;
};

} // namespace Quillmont
