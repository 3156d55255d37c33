/*
 * Runs the side quest banner from its pop-in to its exit. Show resets what an earlier exit left
 * behind and binds the quest; a tap reaches OpenQuest, which points the camera rig at the quest's
 * place and asks QuestManager to close it again. Hide plays the closing state for a second, then
 * either deactivates the banner or lets DoneQuestVfx play the tick first. `isOpen` and `_hiding`
 * together decide whether a tap counts.
 */
#include "game/quests/SideQuest.h"

#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "game/localization/LocalizationComponents.h"
#include "game/quests/QuestManager.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/analytics/FirebaseManager.h"

namespace Quillmont {
namespace {

constexpr float kHideSeconds = 1;
constexpr float kTickFillSeconds = 0.4f;
constexpr float kTickPunchSeconds = 0.7f;
constexpr float kIconShrinkSeconds = 0.3f;
constexpr float kTickFlySeconds = 0.2f;
constexpr float kTickShrinkSeconds = 0.5f;
constexpr float kPopSeconds = 0.25f;
constexpr std::string_view kStateParameter = "ShowBtnState";
constexpr std::string_view kClickEvent = "ClickOn_SideQuest_Btn";

} // namespace

void SideQuest::OnCreated() {
    // Read before any flight has moved the tick, so that Show can put it back.
    if (doneObj) doneHome = doneObj->Rect().AnchoredPosition();
}

void SideQuest::OnEnabled() {
    if (anim) anim->SetEnabled(true);
    isOpen = false;
    if (_cameraBlender) _cameraBlender->Self().Hide();
    punch = {1.01f, 1.01f, 1.2f};
    scale = {0.35f, 0.35f, 0.1f};
}

void SideQuest::OnDisabled() {
    SetAnim(kHidden);
    if (anim) anim->SetEnabled(false);
}

void SideQuest::Show(std::shared_ptr<QuestDeffination> quest) {
    // An exit may still be under way, and its routine would end by hiding the banner that now
    // shows the new quest.
    StopAllRoutines();
    Tween::KillAll(Self());
    _hiding = false;
    if (doneObj) {
        // The tick and the icon are tweened as objects of their own, so ending the banner's tweens
        // does not stop theirs.
        Tween::KillAll(doneObj->Self());
        doneObj->Rect().SetAnchoredPosition(doneHome);
        doneObj->Self().SetLocalScale(Vec3(1));
        doneObj->SetFill(0);
    }
    if (icon) {
        Tween::KillAll(icon->Self());
        icon->Self().SetLocalScale(Vec3(1));
    }
    // Must not be null: the icon and the text are read from it below.
    _quest = std::move(quest);
    if (descBack) descBack->color = defaultColor;
    Self().Show();
    isOpen = false;
    if (icon) icon->sprite = _quest->sidQuestIcon;
    if (desc) desc->ChangeID(_quest->GetQuestDescription());
    Self().SetLocalScale(Vec3(0));
    Tween::Scale(Self(), 1, kPopSeconds).Ease(Ease::OutBack);
}

bool SideQuest::IsShow(const QuestDeffination& quest) const {
    // Compared by address, so another quest object with the same ID does not count.
    return Self().IsActive() && !_hiding && _quest.get() == &quest;
}

void SideQuest::OpenQuest() {
    // CloseQuest clears `isOpen` even during an exit, so `_hiding` is needed to keep refusing
    // taps.
    if (isOpen || _hiding) return;
    AnalyticsController::SendEvent(kClickEvent);
    FirebaseManager::LogEvent(kClickEvent);
    SetAnim(kOpened);
    ShowPoint();
    isOpen = true;
    if (const Ref<QuestManager>& quests = QuestManager::Instance()) quests->SideQuestClose();
}

void SideQuest::ShowPoint() {
    const Ref<Object> point = GetQuestPoint();
    if (!point || !_cameraBlender) return;
    _cameraBlender->follow = point;
    _cameraBlender->lookAt = point;
    _cameraBlender->Self().Show();
}

Ref<Object> SideQuest::GetQuestPoint() const {
    const Ref<QuestManager>& quests = QuestManager::Instance();
    if (!quests || !_quest) return nullptr;
    for (const QuestCameraPoint& point : quests->pointList) {
        if (point.Id == _quest->ID) return point.Point;
    }
    return nullptr;
}

void SideQuest::CloseQuest() {
    SetAnim(kClosing);
    isOpen = false;
    if (_cameraBlender) _cameraBlender->Self().Hide();
}

void SideQuest::Hide(bool isDone) {
    isOpen = true;
    _hiding = true;
    if (isDone && descBack) descBack->color = doneColor;
    SetAnim(kClosing);
    if (_cameraBlender) _cameraBlender->Self().Hide();
    // A finished quest keeps its size here, since the tick still has to play on the banner.
    if (!isDone) Tween::Scale(Self(), 0, kHideSeconds).Ease(Ease::InBack);
    After(kHideSeconds, [this, isDone] {
        if (isDone) {
            ShowDoneQuestVfx();
        } else {
            Self().Hide();
        }
    });
}

void SideQuest::ShowDoneQuestVfx() {
    if (anim) anim->SetEnabled(false);
    StartRoutine(DoneQuestVfx());
}

// With tick, icon and target all present the steps take 0.4 + 0.7 + 0.3 + 0.2 + 0.5 = 2.1 s, so
// the banner goes about 3.1 s after Hide(true). Without a tick it goes as soon as the routine
// runs.
Routine SideQuest::DoneQuestVfx() {
    if (doneObj) {
        Object& tick = doneObj->Self();
        UiTween::Fill(*doneObj, 1, kTickFillSeconds);
        co_await Seconds(kTickFillSeconds);
        Tween::PunchScale(tick, punch, kTickPunchSeconds, 5, 1);
        co_await Seconds(kTickPunchSeconds);
        if (icon) {
            Tween::Scale(icon->Self(), 0, kIconShrinkSeconds);
            co_await Seconds(kIconShrinkSeconds);
        }
        if (doneTarget) {
            Tween::Move(tick, doneTarget->Position(), kTickFlySeconds);
            co_await Seconds(kTickFlySeconds);
        }
        Tween::Scale(tick, scale, kTickShrinkSeconds);
        co_await Seconds(kTickShrinkSeconds);
    }
    Self().Hide();
}

void SideQuest::SetAnim(int state) {
    if (anim) anim->SetInteger(kStateParameter, state);
    if (state == kOpened) Tween::PunchScale(Self(), Vec3(0.08f), kPopSeconds, 4, 1);
}

} // namespace Quillmont
