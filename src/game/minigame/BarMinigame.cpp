/*
 * Runs the bar's shooting game, from stepping into the zone to handing control back. Entering an
 * open zone starts a game, which then moves in timed turns: a bullet is loaded, a tap fires it
 * along the swinging aim, and after a fixed flight time the next turn begins. Glasses report their
 * breaking to the manager on their own, so the end is checked both after a shot and after a break.
 * The timers, tweens and counters belong to one game and are cleared together when it is put away,
 * which also happens when work resumes.
 */
#include "game/minigame/BarMinigame.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/joyroom/JoyRoom.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/Revenue.h"
#include "game/kernel/messages/StaffMessages.h"
#include "game/minigame/MinigameBar.h"
#include "game/missions/MissionHandlerOffice1.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovementController.h"
#include "game/sound/AudioManager.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/windows/WindowController.h"

namespace Quillmont {
namespace {

constexpr float kSettleSeconds = 1; ///< A glass is held still this long after it is put back.
constexpr float kLoadSeconds = 1;   ///< From one turn's start until its bullet waits.
constexpr float kFlightSeconds = 2; ///< From a shot until the next turn begins.
constexpr float kPullBackSeconds = 0.15f;
constexpr float kPullBack = 0.5f;
constexpr float kPlayerOffsetX = 0.12f; ///< Of the player from the spot's middle.
constexpr float kSmallGiftShare = 0.01f;
constexpr float kBigGiftShare = 0.02f;

constexpr AudioType kSmashes[] = {AudioType::GlassSmash1, AudioType::GlassSmash2, AudioType::GlassSmash3};

/// A press on one of the HUD's buttons is meant for the button, not for a shot.
bool PressesAButton() {
    // Only a Button blocks the shot; a press on any other control, or on none, still fires.
    const Ref<Control> control = UiSystem::ControlAt(Input::PointerPosition());
    return control && dynamic_cast<const Button*>(control.Get());
}

} // namespace

void BarGlass::OnCreated() {
    rb = Self().Get<RigidBody>();
    startPos = Self().Position();
}

void BarGlass::Reset() {
    // A release still pending from an earlier reset is dropped. With resets at 0 and 0.6 seconds
    // the glass is let go at 1.6, not at 1.0.
    _release.Stop();
    Self().Show();
    // Held kinematic, the glass stays exactly at its starting pose until Release hands it back to
    // physics.
    rb->SetKinematic(true);
    rb->velocity = rb->angularVelocity = kZero;
    Self().SetPose(startPos, kNoRotation);
    _release = After(kSettleSeconds, [this] { Release(); });
}

void BarGlass::Release() {
    rb->SetKinematic(false);
}

void BarGlass::Break() {
    // Otherwise a release from a recent reset would wake the body of a glass that is already
    // hidden.
    _release.Stop();
    rb->velocity = rb->angularVelocity = kZero;
    rb->SetKinematic(true);
    AudioManager::PlaySoundEffect(kSmashes[Random::Range(0, int(std::size(kSmashes)))]);
    const Vec3 point = Self().Position();
    Self().Hide();
    if (_manager) _manager->Break(point);
}

void BarGlass::OnCollisionEnter(Collider& other) {
    // Glass counts as broken on touching the floor, not on being hit. The second test keeps
    // further contacts from counting the same glass again.
    if (other.Self().tag == kFloorTag && !Broken()) Break();
}

void Bullet::Reset() {
    rb->SetKinematic(true);
    // With its collider off, a waiting bullet can't touch anything before it is shot.
    collid->SetEnabled(false);
    Self().Hide();
}

void Bullet::StartMinigame(const Vec3& point) {
    Self().Show();
    Self().SetPose(point, kNoRotation);
}

void Bullet::Shoot(const Vec3& direction) {
    _direction = direction;
    // Physics must take the body back first, as a force doesn't move a kinematic one.
    rb->SetKinematic(false);
    collid->SetEnabled(true);
    // The direction is not normalized, so an aim farther from the starting point also gives a
    // stronger push.
    rb->AddForce(speed * _direction);
}

void Bullet::OnCollisionEnter(Collider& other) {
    // Only hides the bullet. The turn ends by ShotEnd's clock, whether the shot hit or missed.
    if (other.Self().tag == BarGlass::kTag) Self().Hide();
}

void BarMinigameZone::SetZoneState(bool canUse) {
    _canUse = canUse;
    for (const Ref<Object>& shown : activeObjects) {
        if (shown) shown->SetActive(canUse);
    }
    if (deactiveObject) deactiveObject->SetActive(!canUse);
}

void BarMinigameZone::OnTriggerEnter(Collider& other) {
    if (_canUse && other.Self().FindInParents<Player>() && minigameManager) minigameManager->StartGame();
}

void BarMinigameManager::OnCreated() {
    // Remembered before any sweep moves the aim; each game swings around this spot.
    _aimStart = aim->LocalPosition();
    glassCount = int(bottleParent->Children().size());
    minigameBar->Init(gift1, gift2, *this);
    CalcuteRewards();
}

void BarMinigameManager::OnEnabled() {
    WhileEnabled(GoJoyroomEvent::OnExecute(), [this] { UseMinigame(); });
    WhileEnabled(BackToWorkEvent::OnExecute(), [this] { LockMinigame(); });
    canTap = false;
    aim->Hide();
    tapToPlay->Hide();
    _bullet->Init(*this);
    _bullet->Reset();
    // Glasses learn their manager here, a moment after enabling. Until then a breaking glass has
    // nobody to report to.
    After(kSettleSeconds, [this] {
        for (const Ref<BarGlass>& glass : Glasses()) glass->Init(*this);
        ResetGlasses();
    });
}

bool BarMinigameManager::BarStands() {
    const Ref<JoyRoomManager> room = Simulation::GetModel<Office1Model>().joyRoomManager;
    // The bar's plot holds a covered crate until the bar is placed on it.
    return room && !room->currentJoyPackList.empty() && room->currentJoyPackList.front().isUnlock;
}

void BarMinigameManager::OnUpdate() {
    // ResetGlasses skips bottles that are inactive in the scene, so they are put back once more
    // when the stage appears.
    if (!stage->IsActive() && BarStands()) {
        stage->Show();
        ResetGlasses();
    }
    if (!canTap || showEndPopup || !Input::PointerPressed() || WindowController::IsDialogShowing()) return;
    if (PressesAButton()) return;
    // Closed before the shot, so that further taps do nothing until the next turn has loaded its
    // bullet.
    canTap = false;
    Shoot();
}

std::vector<Ref<BarGlass>> BarMinigameManager::Glasses() const {
    std::vector<Ref<BarGlass>> glasses;
    for (Object* child : bottleParent->Children()) glasses.push_back(child->Get<BarGlass>());
    return glasses;
}

void BarMinigameManager::ResetGlasses() {
    if (!bottleParent->IsActiveInHierarchy()) return;
    for (const Ref<BarGlass>& glass : Glasses()) glass->Reset();
}

void BarMinigameManager::CalcuteRewards() {
    const float revenue = float(Revenue::GetTotalRevenue());
    // Fractions are cut off: a revenue of 12345 gives gifts of 123 and 246, and one below 50 gives
    // 0 for both.
    gift1 = int(revenue * kSmallGiftShare);
    gift2 = int(revenue * kBigGiftShare);
    minigameBar->SetGifts(gift1, gift2);
}

void BarMinigameManager::SetStacksShown(bool shown) {
    // No player is known before the first game, yet EndUseMinigame may already call this when the
    // minigame is locked.
    if (!_player) return;
    _player->_paperHolder->Self().SetActive(shown);
    _player->_boxHolder->Self().SetActive(shown);
}

void BarMinigameManager::StartGame() {
    // The player stands inside the spot all game long: only a game that has been put back starts anew.
    if (_playing) return;
    _playing = true;
    // Gifts are taken from the revenue at the start and stay fixed for this game.
    CalcuteRewards();
    AnalyticsController::SendEvent("StartMinigame_BottleGame");
    showEndPopup = false;
    bulletCounter = 0;
    cam->Show();
    aim->Show();
    // The aim begins at the left end, so the endless yoyo sweeps the full width from -aimReach to
    // +aimReach around its starting spot.
    aim->SetLocalPosition(_aimStart - kRight * aimReach);
    _aimSweep = Tween::LocalMoveAxis(*aim, TweenProperty::X, _aimStart.x + aimReach, aimSeconds)
                    .Ease(Ease::InOutSine)
                    .Loops(Tween::kForever, LoopMode::Yoyo);
    tapToPlay->Show();

    PlayerMovementController& mover = *CurrentOffice().player;
    _player = mover.Self().Get<Player>();
    const Vec3 spot = zone->Self().Position();
    // Keeps the player's own height, and the look below uses it too, so the figure turns without
    // tilting.
    const Vec3 standing{spot.x + kPlayerOffsetX, mover.Self().Position().y, spot.z};
    mover.Self().SetPosition(standing);
    const Vec3 facing = lookAtPos->Position();
    mover.Self().LookAt({facing.x, standing.y, facing.z});
    SetStacksShown(false);
    mover.PlayerCantControll();

    startShootPoint = standing + shootOffset;
    // Relies on the bullet counter and the end flag having been cleared above, or no turn would
    // start.
    StartNextTurn();
    Simulation::Schedule<MinigameBarEvent>().start = true;
    PlayerprefManager::SetBarMinigameCount(1);
    minigameBar->StartMinigame();
}

void BarMinigameManager::StartNextTurn() {
    if (bulletCounter < bulletCount && !showEndPopup) _turn = StartRoutine(Turn());
}

Routine BarMinigameManager::Turn() {
    _bullet->Reset();
    co_await Seconds(kLoadSeconds);
    minigameBar->ShowReadyBullet(bulletCounter);
    _bullet->StartMinigame(startShootPoint);
    // Only a bullet that waits in sight can be fired.
    canTap = true;
}

void BarMinigameManager::Shoot() {
    tapToPlay->Hide();
    // Fixed at the moment of the tap: the aim swings on during the pull-back, but the shot goes
    // where the player saw it.
    const Vec3 direction = aim->Position() - startShootPoint;
    Object& bullet = _bullet->Self();
    _pullBack = Tween::MoveAxis(bullet, TweenProperty::Z, bullet.Position().z - kPullBack, kPullBackSeconds)
                    .OnComplete(*this, [this, direction] {
                        _bullet->Shoot(direction);
                        _shotEnd = StartRoutine(ShotEnd());
                    });
}

Routine BarMinigameManager::ShotEnd() {
    co_await Seconds(kFlightSeconds);
    // The bar is given the index of the bullet just used, so this comes before the count goes up.
    minigameBar->ShowUseBullet(bulletCounter);
    ++bulletCounter;
    // Comes before the next turn is asked for, because a game that ends here sets the flag that
    // stops it.
    CheckEndGame();
    StartNextTurn();
}

void BarMinigameManager::Break(const Vec3& point) {
    ++brokenGlassCounter;
    Log::Info(fmt::format("=========>{}", brokenGlassCounter));
    // The lower bound of 1 avoids a division by zero when there are no bottles.
    minigameBar->UpdateProgress(float(brokenGlassCounter) / float(std::max(glassCount, 1)));
    Ref<ParticleSystem> effect;
    // Reuses an effect that has finished playing and makes a new one only when all are busy, so
    // the list grows no longer than the most breaks seen at once.
    for (const Ref<ParticleSystem>& made : particleList) {
        if (made && !made->IsPlaying()) {
            effect = made;
            break;
        }
    }
    if (!effect) {
        effect = Instantiate(breakparticle, Self()).Get<ParticleSystem>();
        particleList.push_back(effect);
    }
    effect->Self().SetPosition(point);
    effect->Play();
    CheckEndGame();
}

void BarMinigameManager::CheckEndGame() {
    // A glass may break while a shot's flight is still timed: the end is reported once.
    if (showEndPopup) return;
    // Tested first, so breaking everything with the last bullet still earns the big gift. Say
    // there are 6 glasses and getGift1 is 4: 6 broken give gift2, 4 or 5 give gift1 once the
    // bullets are spent, and 3 give 0.
    if (brokenGlassCounter == glassCount) {
        showEndPopup = true;
        minigameBar->ShowRewardPopup(gift2);
    } else if (bulletCounter >= bulletCount) {
        showEndPopup = true;
        minigameBar->ShowRewardPopup(brokenGlassCounter >= getGift1 ? gift1 : 0);
    }
}

void BarMinigameManager::EndMinigame() {
    AnalyticsController::SendEvent("EndMinigame_BottleGame");
    if (const auto missions = MissionHandlerOffice1::Instance()) missions->DoneMinigameMission();
    EndUseMinigame();
}

// Also called by LockMinigame when no game is on, so each step has to bear being run without one.
void BarMinigameManager::EndUseMinigame() {
    canTap = false;
    // A turn or a shot still timed would otherwise place or count a bullet in the game after this one.
    _turn.Stop();
    _shotEnd.Stop();
    _pullBack.Kill();
    // The sweep loops forever and would go on moving the hidden aim.
    _aimSweep.Kill();
    aim->Hide();
    // A game put away before its first shot would leave its hint over the office.
    tapToPlay->Hide();
    _bullet->Reset();
    SetStacksShown(true);
    ResetGlasses();
    // StartGame clears only the bullet counter, so the broken glasses have to be cleared here.
    brokenGlassCounter = bulletCounter = 0;
    minigameBar->Reset();
    cam->Hide();
    if (const auto player = CurrentOffice().player) player->canControllByUser = true;
    // From here on, entering the zone can start a game again.
    _playing = false;
    Simulation::Schedule<MinigameBarEvent>().start = false;
}

void BarMinigameManager::UseMinigame() {
    zone->SetZoneState(true);
}

void BarMinigameManager::LockMinigame() {
    const auto missions = MissionHandlerOffice1::Instance();
    // The zone closes only if the mission handler agrees, but a running game is put away in either
    // case.
    if (missions && missions->DoDoneMinigameMission()) zone->SetZoneState(false);
    EndUseMinigame();
}

} // namespace Quillmont
