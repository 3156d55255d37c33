// The 30-day calendar of rewards: its window, the grant that pays a day, and the HUD's status of the day.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/Quillmont.h"
#include "game/kernel/Kinds.h"
#include "packages/economy/EconomyItems.h"
#include "packages/windows/Popup.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Quillmont {

class CurrencyAnim;
class DailyRewardController;

/// What one day of the calendar gives: amounts of currencies, each with its icon.
struct DailyReward {
    struct Item {
        CurrencyExchangeItem amount;
        Sprite icon;
    };
    std::vector<Item> Currency;
};

/// The play time left today, or "Ready" in green once it is used up.
class ShowRemainingTime final : public Component {
public:
    Ref<Text> timerText;
    bool changedToGreen = false;

private:
    void OnEnabled() override;
    Routine Refresh();

    RoutineHandle rTime;
};

/// One reward line of a day: an icon and an amount.
class Icon final : public Component {
public:
    Ref<Text> amountText;
    Ref<Image> icon;
};

/// A view of the calendar that a grant pays from: the icons of each item fly from today's day to the bars, and it
/// moves on once the grant has paid.
class DailyRewardView : public Component {
public:
    /// Flies the icons of one item from today's day.
    void FlyIcons(const DailyReward::Item& item);
    /// The grant starts to pay.
    virtual void StartGrant() {}
    /// The grant has paid: today moves on.
    virtual void FinishGrant() = 0;
    /// Gives the next day early once the advert has been watched.
    virtual void RewardAds() = 0;

    Ref<CurrencyAnim> cAnim;
    Ref<Object> moneyTarget, gemTarget, ticketTarget;

protected:
    /// Asks for an advert that gives the next day early, from `day`; nothing while one is asked or a grant runs.
    void AskAdvert(int day);
    virtual Object& TodaysDay() const = 0;

    bool _awaitsAdvert = false;
};

/// One day of the calendar.
class RewardSlot final : public Component {
public:
    void initTile();

    DailyReward reward;
    std::vector<DailyReward::Item> info;
    Template line; ///< One reward line, with an `Icon`.
    Ref<Object> lines;
    Ref<Button> button;
    Ref<Object> border;  ///< Today's frame.
    Ref<Object> redLine; ///< Done.

private:
    void OnCreated() override { initTile(); }
};

/// Pays a day's reward on a host that outlives the window, in real time, so that a closed window or a frozen game loses
/// nothing: the claim is stored and owed in the frame of the press, and what a kill interrupts is paid when an office
/// next opens. It lives beside the day controller.
class DailyRewardsGrant final : public Component {
public:
    static Ref<DailyRewardsGrant>& Instance() { return Runtime::Get<Ref<DailyRewardsGrant>>(); }

    /// Stores today's claim as owed and advances the calendar; then, after `lead` seconds, flies and pays it item by
    /// item. False, with nothing done, while another grant runs.
    bool Start(const DailyReward& reward, Ref<DailyRewardView> view, float lead);
    bool IsRunning() const { return _running; }
    static void PayOwed();

private:
    void OnCreated() override { Instance() = this; }
    Routine Grant(DailyReward reward, Ref<DailyRewardView> view, float lead);

    bool _running = false;
};

/// The calendar inside the daily window: claims today's reward once the day's play time is over, or gives the next one
/// early for an advert or a ticket.
class DailyRewardController final : public DailyRewardView {
public:
    void Init();
    void SelectDay();
    bool CanClaim() const;
    void ChangeClaimOrAdMode(bool claim);
    void ClaimReward();
    void NextRewardByAds();
    void NextRewardByTicket();
    void RewardAds() override;
    void CheckTicket(int = 0);
    void StartGrant() override;
    /// The grant has paid: today moves on, and the window can be closed again.
    void FinishGrant() override;
    const RewardSlot& Today() const { return *slots.at(size_t(index - 1)); }

    std::vector<Ref<RewardSlot>> slots;
    int index = 1;
    Ref<Object> claimBtn;
    Ref<Object> adsBtn; ///< Holds the advert and the ticket buttons.
    Ref<ShowRemainingTime> showTime;
    Ref<Button> closeBtn;
    bool claimMode = false;
    bool changedClaimMode = false;
    Ref<Object> tempBtn;

private:
    void OnFirstFrame() override;
    void OnUpdate() override { ChangeClaimOrAdMode(CanClaim()); }
    Object& TodaysDay() const override { return Today().Self(); }
    /// The early grants: the label and buttons go while it runs.
    void GrantEarly(float lead);
};

/// One day of the three-day panel.
class DailyRewardSlot final : public Component {
public:
    /// Shows `reward` as the given day of the calendar.
    void initTile(int day);

    DailyReward reward;
    std::vector<DailyReward::Item> info;
    Template line; ///< One reward line, with an `Icon`.
    Ref<Object> lines;
    Ref<Object> redLine; ///< Done.
    Ref<Text> dayText;
};

/// Yesterday, today and tomorrow of the calendar, with today's reward to be had for an advert.
class NewDailyRewardPopup final : public DailyRewardView {
public:
    void init();
    void NextRewardByAds();
    void RewardAds() override;
    bool CanClaim() const;
    void FinishGrant() override { init(); }

    std::vector<DailyReward> rewards;        ///< One a day, from day 1.
    std::vector<Ref<DailyRewardSlot>> slots; ///< Yesterday, today and tomorrow.
    int index = 1;
    Ref<Object> adsBtn;

private:
    void OnCreated() override { init(); }
    Object& TodaysDay() const override { return slots.at(1)->Self(); }
};

/// The daily window (kind 37).
class DailyRewardsPopup final : public WindowWithResult<> {
public:
    DailyRewardsPopup() { unscaledTime = true; }

    void DisableCloseBtn();
    /// Lets the claim close the window; for the one that the day controller opens when the day is over.
    void AddListenerToClaimButton();
    void CloseBtnClicked();

    Ref<Button> ClaimBtn;
    Ref<Object> CloseBtn;
    Ref<DailyRewardController> controller;

private:
    ListenerId _claimClose = ListenerId::None;
};

/// Once the starter reward is taken, every office opens the daily window as it starts. It also pays what a grant still
/// owes.
class DailyRewardsManager final : public Component {
public:
    std::string firstintraction;

private:
    void OnFirstFrame() override;
};

/// The HUD's day: the day of the calendar, "Ready" once the reward can be claimed, and the first lead to it.
class DailyRewardsStatus final : public Component {
public:
    void DailyRewardButton();
    void ReadyToAchieve();
    void RefreshStatus();

    Ref<Text> dayNumtxt;
    Ref<Text> timerText;
    Ref<Object> timerPill; ///< Behind `timerText`; shown with "Ready".
    Ref<Object> blocker;   ///< The first lead to the reward.

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;
    void StartNewDay();
};

namespace WindowHelper {
Ref<DailyRewardsPopup> ShowDayilyRewardPopup(WindowShowType rule);
} // namespace WindowHelper

} // namespace Quillmont
