// The elevator of an office, which takes the player to the next office once its way has been bought.
#pragma once

#include <string>

#include "game/kernel/CountDown.h"
#include "game/stacks/Zone.h"

namespace Engine {
class Animator;
class Image;
class Text;
} // namespace Engine

namespace Quillmont {

class ElevatorZoneObject;
struct OfficeInformation;

/// A panel of the elevator: a lock or an "enter" sign, and a bar that fills while the player waits.
class ElavatorCanvasView final : public Component {
public:
    /// Shows the lock while locked, and the enter sign once unlocked.
    void SetUnlockView(bool unlocked);
    void UpdateProgressView(float value, float maximum);
    void UpdateText(const std::string& value);

    Ref<Image> fillerImage;
    Ref<Text> text;
    Ref<Object> _lock;
    Ref<Object> _enterTextObject;
};

/// Offers the zone that sells the way to the next office once that office is open, and, once the way is bought, opens
/// its doors for the player and takes him there after he has stood inside for `timeToActive`.
class Elevator final : public Zone {
public:
    /// Whether the zone that sells the way may be offered: there is no next office, or it is open.
    static bool ElevatorUnlocked();
    /// The next office, or else the one before the running office; absent in a list of one.
    static Ref<OfficeInformation> GetNextOfficeScene();

    /// Shows the panel and lets the player in, or neither.
    void CommingSoonState(bool shown);
    void OpenElavatorDoors();
    void CloseElavatorDoors();
    /// `remaining` seconds of the wait.
    void UpdateProgress(float remaining);
    void EnterElevator();

    float timeToActive = 2; ///< Seconds.
    Ref<Animator> _animator;
    std::string animatorOpenTrigger = "Open";
    std::string animatorCloseTrigger = "Close";
    Ref<ElavatorCanvasView> view; ///< Where the confetti bursts; hidden.
    Ref<ElevatorZoneObject> _nextOfficeUnlockZone;
    Ref<ElavatorCanvasView> commingSoon;
    Ref<Object> closedLook; ///< The rope and padlock in front of the doors while they cannot be used.
    bool canUseElavator = false;
    bool isUnlock = false;

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& body) override;
    void OnTriggerExit(Collider& body) override;
    void onUnlockElevator();
    void OpenOffice() { CommingSoonState(true); }

    CountDown counter;
    bool _doorsOpen = false;
};

/// Unlocks the elevator, with its confetti, a moment after the first office beyond the first has opened.
class ElevatorOnBoarding final : public Component {
public:
    static constexpr float kDelaySeconds = 1.6f;

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void ShowElevatorTutorial();
};

} // namespace Quillmont
