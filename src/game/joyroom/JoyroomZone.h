// The floor zone that sends the workers to the joy room, its look and countdown, and the notice at the shut room.
#pragma once

#include <functional>

#include "game/zones/StandZone.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quillmont {

class JoyRoomTimer;
class LocalizationTextMeshProComponent;

/// Filled as the player stands in it, one frame's time every 0.02 s; then asks the joy room for a visit.
class JoyroomZone final : public Zone {
public:
    void OnTriggerEnter(Collider& body) override;
    void OnTriggerExit(Collider& body) override;

    Ref<UnlockZoneView> view;
    float ADtimeCounter = 0;
    bool collidePermission = true;

private:
    void OnEnabled() override;
    Routine Fill();

    RoutineHandle unlockroueine;
};

/// The zone's dressing: shut with its revenue gauge until the bar is bought, then ready, or counting down.
class JoyroomZoneObject final : public Component {
public:
    void SetZone(bool isLock);
    void Lock() { SetZone(true); }
    void Unlock() { SetZone(false); }
    void ShowUnlockMode();
    void StartTimer();
    void ActiveTimer() { StartTimer(); }
    void ShowADState(bool show);
    void SetFiller();

    Ref<Object> lockZone, lockImg;
    Ref<Object> goToJoyroom, unlockMode, adImg;
    Ref<Image> unlockFiller;
    Ref<Text> currentRevenue, targetRevenue;
    Ref<LocalizationTextMeshProComponent> dashText;
    Ref<JoyRoomTimer> timer;

private:
    void OnEnabled() override;
};

/// The cool-down's countdown, in minutes and seconds.
class JoyRoomTimer final : public Component {
public:
    void StartTimer(std::function<void()> action);

    float timerValue = 100;
    float remainingTime = 0;
    Ref<Text> timerText;

private:
    void OnEnabled() override;
    Routine CountDown();
    void Show();

    std::function<void()> _action;
};

/// In the shut room: tells the player that it opens with the bar.
class JoyRoomLockZone final : public Zone {
public:
    void OnTriggerEnter(Collider& body) override;
    void OnTriggerExit(Collider& body) override;
};

} // namespace Quillmont
