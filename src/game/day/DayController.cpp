/*
 * Counts game time frame by frame in the scenes that have a day; once the allowance is used up it
 * freezes the game, offers the daily reward and then shows the rest until midnight. UpdatePlayTime
 * decides each step from flags in the player prefs (claimed, stopped) and from two flags in memory
 * that keep a view from opening twice. The claim is made elsewhere and is noticed here only
 * through its stored flag. A rest ends at midnight or by a skip; both go through
 * RestartVariablesToStartDay, which clears this state before raising OnNewDay.
 */
#include "game/day/DayController.h"

#include <cmath>

#include "engine/motion/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "game/day/DailyRewards.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/player/PlayerMovementController.h"
#include "game/windows/WindowHelper.h"
#include "packages/ads/AdsController.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/analytics/FirebaseManager.h"

namespace Quillmont {
namespace {

constexpr double kSecondsADay = 86400;
constexpr float kRestRefreshSeconds = 1;
constexpr int kPressesWithoutAdvert = 1; ///< More than this many skip the rest.
constexpr int kDaysInCalendar = 30;

/// The scenes before an office, in which the day stands still.
bool CountsPlayTime(const std::string& scene) {
    return scene != NameOf(SceneName::IntroLevel) && scene != NameOf(SceneName::Loading);
}

/// The day of the calendar before `day`, from 1 to 30.
int DayBefore(int day) {
    return day <= 1 ? kDaysInCalendar : day - 1;
}

} // namespace

std::string DateTimeFromPhone::GetReadableTime(float seconds) {
    const int whole = std::max(0, int(seconds));
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole % 3600 / 60, whole % 60);
}

double DateTimeFromPhone::TimeDiff(DateTime later, DateTime earlier) {
    return later - earlier;
}

DateTime DateTimeFromPhone::LoadTime(const std::string& text) {
    return DateTime::Parse(text, PlayerprefManager::kDateFormat).value_or(Time::WallClock());
}

// The counter.

void DayTimeData::OnFirstFrame() {
    // Has to come before the first IncreasePlayTime, which writes the count in memory over the
    // stored one and would otherwise start the day again from 0.
    PlayTimeCurrent = int(std::floor(PlayerprefManager::GetPlayTime()));
    PlayTimeCurrentDec = float(PlayTimeCurrent);
}

bool DayTimeData::IsPlayTimeFinished() const {
    const Ref<DayController>& day = DayController::instance();
    // Compares the stored whole seconds, so a day used up in an earlier run is still over after a
    // restart.
    return day && PlayerprefManager::GetPlayTime() >= day->PlayTimeAllowed;
}

void DayTimeData::IncreasePlayTime() {
    PlayTimeCurrentDec += Time::Delta();
    // The fraction lives only in memory: 12.7 is stored as 12, so a restart gives back less than a
    // second.
    PlayTimeCurrent = int(PlayTimeCurrentDec);
    PlayerprefManager::SetPlayTime(float(PlayTimeCurrent));
}

void DayTimeData::ResetDay() {
    PlayTimeCurrent = 0;
    PlayTimeCurrentDec = 0;
    PlayerprefManager::SetHasClaimedDailyReward(0);
    PlayerprefManager::SetPlayTime(0);
    PlayerprefManager::SetRestingState(0);
    PlayerprefManager::SetPlayTimeStopped(0);
    // The thief's manager hears of the new day and starts its own count again.
    PlayerprefManager::SetLastThiefTimeInSeconds(0);
}

float DayTimeData::GetRestRemainingTime() const {
    const DateTime ranOut = PlayerprefManager::GetLastPlayDateTime();
    // Counts from the stored moment rather than from a running timer, so it holds across restarts.
    // Play that ran out at 22:00 leaves 7200 seconds to midnight; at 23:30 this gives 1800, and at
    // 00:10 it gives -600.
    return float(DateTimeFromPhone::TimeDiff(ranOut + GetSecondsLeftTillMidnight(ranOut), Time::WallClock()));
}

float DayTimeData::GetSecondsLeftTillMidnight(DateTime time) {
    const double intoTheDay = std::fmod(time.seconds, kSecondsADay);
    // fmod keeps the sign of a time before the epoch: -3600 becomes 82800 seconds into its day,
    // which leaves 3600.
    return float(kSecondsADay - (intoTheDay < 0 ? intoTheDay + kSecondsADay : intoTheDay));
}

// The rest view.

