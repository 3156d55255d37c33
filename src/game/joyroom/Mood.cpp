/*
 * Keeps the staff's mood as the fill of a gauge and passes its effects to the desks. The fill
 * drains over time; when it gets low, MoodStatus sends one NegativeMoodEvent, on which each
 * EmployeeMood stops its table and shows its workers tired. GoJoyroomEvent refills the gauge and
 * puts the desks back to work, and BackToWorkEvent starts a new drain. Drain and refill share one
 * tween handle, so the old tween is killed before another starts.
 */
#include "game/joyroom/Mood.h"

#include "engine/motion/Animator.h"
#include "engine/platform/Store.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "game/joyroom/JoyRoom.h"
#include "game/joyroom/JoyRoomTutorial.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/messages/StaffMessages.h"
#include "game/sound/AudioManager.h"
#include "game/stations/PaperToMoneyTable.h"
#include "game/stations/Worker.h"
#include "packages/windows/WindowController.h"

namespace Quillmont {
namespace {

constexpr const char* kShownKey = "MoodUI";
constexpr const char* kFirstSleepKey = "FirstSleepMode";
constexpr float kLow = 0.05f;     ///< The workers stop at this fill or below.
// A linear drain from 0.08 to 0 over 600 s passes 0.05 after 225 s; from a full gauge of 1 it
// would take 570 s.
constexpr float kOpening = 0.08f; ///< The first drain starts here, so that the mood soon runs low.
constexpr float kPulseSeconds = 0.75f;
constexpr float kPulseGap = 2;

bool Shown() {
    return Store::GetInt(kShownKey) == 1;
}

} // namespace

void MoodStatus::OnEnabled() {
    WhileEnabled(GoJoyroomEvent::OnExecute(), &MoodStatus::FillStatus);
    WhileEnabled(UnlockJoyRoomPartOneEvent::OnExecute(), &MoodStatus::ShowMoodIcon);
    WhileEnabled(BackToWorkEvent::OnExecute(), &MoodStatus::LockMinigame);
}

void MoodStatus::OnFirstFrame() {
    _shown = Shown();
    // Only the fact that the gauge was unlocked is stored, not its fill, so a later session begins
    // a fresh drain from `initValue`.
    if (!_shown) return;
    moodUi->Show();
    if (powerUpSign) powerUpSign->Hide();
    DecreaseStatus();
}

float MoodStatus::Fill() const {
    return filler->Fill();
}

void MoodStatus::SetFill(float fill) {
    filler->SetFill(fill);
}

void MoodStatus::StopDrain() {
    _drain.Kill();
}

void MoodStatus::DecreaseStatus() {
    const Ref<MoodController> mood = Simulation::GetModel<Office1Model>().moodController;
    xpMood = float(mood ? mood->initTimeValue : 600);
    SetFill(initValue);
    StopDrain();
    _drain =
        Tween::To(
            *this, TweenProperty::None, [this] { return Fill(); }, [this](float fill) { SetFill(fill); }, 0.0f, xpMood)
            .Ease(Ease::Linear);
}

void MoodStatus::ShowMoodIcon() {
    Store::SetInt(kShownKey, 1);
    _shown = true;
    StopDrain();
    DecreaseStatus();
    // Has to follow DecreaseStatus, which puts the fill at `initValue` and would overwrite this.
    SetFill(kOpening);
    moodUi->Show();
}

void MoodStatus::FillStatus() {
    StopDrain();
    const Ref<JoyRoomManager> joyRoom = Simulation::GetModel<Office1Model>().joyRoomManager;
    // The refill lasts as long as the visit; without a manager it is given 0 seconds.
    SetFillerFull(float(joyRoom ? joyRoom->JoyTime : 0));
}

void MoodStatus::SetFillerFull(float seconds) {
    for (const Ref<Object>& shown : notification) {
        if (shown) shown->Hide();
    }
    if (powerUpSign) powerUpSign->Show();
    _drain =
        Tween::To(
            *this, TweenProperty::None, [this] { return Fill(); }, [this](float fill) { SetFill(fill); }, 1.0f, seconds)
            .Ease(Ease::Linear)
            .OnComplete(*this, [this] {
                // Cleared at the end of the refill, not at its start: the fill is still at or
                // below the low mark then, and the next frame would send NegativeMoodEvent again.
                _IsNegativeMood = false;
                if (powerUpSign) powerUpSign->Hide();
            });
}

void MoodStatus::LockMinigame() {
    DecreaseStatus();
}

void MoodStatus::OnUpdate() {
    // Before the gauge is unlocked the fill is not looked at, so it cannot tire the staff.
    if (_shown) SetFillerColor();
}

void MoodStatus::SetFillerColor() {
    const float fill = Fill();
    // The flag turns a condition that holds for many frames into a single message.
    if (fill <= kLow && !_IsNegativeMood) {
        Simulation::Schedule<NegativeMoodEvent>();
        _IsNegativeMood = true;
        for (const Ref<Object>& shown : notification) {
            if (shown) shown->Show();
        }
    }
    // Quarters of `initValue`, not of a whole gauge: with 0.8 the steps change at 0.2, 0.4 and
    // 0.6, so a fill of 0.5 gives step 2. Both `fillerColors` and `facesIcon` need four entries.
    const int step = fill <= 0.25f * initValue ? 0 : fill <= 0.5f * initValue ? 1 : fill <= 0.75f * initValue ? 2 : 3;
    filler->shape.face = fillerColors[size_t(step)];
    if (icon) icon->sprite = facesIcon[size_t(step)];
}

void MoodStatus::ShowBossOnBoardPop() {
    const Office1Model& office = Simulation::GetModel<Office1Model>();
    if (const Ref<JoyRoomManager> joyRoom = office.joyRoomManager) {
        if (joyRoom->tutorialFlash) joyRoom->tutorialFlash->Show();
        if (joyRoom->tutorialCameraBlender) joyRoom->tutorialCameraBlender->Show();
    }
    // The camera looks at the way for a while, as the tutorial's own glances do, and then follows the manager again.
    if (const Ref<JoyRoomTutorial> tutorial = office.joyroomTutorial) {
        tutorial->EndFramingAfter(JoyRoomTutorial::kFramingSeconds);
    }
    // In an office without the boss's window, the pointer alone shows the way.
    if (!Templates::Has(NameOf(WindowType::BossOnboardPopUp))) return;
    WindowController::ShowDialogAsync(WindowType::BossOnboardPopUp, WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING);
}

void EmployeeMood::OnEnabled() {
    WhileEnabled(NegativeMoodEvent::OnExecute(), &EmployeeMood::StopWorking);
    WhileEnabled(GoJoyroomEvent::OnExecute(), &EmployeeMood::StartWorking);
}

void EmployeeMood::ShowTired(bool tired) {
    table->moodStopped = tired;
    for (const Ref<Worker>& one : worker) {
        if (!one) continue;
        one->_animator->SetBool("Mood", tired);
        one->_idleParticle->SetActive(tired);
    }
}

void EmployeeMood::StopWorking() {
    ShowTired(true);
    // Several desks may hear the same event; the first one stores the key, so the others do not
    // announce the first tiredness again.
    if (Store::GetInt(kFirstSleepKey) == 0) {
        Simulation::Schedule<FirstSleepModeEvent>();
        Store::SetInt(kFirstSleepKey, 1);
    }
}

void EmployeeMood::StartWorking() {
    // Clears `moodStopped` first, so converting does not start on a table still marked as stopped.
    ShowTired(false);
    // The breakage keeps its own say: a broken desk stays stopped.
    if (table->canWork) table->OnStartConverting();
}

void ImproveMoodAnim::OnEnabled() {
    StartRoutine(Pulse());
}

Routine ImproveMoodAnim::Pulse() {
    while (true) {
        Tween::PunchScale(Self(), Vec3(0.05f), kPulseSeconds, 4, 1);
        // One punch starts 2.75 s after the last, well after its 0.75 s are over, so the punches
        // do not add up.
        co_await Seconds(kPulseSeconds + kPulseGap);
    }
}

void MoodNotif::NotifyAnim() {
    AudioManager::Vibrate();
}

} // namespace Quillmont
