/*
 * Leads the player to the joy room and works its camera and door. A message about the first
 * tiredness shows a pointer, which a camera frames for a few seconds; another message starts a
 * walk over the HUD's buttons. `counter` carries that walk: the tap on the copied button goes to
 * InitNextStep, later taps go to NextStep, and the last one lifts the blocker and shows the room
 * for a moment. The camera changer and the door answer trigger contacts and remember who is
 * inside, so that repeated contacts change nothing.
 */
#include "game/joyroom/JoyRoomTutorial.h"

#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/boss/BossPopups.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/StaffMessages.h"
#include "game/player/PlayerMovementController.h"
#include "game/sound/AudioManager.h"
#include "game/tutorial/Tutorial.h"

namespace Quillmont {
namespace {

constexpr float kHandDelay = 0.5f;
constexpr float kPopupDelay = 1;
constexpr float kRoomLookSeconds = 3;
/// The walk-through ends with the tap on this target.
constexpr int kLastTarget = 3;

// Written to the animator's integer "Open", so these numbers must agree with its transitions.
enum DoorState { kDoorOpen = 1, kDoorShut = 2 };

} // namespace

void JoyRoomTutorial::OnEnabled() {
    WhileEnabled(FirstSleepModeEvent::OnExecute(), &JoyRoomTutorial::FirstSleepMode);
    WhileEnabled(JoyRoomPresentEvent::OnExecute(), &JoyRoomTutorial::StartTutorial);
}

void JoyRoomTutorial::ShowPointer(bool shown) {
    tutorialFlashPoint->Self().SetActive(shown);
    tutorialFlashPoint->_cameraBlender->Self().SetActive(shown);
}

void JoyRoomTutorial::EndFramingAfter(float seconds) {
    After(seconds, [this] { tutorialFlashPoint->_cameraBlender->Self().Hide(); });
}

// The pointer stays until the first visit to the room takes it away.
void JoyRoomTutorial::FirstSleepMode() {
    tutorialFlashPoint->Self().Show();
    EndFramingAfter(kFramingSeconds);
}

Button* JoyRoomTutorial::Target(int index) const {
    if (index < 0 || size_t(index) >= targetBtn.size()) return nullptr;
    return targetBtn[size_t(index)].Get();
}

// The hand keeps its own offset from whichever button it is on.
void JoyRoomTutorial::PointAt(const Button& target) {
    hand->SetParent(target.Self(), Keep::LocalPose);
}

void JoyRoomTutorial::StartTutorial() {
    // Stays set for the whole walk; NextStep clears it on the last tap.
    CurrentOffice()._DontShowInterstatial = true;
    CurrentOffice().player->PlayerCantControll();
    blocker->Show();
    if (const Button* target = Target(counter)) {
        PointAt(*target);
        Button& copy = copyButton(*parentCustomBtn, *target);
        copy.onClick.Add(*this, &JoyRoomTutorial::InitNextStep);
        customBtnCopy = copy;
    }
    hand->Show();
}

void JoyRoomTutorial::InitNextStep() {
    if (customBtnCopy) customBtnCopy->Self().Hide();
    ++counter;
    hand->Hide();
    if (const Ref<Canvas> canvas = Self().Find<Canvas>()) canvas->sortingOrder = 1;
    After(kHandDelay, [this] {
        // Looked up when the delay ends, not when it starts, so the hand goes to whichever target
        // is current by then.
        if (const Button* target = Target(counter)) {
            PointAt(*target);
            hand->Show();
        }
    });
}

void JoyRoomTutorial::NextStep() {
    if (const Button* target = Target(counter)) {
        if (const Ref<Canvas> canvas = target->Self().Find<Canvas>()) canvas->overrideSorting = false;
    }
    // In a walk begun at 0 the tap on the copy has made the counter 1, so taps here see 1, 2 and
    // 3: the first two move the hand to targets 2 and 3, and the third falls through to the
    // ending.
    const int tapped = counter++;
    if (tapped < kLastTarget) {
        if (const Button* next = Target(counter)) PointAt(*next);
        return;
    }
    CurrentOffice()._DontShowInterstatial = false;
    blocker->Hide();
    hand->Hide();
    StartRoutine(Delay());
}

Routine JoyRoomTutorial::Delay() {
    joyCam->Show();
    co_await Seconds(kRoomLookSeconds);
    joyCam->Hide();
}

void JoyRoomTutorial::GoPlayerToJoyroomTut() {
    tutorialFlashPoint->Self().Show();
    // Opens at 1 s, while the camera still frames the pointer until 4 s.
    After(kPopupDelay, [this] { ShowPopup(); });
    EndFramingAfter(kFramingSeconds);
}

void JoyRoomTutorial::ShowPopup() {
    WindowHelper::ShowBossOnboardPopUp(WindowShowType::REPLACE_CURRENT);
}

void JoyRoomCameraChanger::OnTriggerEnter(Collider& other) {
    if (other.Self().tag != "Player" || _IsEnter) return;
    _IsEnter = true;
    cameraJoyroom->Show();
}

void JoyRoomCameraChanger::OnTriggerExit(Collider& other) {
    if (other.Self().tag != "Player" || !_IsEnter) return;
    _IsEnter = false;
    cameraJoyroom->Hide();
}

void SlidingDoor::OnTriggerStay(Collider& other) {
    // Stay rather than enter: when the opener leaves while another body is still in the way, Close
    // clears `firstPerson` and that body's next contact opens the door again.
    if (firstPerson) return;
    firstPerson = other.Self();
    Open();
}

void SlidingDoor::OnTriggerExit(Collider& other) {
    // Other bodies may leave without shutting the door on its opener. If the opener no longer
    // exists, whoever leaves closes it.
    if (!firstPerson || firstPerson.Get() == &other.Self()) Close();
}

void SlidingDoor::Open() {
    anim->SetInteger("Open", kDoorOpen);
    AudioManager::PlaySoundEffect(AudioType::OpenDoor);
}

void SlidingDoor::Close() {
    anim->SetInteger("Open", kDoorShut);
    AudioManager::PlaySoundEffect(AudioType::CloseDoor);
    firstPerson = nullptr;
}

} // namespace Quillmont