void DayFinisherPopup::OnCreated() {
    WindowWithResult::OnCreated();
    panel->SetLocalScale(1);
    counter = 0;
}

void DayNightChanger::StartDay() {
    UiTween::Tint(*_lightingPanel, _dayColor, _druation).Unscaled();
}

void DayNightChanger::StartNight() {
    // Unscaled because the rest comes with the time scale at 0, where a scaled tween would stand
    // still.
    UiTween::Tint(*_lightingPanel, _nightColor, _druation).Unscaled();
}

void DayFinisherPopup::OnEnabled() {
    if (night) {
        night->_lightingPanel->color = night->_dayColor;
        night->StartNight();
    }
    _TickImage->Hide();
    // The claim has already moved the calendar on, so the day that ends is the one before: with 1
    // stored, the title shows 30. DeactivateTick then puts up the new day.
    title->SetText(std::to_string(DayBefore(PlayerprefManager::GetDays())));
}

void DayFinisherPopup::ActivateTick() {
    _TickImage->Show();
}

void DayFinisherPopup::DeactivateTick() {
    _TickImage->Hide();
    title->SetText(std::to_string(PlayerprefManager::GetDays()));
}

void DayFinisherPopup::FillPopup(const std::string& time) {
    timer->SetText(time);
}

void DayFinisherPopup::Ad_Btn() {
    if (AdsController::IsRewardAvailable()) {
        const Ref<DayFinisherPopup> self = this;
        AdsController::ShowRewardVideo(
            [self] {
                Simulation::Schedule<ADSuccessfulEvent>();
                if (self) self->SkipRest("NextDayWithShowAD");
            },
            [] { Simulation::Schedule<ADErrorEvent>().ShowAdUnavailable = false; }, _placement);
        return;
    }
    // Counts only presses without an advert: the first makes it 1 and does nothing more, the
    // second makes it 2 and skips.
    if (++counter > kPressesWithoutAdvert) SkipRest("NextDayWithClick3Times");
}

void DayFinisherPopup::SkipRest(std::string_view report) {
    const Ref<DayController>& day = DayController::instance();
    // Midnight may have ended the rest while the advert played; a second restart would wipe the
    // play time of the day that has begun.
    if (!day || !day->isRestPopUpGenerated) return;
    DayController::SendEvent(report);
    day->RestartVariablesToStartDay();
    ClosePopup();
}

void DayFinisherPopup::ClosePopup() {
    _resultCallback();
    // The map has no player to let go.
    if (Scenes::Find<PlayerMovementController>()) Simulation::Schedule<EnablePlayerInput>();
}

void CloudAnimationController::OnCreated() {
    Animator& clip = Self().Get<Animator>();
    clip.OnEventNamed("ActivateTick", *this, [this] { ActivateTick(); });
    clip.OnEventNamed("DeactiveTick", *this, [this] { DeactiveTick(); });
}

// The controller.

void DayController::OnCreated() {
    if (instance() && instance().Get() != this) {
        Self().Destroy();
        return;
    }
    instance() = this;
}

void DayController::OnFirstFrame() {
    SetActive(Scenes::CurrentName());
    // Whichever scene the run starts in: after the loading screen, no first frame comes again.
    if (IsRestTimeFinished()) PassMidnight();
    ControlUpdateRoutine();
}

void DayController::PassMidnight() {
    // Reported first, since the restart below sets the resting state back to 0.
    if (PlayerprefManager::GetStateOfResting() == 1) SendEvent("NextDayWithSpendTime");
    RestartVariablesToStartDay();
    // Left behind, this midnight would pass again at every later start and wipe each day's play time. A day that a
    // skipped rest began keeps it, and ends at it.
    Store::Delete("LastPlayDate");
}

void DayController::OnSceneLoaded(const std::string& scene) {
    SetActive(scene);
    ControlUpdateRoutine();
}

void DayController::SetActive(const std::string& scene) {
    _active = CountsPlayTime(scene);
}

void DayController::ControlUpdateRoutine() {
    // Two routines at once would count each frame twice.
    updateRoutine.Stop();
    if (_active) updateRoutine = StartRoutine(EveryFrame());
}

Routine DayController::EveryFrame() {
    co_await NextFrame();
    while (true) {
        UpdatePlayTime();
        co_await NextFrame();
    }
}

