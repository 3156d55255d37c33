/*
 * Runs a thief through the store as a state machine, from his arrival to his theft, flight or
 * capture. ThiefManager watches the play time and has ThiefSpawner place him; ThiefBrain then
 * ticks the current state and swaps states through ChangeState. The states steer him by what
 * ThiefTargets has chosen, a shelf or a token pile, while ThiefFx and ThiefAnimationController
 * show it. Manager and guard find each other through Office2Model. The flag isCaught and a
 * cooldown of one frame decide which state changes pass.
 */
#include "game/bookstore/Thief.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/bookstore/BookShelf.h"
#include "game/day/DayController.h"
#include "game/kernel/Office2Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovementController.h"
#include "game/stacks/BookHolder.h"
#include "game/stacks/TokenHolder.h"

namespace Quillmont {
namespace {

constexpr int kCameraPriority = 300;
constexpr float kTokenRise = 0.45f;
constexpr float kProbeReach = 600;
constexpr float kWaitTargetReach = 100;
constexpr float kLookSpeed = 6.245f;
/// In front of a shelf, within reach of its middle.
constexpr float kShelfApproach = 1.05f;

Office2Model& Store() {
    return Simulation::GetModel<Office2Model>();
}

std::optional<Vec3> WalkableNear(const Vec3& point, float range) {
    return NavMesh::Current().Nearest(point, range);
}

} // namespace

std::string_view ThiefStateName(ThiefAiState state) {
    // Indexed by the enum's value, so the names must keep the order of ThiefAiState.
    static constexpr std::string_view kNames[] = {"Hidden", "Sneak", "Steal", "Run",
                                                  "Scared", "Fight", "Wait",  "HitBySumo"};
    return kNames[size_t(state)];
}

void ThiefFx::PlayPoof(const Vec3& position) {
    if (!spawnParticle) return;
    spawnParticle->Self().SetPosition(position);
    spawnParticle->Play();
}

void ThiefFx::ControlRenders(bool on) {
    if (thiefSkinRenderer) thiefSkinRenderer->SetActive(on);
}

void ThiefFx::ControlRedArrow(bool on) {
    if (thiefRedArrow) thiefRedArrow->SetActive(on);
}

void ThiefFx::ControlFightFx(const Vec3& position, bool on) {
    if (!fightParticle) return;
    fightParticle->Self().SetPosition(position);
    if (on) {
        fightParticle->Play();
    } else {
        fightParticle->Stop();
    }
}

void ThiefFx::Take(const Ref<CameraRig>& rig, bool on) {
    if (!rig) return;
    // A rig that is on gets priority 300; one that is off gets -300 and is deactivated as well.
    rig->priority = on ? kCameraPriority : -kCameraPriority;
    rig->Self().SetActive(on);
}

void ThiefLoot::OnCreated() {
    if (!tokenFactory || !tokenFactory->recipe) return;
    for (int i = 0; i < tokens; ++i) {
        TokenInstance& token = tokenFactory->Create(Self().Position());
        token.currency.Amount = worth;
        pile->Push(token);
    }
    // Set only after the tokens are on the pile; otherwise OnUpdate could take the still empty
    // pile for a collected one and destroy the object. Without a recipe it stays false.
    _laid = true;
}

void ThiefLoot::OnUpdate() {
    if (_laid && pile && pile->IsEmpty()) Self().Destroy();
}

void ThiefTargets::EmptyTargets() {
    chosenTokenHolder = nullptr;
    chosenBookshelf = nullptr;
    foundTokenHolders.clear();
    foundBookShelves.clear();
}

// Picks a random point around the centre, reaching further towards positive x: a centre at x 10
// gives 7 to 40. If nothing walkable is near, the raw point is used. Targets are chosen by their
// distance to this point, not to the thief, which varies his choice.
Vec3 ThiefTargets::ProbePoint() const {
    const Vec3 probe =
        thiefBrain->centerPoint->Position() + Vec3(Random::Range(-3.0f, 30.0f), 0, Random::Range(-12.0f, 12.0f));
    return WalkableNear(probe, kProbeReach).value_or(probe);
}

void ThiefTargets::FindTarget() {
    if (debug) Log::Info("<color=yellow>{001} thief find tried</color>");
    EmptyTargets();
    // A draw of 0.7 tries the shelves first, and if none holds a book the piles below get their
    // turn. A draw of 0.3 goes straight to the piles and does not fall back to the shelves. With
    // nothing found, the target is the idle point.
    if (Random::Value() > 0.5f) {
        FindBookshelf();
        thiefBrain->currentTarget =
            chosenBookshelf ? chosenBookshelf->Self().Position() : thiefBrain->idlePoint->Position();
    }
    if (!chosenBookshelf) {
        FindTokenHolder();
        thiefBrain->currentTarget =
            chosenTokenHolder ? chosenTokenHolder->Self().Position() : thiefBrain->idlePoint->Position();
    }
}

void ThiefTargets::FindBookshelf() {
    const Vec3 probe = ProbePoint();
    for (const Ref<BookShelf>& shelf : Store().shelfList)
        if (shelf && shelf->_bookHolder->HasBook() &&
            std::ranges::find(foundBookShelves, shelf) == foundBookShelves.end())
            foundBookShelves.push_back(shelf);
    float nearest = std::numeric_limits<float>::max();
    for (const Ref<BookShelf>& shelf : foundBookShelves) {
        const float distance = Distance(shelf->Self().Position(), probe);
        // A strict comparison, so of two shelves equally near the first in the list is kept.
        if (distance < nearest) {
            nearest = distance;
            chosenBookshelf = shelf;
        }
    }
}

void ThiefTargets::FindTokenHolder() {
    const Vec3 probe = ProbePoint();
    // Without a scene root there are no candidates, and chosenTokenHolder stays null.
    if (sceneRoot) {
        for (const Ref<TokenHolder>& pile : sceneRoot->FindAllInChildren<TokenHolder>()) {
            // What the player carries is his, not the store's; and what he dropped himself lies loose for the taking,
            // where a theft would cost the player what the pile is worth.
            if (!pile->HasToken() || pile->Self().FindInParents<Player>() || pile->Self().FindInParents<ThiefLoot>())
                continue;
            if (std::ranges::find(foundTokenHolders, pile) == foundTokenHolders.end())
                foundTokenHolders.push_back(pile);
        }
    }
    float nearest = std::numeric_limits<float>::max();
    for (const Ref<TokenHolder>& pile : foundTokenHolders) {
        const float distance = Distance(pile->Self().Position(), probe);
        if (distance < nearest) {
            nearest = distance;
            chosenTokenHolder = pile;
        }
    }
}

// Asks the chosen shelf or pile anew on each call, since it may have been emptied after it was
// picked. FindTarget leaves at most one of the two set.
bool ThiefTargets::CanSteal() const {
    if (chosenBookshelf) return chosenBookshelf->_bookHolder->HasBook();
    if (chosenTokenHolder) return chosenTokenHolder->HasToken();
    return false;
}

void ThiefTargets::OnUpdate() {
    if (!thiefBrain || !thiefBrain->MustCheckCollision()) return;
    overlappedColliders = Physics::OverlapSphere(Self().Position() + kUp * kCatchHeight, kCatchRadius);
    // Hits beyond kCatchBuffer are dropped before the search, so a player listed after them is not
    // noticed in this frame.
    if (overlappedColliders.size() > size_t(kCatchBuffer)) overlappedColliders.resize(size_t(kCatchBuffer));
    for (const Ref<Collider>& collider : overlappedColliders) {
        const Ref<PlayerMovementController> player =
            collider ? collider->Self().FindInParents<PlayerMovementController>() : nullptr;
        if (!player) continue;
        // The state is read right after this call, which relies on StartRoutine running the
        // routine at once up to its first wait.
        thiefBrain->ChangeState(ThiefAiState::Fight, true);
        // Only a fight that has started holds the player: a refused change leaves him free.
        if (thiefBrain->currentStateName != ThiefAiState::Fight) return;
        player->StopPlayer();
        Simulation::Schedule<DisablePlayerInput>();
        return;
    }
}

void ThiefBrain::Init() {
    if (initialized) return;
    _mAgent = Self().Get<NavAgent>();
    // Includes states on inactive objects, so they can be found later by ChangeState.
    allStates = Self().FindAllInChildren<ThiefState_Base>(Hidden::Include);
    initialized = true;
}

// Puts him in Hidden by assignment instead of ChangeState, so no Enter, poof or cooldown happens
// at the start.
void ThiefBrain::OnFirstFrame() {
    Init();
    for (const Ref<ThiefState_Base>& state : allStates)
        if (state->state == ThiefAiState::Hidden) currentState = state;
    currentStateName = ThiefAiState::Hidden;
    if (fx) fx->ControlRedArrow(false);
    ControlActivityWithDelay(false);
}

void ThiefBrain::OnUpdate() {
    if (debug) Log::Info(fmt::format("<color=yellow>{{}} tick : </color>{}", bool(currentState)));
    if (currentState) currentState->Tick();
}

void ThiefBrain::ChangeState(ThiefAiState state, bool forced) {
    // Has to come before Stop: halting a routine that waits in its last frame would leave
    // changeStateOnCooldown true for good.
    if (changeStateOnCooldown) return;
    changeStateCached.Stop();
    changeStateCached = StartRoutine(ChangeStateRoutine(state, forced));
}

Routine ThiefBrain::ChangeStateRoutine(ThiefAiState state, bool forced) {
    const bool fight = state == ThiefAiState::Fight || state == ThiefAiState::HitBySumo;
    // Fight and HitBySumo pass only when forced and while he is not caught yet. Other states pass
    // freely until he is caught, and after that only when forced: the unforced Run is then
    // refused, the forced Scared goes through.
    if (fight ? (!forced || isCaught) : (isCaught && !forced)) co_return;
    if (state == currentStateName) co_return;
    if (allStates.empty()) {
        Log::Info("allStates not found !  ");
        co_return;
    }
    // Looked up before anything changes, so a state that does not exist leaves the current one
    // running.
    const auto found = std::ranges::find_if(allStates, [state](const auto& each) { return each->state == state; });
    if (found == allStates.end()) {
        Log::Info(fmt::format("state not found : {}", ThiefStateName(state)));
        co_return;
    }
    const Ref<ThiefState_Base> next = *found;
    // The old state cleans up first, and the new one is recorded before its Enter runs. Speed and
    // animation follow Enter, so they override whatever Enter set for them.
    if (currentState) currentState->Exit();
    currentState = next;
    currentStateName = state;
    next->Enter();
    switch (state) {
        case ThiefAiState::Hidden:
            ControlActivityWithDelay(false);
            if (fx) fx->PlayPoof(Self().Position());
            break;
        case ThiefAiState::Sneak: SetSpeed(kSneakSpeed); break;
        case ThiefAiState::Run: SetSpeed(kRunSpeed); break;
        case ThiefAiState::Fight:
        case ThiefAiState::HitBySumo: SetSpeed(0); break;
        default: break;
    }
    if (thiefAnimationController) thiefAnimationController->PlayAnimationForState(state);
    // Refuses further changes until this routine resumes in the next frame. Callers that depend on
    // a change therefore check currentStateName or ask again.
    changeStateOnCooldown = true;
    co_await NextFrame();
    changeStateOnCooldown = false;
}

void ThiefBrain::SetSpeed(float speed) {
    if (_mAgent) _mAgent->speed = speed;
}

void ThiefBrain::ControlActivity(bool active) {
    ControlActivityWithDelay(active);
}

// Switches the agent at once but leaves the bag and the hiding place to the next frame.
void ThiefBrain::ControlActivityWithDelay(bool active) {
    if (_mAgent) _mAgent->SetEnabled(active);
    StartRoutine(ActivityLater(active));
}

Routine ThiefBrain::ActivityLater(bool active) {
    co_await NextFrame();
    if (active) {
        // A new visit starts with the bag hidden; Steal shows it again once something has been
        // taken.
        ControlStolenBag(false);
    } else if (!IsActive()) {
        Self().SetPosition(hidePosition);
    }
}

// Order matters: isCaught would block the unforced Sneak, and the agent must be enabled before
// Sneak's Enter sends it to a destination, because MoveToDestination ignores a disabled agent.
void ThiefBrain::SpawnAtPosition() {
    isCaught = false;
    ControlActivityWithDelay(true);
    ChangeState(ThiefAiState::Sneak, false);
}

void ThiefBrain::MoveToDestination(const Vec3& position) {
    if (_mAgent && _mAgent->IsEnabled()) _mAgent->SetDestination(position);
}

void ThiefBrain::Stay() {
    MoveToDestination(Self().Position());
}

bool ThiefBrain::ReachedPoint(const Vec3& point, float distance) const {
    const float between = Distance(Flat(Self().Position()), Flat(point));
    if (debug) Log::Info(fmt::format("thief distance check : {}", between));
    return between <= distance;
}

// For a shelf, the point 1.05 along the shelf's own z axis: an unturned shelf at z 4 gives z 5.05.
// Piles are approached directly. Arrival is still measured to currentTarget, so kReach has to
// cover this offset.
Vec3 ThiefBrain::Approach() const {
    const Ref<BookShelf> shelf = thiefTargets ? thiefTargets->chosenBookshelf : nullptr;
    if (!shelf) return currentTarget;
    return currentTarget + shelf->Self().Rotation() * Vec3(0, 0, kShelfApproach);
}

bool ThiefBrain::CanSteal() const {
    return thiefTargets && thiefTargets->CanSteal();
}

void ThiefBrain::FindTarget() {
    if (thiefTargets) thiefTargets->FindTarget();
}

void ThiefBrain::TryChangeStateToSteal() {
    if (!CanSteal()) return;
    LookAtStealingObject();
    // Steal sets no speed of its own, so this new destination, his own position, is what halts
    // him.
    Stay();
    ChangeState(ThiefAiState::Steal, false);
}

void ThiefBrain::LookAtStealingObject() {
    const Vec3 toTarget = Flat(currentTarget - Self().Position());
    // Standing almost on the target leaves no direction to normalize, so he keeps his rotation.
    if (glm::length(toTarget) < 0.01f) return;
    StartRoutine(FastLookRoutine(Self().Rotation(), LookRotation(Normalized(toTarget), kUp)));
}

void ThiefBrain::LookAtSumo(const SumoBrain& guard) {
    // Keeps the agent from moving him while he faces the guard. It is enabled again when he next
    // spawns.
    if (_mAgent) _mAgent->SetEnabled(false);
    const Vec3 toGuard = Flat(guard.Self().Position() - Self().Position());
    if (glm::length(toGuard) < 0.01f) return;
    StartRoutine(FastLookRoutine(Self().Rotation(), LookRotation(Normalized(toGuard), kUp)));
}

Routine ThiefBrain::FastLookRoutine(Quat start, Quat target) {
    // A turn takes about 0.16 seconds. With frames of 0.1 seconds t runs 0, 0.6245, 1.249, so the
    // loop ends short of the target and the line after it sets the exact rotation.
    for (float t = 0; t <= 1; t += Time::Delta() * kLookSpeed) {
        Self().SetRotation(Slerp(start, target, t));
        co_await NextFrame();
    }
    Self().SetRotation(target);
}

void ThiefBrain::Steal() {
    // The call comes from an animation event, which can arrive after he has left the state; such a
    // late one takes nothing.
    if (currentStateName != ThiefAiState::Steal || !thiefTargets) return;
    if (const Ref<TokenHolder> pile = thiefTargets->chosenTokenHolder; pile && pile->HasToken()) {
        // Back to its pool; what the pile is worth stays as it was.
        pile->PopDestroy();
        ControlStolenBag(true);
    } else if (const Ref<BookShelf> shelf = thiefTargets->chosenBookshelf; shelf && shelf->_bookHolder->HasBook()) {
        // Pop takes the book out of the holder before it is destroyed, so the shelf keeps no entry
        // for it.
        if (const Ref<BookInstance> book = shelf->_bookHolder->Pop()) book->Self().Destroy();
        ControlStolenBag(true);
    }
}

void ThiefBrain::ControlStolenBag(bool shown) {
    if (stolenBagObject) stolenBagObject->SetActive(shown);
}

// Drops one token 0.45 above the pool's position, after a fight or a blow from the guard. Without
// a pool or recipe there is no reward.
void ThiefBrain::GiveToken() {
    if (!thiefTokenPool || !thiefTokenPool->token.recipe) return;
    thiefTokenPool->token.Create(thiefTokenPool->Self().Position() + kUp * kTokenRise);
}

void ThiefBrain::OnHitBySumo() {
    GiveToken();
}

void ThiefBrain::PlayFall() {
    if (thiefAnimationController) thiefAnimationController->PlayFall();
}

void ThiefAnimationController::CrossFade(std::string_view state, float seconds) {
    if (anim) anim->CrossFade(state, seconds);
}

// Hidden, Fight and HitBySumo start nothing here. For HitBySumo this matters: the call comes after
// Enter, which has already begun IdleScared, and must not replace it.
void ThiefAnimationController::PlayAnimationForState(ThiefAiState state) {
    switch (state) {
        case ThiefAiState::Sneak: return PlaySneakAnimation();
        case ThiefAiState::Steal: return PlayStealAnimation();
        case ThiefAiState::Run: return PlayRunAnimation();
        case ThiefAiState::Scared: return PlayScaredAnimation();
        case ThiefAiState::Wait: return PlayWaitAnimation();
        default: return;
    }
}

void ThiefAnimationController::PlaySneakAnimation() {
    CrossFade("SneakyWalk", 0.11f);
}

void ThiefAnimationController::PlayStealAnimation() {
    CrossFade("IdleBeforeSteal", 0.134f);
}

void ThiefAnimationController::PlayRunAnimation() {
    CrossFade("Run", 0.115f);
}

void ThiefAnimationController::PlayScaredAnimation() {
    CrossFade("Scared", 0.25f);
}

void ThiefAnimationController::PlayWaitAnimation() {
    CrossFade("Wait", 0.25f);
}

void ThiefAnimationController::PlayIdle() {
    CrossFade("IdleScared", 0.134f);
}

void ThiefAnimationController::PlayFall() {
    CrossFade("FallDown", 0.115f);
}

// The theft hangs on this event in the clip, not on the Steal state's timer, so it has to fire
// before kStealSeconds are over.
void ThiefAnimationController::ANIM_EVENT_STEAL() {
    if (brain) brain->Steal();
}

void ThiefState_Hidden::Enter() {
    if (brain->fx) brain->fx->ControlRedArrow(false);
}

void ThiefState_Sneak::Enter() {
    sneakWithoutTargetTimer = 0;
    OnSneakStarted();
}

// Searches anew each time. With something to steal he walks to it; otherwise he gets a place near
// the idle point to wait at, if a walkable one is found.
void ThiefState_Sneak::OnSneakStarted() {
    temporarySneakToTarget = false;
    _hasWaitTarget = false;
    brain->FindTarget();
    const Vec3 target = brain->currentTarget;
    if (brain->CanSteal()) {
        brain->MoveToDestination(brain->Approach());
        return;
    }
    const Vec3 direction = Random::InsideUnitSphere();
    const float distance = Random::Range(8.75f, 15.34f);
    // The drawn distance is scaled by each component of the direction: a distance of 10 with x 0.5
    // and z -0.2 shifts him by 5 and -2, so he may end up nearer than 8.75.
    const Vec3 aside = target + Vec3(direction.x * distance, 0, direction.z * distance);
    if (const std::optional<Vec3> point = WalkableNear(aside, kWaitTargetReach)) {
        sneakWaitTarget = *point;
        _hasWaitTarget = true;
        temporarySneakToTarget = true;
        brain->MoveToDestination(sneakWaitTarget);
    }
}

void ThiefState_Sneak::Tick() {
    if (brain->debug) Log::Info("sneak tick");
    ChangeState();
}

void ThiefState_Sneak::ChangeState() {
    // While there is loot, only arrival counts and the timer stands still. If the target is
    // emptied on his way, the lines below take over until the next search.
    if (brain->CanSteal()) {
        if (brain->ReachedPoint(brain->currentTarget, kReach)) brain->TryChangeStateToSteal();
        return;
    }
    sneakWithoutTargetTimer += Time::Delta();
    if (sneakWithoutTargetTimer >= kRethinkSeconds) {
        sneakWithoutTargetTimer = 0;
        OnSneakStarted();
    }
    // A search just above that found loot has cleared _hasWaitTarget, so he does not stop to wait
    // by mistake.
    if (_hasWaitTarget && brain->ReachedPoint(sneakWaitTarget, kReach)) {
        brain->Stay();
        brain->ChangeState(ThiefAiState::Wait, false);
    }
}

// Does not search by itself: it checks the last chosen target and, after kWaitSeconds, returns to
// Sneak, whose Enter looks for a new one.
void ThiefState_Wait::ChangeState() {
    if (brain->CanSteal()) {
        brain->ChangeState(ThiefAiState::Sneak, false);
        return;
    }
    waitFindTimer += Time::Delta();
    if (waitFindTimer < kWaitSeconds) return;
    waitFindTimer = 0;
    brain->ChangeState(ThiefAiState::Sneak, false);
}

void ThiefState_Steal::Enter() {
    stealingTimer = 0;
    if (brain->fx) {
        brain->fx->ControlCamera(true);
        // Stays on through the run; Fight, HitBySumo and Hidden each turn it off in their Enter.
        brain->fx->ControlRedArrow(true);
    }
}

void ThiefState_Steal::ChangeState() {
    stealingTimer += Time::Delta();
    // Time alone ends the state, whether or not anything was taken. The timer is not reset, so a
    // change refused by the cooldown is asked for again on the next tick.
    if (stealingTimer >= kStealSeconds) brain->ChangeState(ThiefAiState::Run, false);
}

// The camera is released here rather than before the run, so a fight that interrupts the theft
// gives it back too.
void ThiefState_Steal::Exit() {
    if (brain->fx) brain->fx->ControlCamera(false);
}

void ThiefState_Run::Enter() {
    reachedSumoPoint = false;
    brain->MoveToDestination(brain->sumoPoint->Position());
}

// The run has two legs, first to the guard's post and then to the exit; reachedSumoPoint tells
// which one he is on.
void ThiefState_Run::ChangeState() {
    if (!reachedSumoPoint) {
        if (!brain->ReachedPoint(brain->sumoPoint->Position(), kReach)) return;
        // A guard on duty knocks him down at his post.
        if (const Ref<SumoBrain> guard = Store().sumo) {
            brain->ChangeState(ThiefAiState::HitBySumo, true);
            // The change can be refused, and the guard strikes only if it went through. LookAtSumo
            // comes after it because it disables the agent, which the Stay in Enter still needs.
            if (brain->currentStateName == ThiefAiState::HitBySumo) {
                reachedSumoPoint = true;
                brain->LookAtSumo(*guard);
                guard->PlayHit();
                return;
            }
            // Reached in the frame after his run began, while changes still wait: he is knocked down in the next.
            if (brain->changeStateOnCooldown) return;
        }
        // Reached with no guard, or when the knock-down was refused for a reason other than the
        // cooldown: he goes on to the exit.
        reachedSumoPoint = true;
        brain->MoveToDestination(brain->exitPoint->Position());
        return;
    }
    if (brain->ReachedPoint(brain->exitPoint->Position(), kReach)) brain->ChangeState(ThiefAiState::Hidden, false);
}

void ThiefState_Fight::Enter() {
    if (const Ref<ThiefFx> fx = brain->fx) {
        fx->ControlFightFx(brain->Self().Position(), true);
        fx->ControlRedArrow(false);
        fx->ControlRenders(false);
    }
    // From here on unforced changes and a second fight are refused, until SpawnAtPosition clears
    // the flag.
    brain->isCaught = true;
    StartRoutine(FightRoutine());
}

Routine ThiefState_Fight::FightRoutine() {
    const Ref<PlayerMovementController> player = CurrentOffice().player;
    const Ref<ThiefManager> manager = Store().thiefManager;
    // Stores where the player stood and lowers him for the length of the fight; the same manager
    // puts him back below.
    if (player && manager) manager->SendPlayerPositionBeforeFight(player->Self());
    if (brain->fx) brain->fx->ControlFightCamera(true);
    co_await Seconds(kFightSeconds);
    if (const Ref<ThiefFx> fx = brain->fx) {
        fx->ControlFightCamera(false);
        fx->ControlRenders(true);
        fx->ControlFightFx(brain->Self().Position(), false);
    }
    // Undoes the DisablePlayerInput that ThiefTargets scheduled when it started the fight.
    Simulation::Schedule<EnablePlayerInput>();
    if (player && manager) manager->BringPlayerBackFromFight(player->Self());
    // Forced, because he counts as caught and a plain change would be refused.
    brain->ChangeState(ThiefAiState::Scared, true);
}

void ThiefState_Scared::Enter() {
    StartRoutine(ScaredRoutine());
}

Routine ThiefState_Scared::ScaredRoutine() {
    co_await Seconds(kScaredSeconds);
    brain->ChangeState(ThiefAiState::Hidden, true);
}

// Runs before Hidden is entered, so a fight the player has won pays its token once, when the scare
// ends.
void ThiefState_Scared::Exit() {
    brain->GiveToken();
}

void ThiefState_HitBySumo::Enter() {
    if (brain->fx) brain->fx->ControlRedArrow(false);
    brain->Stay();
    if (brain->thiefAnimationController) brain->thiefAnimationController->PlayIdle();
    hitAnimationTimer = 0;
}

void ThiefState_HitBySumo::ChangeState() {
    hitAnimationTimer += Time::Delta();
    // Counted from Enter, so kDownSeconds also has to hold the guard's delay and his swing, or the
    // thief hides before he falls.
    if (hitAnimationTimer < kDownSeconds) return;
    hitAnimationTimer = 0;
    brain->ChangeState(ThiefAiState::Hidden, true);
}

// Not a mere question: it picks the target that Spawn then uses, so it has to be called first.
bool ThiefSpawner::CanFindTarget() {
    if (thiefBrain->currentStateName != ThiefAiState::Hidden) return false;
    thiefBrain->FindTarget();
    return thiefBrain->CanSteal();
}

void ThiefSpawner::Spawn() {
    if (thiefBrain->currentStateName != ThiefAiState::Hidden || !thiefBrain->CanSteal()) return;
    const Vec3 spread = Random::InsideUnitSphere() * kSpawnSpread;
    const Vec3 target = thiefBrain->currentTarget;
    // The random offset applies to x and z only, at the target's height. If no walkable point lies
    // within kSpawnReach, he does not appear.
    const std::optional<Vec3> point = WalkableNear({target.x + spread.x, target.y, target.z + spread.z}, kSpawnReach);
    if (!point) return;
    thiefBrain->Self().SetPosition(*point);
    if (thiefBrain->fx) thiefBrain->fx->PlayPoof(*point);
    // Sneak searches again on entry, so he may go for something other than the target he appeared
    // beside.
    thiefBrain->SpawnAtPosition();
}

void ThiefManager::OnCreated() {
    Ref<ThiefManager>& published = Store().thiefManager;
    // The first manager stays published; a later one destroys its own object.
    if (published && published.Get() != this) {
        Self().Destroy();
        return;
    }
    published = *this;
}

void ThiefManager::OnFirstFrame() {
    const Ref<DayController> day = DayController::instance();
    if (!day) return SwitchOff();
    lastThiefTimeInSeconds = PlayerprefManager::GetLastThiefTimeInSeconds();
    // With the last visit at 0, the first thief of a new day can come once the play time reaches
    // thiefSecondsInterval.
    Listen(day->OnNewDay, [this] { lastThiefTimeInSeconds = 0; });
}

void ThiefManager::SwitchOff() {
    Log::Info("cant spawn thief without [DayController] timer");
    SetEnabled(false);
}

void ThiefManager::CheckThiefTime() {
    const Ref<ThiefBrain> thief = spawner ? spawner->thiefBrain : nullptr;
    if (!thief || thief->currentStateName != ThiefAiState::Hidden) return;
    const Ref<DayController> day = DayController::instance();
    if (!day) return SwitchOff();
    const int playTime = day->GetDayTimeData().PlayTimeCurrent;
    // With an interval of 60 and a last visit at 100, a play time of 159 is too early and 160
    // passes.
    if (playTime - lastThiefTimeInSeconds < thiefSecondsInterval) return;
    // The time is not recorded when there is nothing to steal, so the next check tries again
    // without waiting another interval.
    if (!spawner->CanFindTarget()) return;
    lastThiefTimeInSeconds = playTime;
    PlayerprefManager::SetLastThiefTimeInSeconds(playTime);
    if (thief->debug) Log::Info(fmt::format("<color=yellow>Thief with time  : </color>{}", playTime));
    spawner->Spawn();
}

void ThiefManager::SendPlayerPositionBeforeFight(Object& player) {
    playerPositionBeforeFight = player.Position();
    // The position is saved first, since BringPlayerBackFromFight restores exactly that value.
    player.SetPosition(playerPositionBeforeFight - kUp * ThiefState_Fight::kPlayerDrop);
}

void ThiefManager::BringPlayerBackFromFight(Object& player) {
    player.SetPosition(playerPositionBeforeFight);
}

void SumoBrain::OnCreated() {
    Store().sumo = *this;
}

void SumoBrain::OnDestroyed() {
    // Clears the entry only if it is still his own, so destroying an older guard does not remove a
    // newer one.
    if (Store().sumo.Get() == this) Store().sumo = nullptr;
}

void SumoBrain::PlayHit() {
    if (const Ref<ThiefManager> manager = Store().thiefManager; manager && manager->fx)
        manager->fx->ControlSumoCamera(true);
    StartRoutine(HitRoutine());
}

Routine SumoBrain::HitRoutine() {
    // Leaves the thief time to turn towards him before the swing starts.
    co_await Seconds(kHitDelay);
    if (_animator) _animator->SetTrigger("Hit");
}

// The animation decides the moment of the blow: the fall, the token and the countdown that
// releases the camera all start from this event.
void SumoBrain::OnHitAnimationEvent() {
    const Ref<ThiefManager> manager = Store().thiefManager;
    if (const Ref<ThiefBrain> thief = manager && manager->spawner ? manager->spawner->thiefBrain : nullptr) {
        thief->PlayFall();
        thief->OnHitBySumo();
    }
    StartRoutine(HitAnimationEventRoutine());
}

Routine SumoBrain::HitAnimationEventRoutine() {
    co_await Seconds(kCameraSeconds);
    if (const Ref<ThiefManager> manager = Store().thiefManager; manager && manager->fx)
        manager->fx->ControlSumoCamera(false);
}

} // namespace Quillmont
