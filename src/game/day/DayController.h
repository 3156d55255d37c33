// The play-time day: an allowance of game time, the freeze once it is used up, and the rest until the next day.
#pragma once

#include <string>

#include "game/Quillmont.h"
#include "packages/windows/Popup.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Quillmont {

class DailyRewardsPopup;

/// The reading of dates and durations that the day needs.
namespace DateTimeFromPhone {
/// "1:02:05" for 3725 seconds: hours as they are, minutes and seconds in two figures. Nothing below 0.
std::string GetReadableTime(float seconds);
/// Seconds from `earlier` to `later`.
double TimeDiff(DateTime later, DateTime earlier);
/// A stored date, or now if it cannot be read.
DateTime LoadTime(const std::string& text);
} // namespace DateTimeFromPhone

/// The day's play time, in game seconds.
class DayTimeData final : public Component {
public:
    bool IsPlayTimeFinished() const;
    void IncreasePlayTime();
    void ResetDay();
    /// Seconds until the midnight after the allowance ran out; below 0 once it has passed.
    float GetRestRemainingTime() const;
    /// Seconds from `time` to the start of the next day: 86400 at midnight itself.
    static float GetSecondsLeftTillMidnight(DateTime time);

    int PlayTimeCurrent = 0;
    float PlayTimeCurrentDec = 0;

private:
    void OnFirstFrame() override;
};

/// Tints a panel towards the day's light or the night's, in real time.
class DayNightChanger final : public Component {
public:
    void StartDay();
    void StartNight();

    Ref<Image> _lightingPanel;
    Color _dayColor{1, 1, 1, 0};
    Color _nightColor{1, 1, 1, 1};
    float _druation = 0.6f; ///< Seconds.
};

/// The rest view: how long until the day starts again, and a way to start it now. It is a child of the day controller,
/// so it outlives scenes, and stands over everything.
class DayFinisherPopup final : public WindowWithResult<> {
public:
    void FillPopup(const std::string& time);
    /// The skip button: an advert, or without one the second press.
    void Ad_Btn();
    void ClosePopup();
    // Raised by the clouds' clip as they part and close again.
    void ActivateTick();
    void DeactivateTick();

    std::string _placement = "SkipRestTime";
    Ref<Object> _TickImage;
    Ref<Text> title;
    Ref<Text> timer;
    Ref<Button> adBtn;
    Ref<Object> _timerBorder;
    Ref<DayNightChanger> night; ///< Darkens the game behind it as it comes.
    int counter = 0;            ///< Presses of the skip button with no advert ready.

private:
    void OnCreated() override;
    void OnEnabled() override;
    void SkipRest(std::string_view report);
};

/// Relays the events of the rest view's cloud clip.
class CloudAnimationController final : public Component {
public:
    void ActivateTick() { view->ActivateTick(); }
    void DeactiveTick() { view->DeactivateTick(); }

    Ref<DayFinisherPopup> view;

private:
    void OnCreated() override;
};

/// Keeps the game running while the day's allowance lasts and counts it; then freezes it, asks for the day's reward and
/// shows the rest. One lives for the whole run, beside the services; it sits out the intro and the loading screen.
class DayController final : public Component {
public:
    static Ref<DayController>& instance() { return Runtime::Get<Ref<DayController>>(); }

    void UpdatePlayTime();
    void RestartVariablesToStartDay();
    void GenerateRewardView();
    void GenerateRestView();
    bool MustOpenRewardView() const;
    bool MustOpenFinisherView() const;
    void ControlDayFinisherPopUp(bool active);
    void ControlUpdateRoutine();
    static void SendEvent(std::string_view description);
    static void ExitDayTimeTutorial();
    void OnClaimedInThisSession() { hasClaimedDailyRewardInThisSession = true; }
    bool IsRestTimeFinished() const;
    bool IsActive() const { return _active; }
    const DayTimeData& GetDayTimeData() const { return *_dayTimeData; }

    /// Raised when a new day starts, whoever listens to it.
    Notification<> OnNewDay;

    float extraTimeScale = 0;
    float PlayTimeAllowed = 2400; ///< Game seconds a day.
    bool isDailyRewardGenerated = false;
    bool isRestPopUpGenerated = false;
    bool hasClaimedDailyRewardInThisSession = false;
    Ref<DayTimeData> _dayTimeData;
    Ref<DayFinisherPopup> DayFinisherPopup;
    Ref<DailyRewardsPopup> DailyRewardPopUp;

private:
    void OnCreated() override;
    void OnEnabled() override { ControlUpdateRoutine(); }
    void OnFirstFrame() override;
    void OnSceneLoaded(const std::string& scene) override;
    void SetActive(const std::string& scene);
    /// The midnight after the day's play time ran out has passed: the next day starts.
    void PassMidnight();
    Routine EveryFrame();
    Routine RefreshRest();

    RoutineHandle restTimerUpdaterRoutine;
    RoutineHandle updateRoutine;
    bool _active = false;
};

} // namespace Quillmont