void DayController::UpdatePlayTime() {
    if (!_active) return;
    if (!_dayTimeData->IsPlayTimeFinished()) {
        // Also lifts the freeze: after a new day begins, the first frame to get here sets the
        // scale back from 0.
        Time::SetScale(1 + extraTimeScale);
        _dayTimeData->IncreasePlayTime();
        return;
    }
    // During the tutorial a used-up day neither freezes nor opens a view, until
    // ExitDayTimeTutorial stores "false".
    if (PlayerprefManager::GetFirstTimeDailyTut() == "true") return;
    // Only the first frame over the allowance stores the moment. Stored anew each frame, it would
    // drag along the midnight that the rest counts to, and the rest could never end.
    if (PlayerprefManager::GetPlayTimeStopped() == 0) {
        PlayerprefManager::SetPlayTimeStopped(1);
        PlayerprefManager::SetLastPlayDateTime();
    }
    // A window that something else closed before the claim leaves the frozen day no way on.
    if (isDailyRewardGenerated && !DailyRewardPopUp && PlayerprefManager::HasClaimedDailyReward() == 0) {
        isDailyRewardGenerated = false;
    }
    // The claim flag picks the view: 0 asks for the reward, 1 for the rest, so a claim made in the
    // window brings the rest on a later frame.
    if (MustOpenRewardView()) GenerateRewardView();
    if (MustOpenFinisherView()) GenerateRestView();
    // Repeated each frame, so anything that sets the scale meanwhile does not unfreeze the day for
    // long.
    Time::SetScale(0);
}

bool DayController::MustOpenRewardView() const {
    const bool must = !isDailyRewardGenerated && PlayerprefManager::HasClaimedDailyReward() == 0;
    if (must) Log::Info("The day's play time is over: the daily reward is offered");
    return must;
}

bool DayController::MustOpenFinisherView() const {
    return !isRestPopUpGenerated && PlayerprefManager::HasClaimedDailyReward() == 1;
}

void DayController::GenerateRewardView() {
    // If no window comes, the reference stays empty and the next UpdatePlayTime clears this flag
    // and tries again.
    isDailyRewardGenerated = true;
    DailyRewardPopUp = WindowHelper::ShowDayilyRewardPopup(WindowHelper::Interrupting(WindowShowType::STACK));
    if (!DailyRewardPopUp) return;
    DailyRewardPopUp->DisableCloseBtn();
    DailyRewardPopUp->AddListenerToClaimButton();
}

void DayController::GenerateRestView() {
    PlayerprefManager::SetRestingState(1);
    ControlDayFinisherPopUp(true);
    // Every calendar goes, not only the top one: one that the office's start or the HUD opened before the day's own
    // would stay behind it, still showing the day that the claim has just passed.
    for (const Ref<Window>& window : WindowController::Dialogs()) {
        if (window->Type() == WindowType::DailyRewardsPopup) window->Close();
    }
    SendEvent(hasClaimedDailyRewardInThisSession ? "ShowEndDayPopup_FirstTime" : "ShowPopup_NextTime");
    // The routine of a skipped rest may still be waiting out its second.
    restTimerUpdaterRoutine.Stop();
    restTimerUpdaterRoutine = StartRoutine(RefreshRest());
}

Routine DayController::RefreshRest() {
    while (isRestPopUpGenerated) {
        // A rest whose midnight passes while it is shown ends there, as it would at the next start.
        if (IsRestTimeFinished()) {
            PassMidnight();
            DayFinisherPopup->ClosePopup();
            co_return;
        }
        DayFinisherPopup->FillPopup(DateTimeFromPhone::GetReadableTime(_dayTimeData->GetRestRemainingTime()));
        // Real seconds, because the game's time stands still during the rest.
        co_await RealSeconds(kRestRefreshSeconds);
    }
}

void DayController::ControlDayFinisherPopUp(bool active) {
    DayFinisherPopup->Self().SetActive(active);
    isRestPopUpGenerated = active;
}

void DayController::RestartVariablesToStartDay() {
    isDailyRewardGenerated = false;
    ControlDayFinisherPopUp(false);
    _dayTimeData->ResetDay();
    // Last, so that listeners find the counters and flags of the new day.
    OnNewDay();
}

bool DayController::IsRestTimeFinished() const {
    return _dayTimeData->GetRestRemainingTime() <= 0;
}

void DayController::SendEvent(std::string_view description) {
    AnalyticsController::RestTimeEvent(description);
    FirebaseManager::LogEvent(fmt::format("RestTime_{}", description));
}

void DayController::ExitDayTimeTutorial() {
    PlayerprefManager::SetFirstTimeDailyTut("false");
}

} // namespace Quillmont
