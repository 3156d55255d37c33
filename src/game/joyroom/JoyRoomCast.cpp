/*
 * Drives the joy room's cast: the maid's round, the waiter's errands and his dialogue, the
 * masseuse's pose and the seat at the bar. Timers, arrival checks and triggers move each of them
 * from state to state, and the end of one step usually starts the next. The waiter talks through
 * the dialogue, while the dialogue and the seat both listen for the bar game and clear the view
 * for it. The massage ends on the BackToWorkEvent that the joy room's manager schedules at the end
 * of a visit.
 */
#include "game/joyroom/JoyRoomCast.h"

#include "engine/core/Random.h"
#include "engine/core/Utf8.h"
#include "engine/motion/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/StaffMessages.h"
#include "game/minigame/BarMinigame.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovementController.h"
#include "game/staff/AnimationController.h"

namespace Quillmont {
namespace {

constexpr float kArrivalDistance = 4;
constexpr float kIdleSeconds = 3;
constexpr float kSweepSeconds = 10;
constexpr float kCleanSeconds = 3;

constexpr float kTurnToTalkSeconds = 0.5f;
constexpr float kLinePauseSeconds = 2;

constexpr float kSitSeconds = 8;
/// Where the manager gets up: beside the seat, clear of its trigger.
constexpr Vec3 kStandUpOffset{-2, 0, 0};
/// How far he walks from the seat, once up, before it is free again: out from behind the counter.
constexpr float kFreedAtDistance = 3.5f;

} // namespace

// The children of pointsParent become the round in their own order, so their order in the scene
// decides where she works.
void Maide::Initialized(Object& pointsParent) {
    agent = Self().Find<NavAgent>();
    FillWalkList(pointsParent);
    Idle();
    // Raised last, so that OnUpdate does not run before the agent and the points are there.
    initialized = true;
}

void Maide::FillWalkList(Object& pointsParent) {
    for (Object* point : pointsParent.Children()) pointList.emplace_back(*point);
}

void Maide::OnUpdate() {
    // While she stands, the timer set in Stand makes the next decision. Testing the distance as
    // well would decide anew on every frame spent near the point.
    if (!initialized || isStand || pointList.empty()) return;
    const Object& point = *pointList.at(size_t(currentPointIndex));
    if (Distance(Self().Position(), point.Position()) < kArrivalDistance) MakeDecision();
}

// Called both when a stand runs out and when she arrives. Any state but Walk means the stand is
// over and she moves on; Walk means she has reached the current point.
void Maide::MakeDecision() {
    if (currentState != MaideState::Walk) return Walk();
    // Only the second and fourth points get work, and the two kinds alternate: on a round of four,
    // a sweep at 1 is followed by a clean at 3, and the next round repeats that.
    if (currentPointIndex == 1 || currentPointIndex == 3) {
        if (isSweep) {
            Sweep();
        } else {
            Clean();
        }
        isSweep = !isSweep;
        return;
    }
    Idle();
}

void Maide::Stand(MaideState state, float seconds) {
    sweep->SetActive(state == MaideState::Sweep);
    isStand = true;
    agent->isStopped = true;
    // Must differ from Walk by the time the timer fires, or MakeDecision would take the end of the
    // stand for an arrival.
    currentState = state;
    SetAnim(state);
    After(seconds, [this] { MakeDecision(); });
}

void Maide::Idle() {
    Stand(MaideState::Idle, kIdleSeconds);
}

void Maide::Sweep() {
    Stand(MaideState::Sweep, kSweepSeconds);
}

void Maide::Clean() {
    Stand(MaideState::Clean, kCleanSeconds);
}

void Maide::Walk() {
    sweep->Hide();
    isStand = false;
    // Without points she stays where she is, and no further timer is started.
    if (pointList.empty()) return;
    // Wraps round: with four points, 3 is followed by 0.
    currentPointIndex = (currentPointIndex + 1) % int(pointList.size());
    agent->isStopped = false;
    agent->SetDestination(pointList[size_t(currentPointIndex)]->Position());
    currentState = MaideState::Walk;
    SetAnim(MaideState::Walk);
}

void Maide::SetAnim(MaideState state) {
    // The animator receives the enum's number, so reordering MaideState changes which animation
    // plays.
    anim->SetInteger("State", int(state));
}

void Waiter::Initialized() {
    agent = Self().Find<NavAgent>();
    Walk(WaiterPointType::GetBeer);
}

void Waiter::Walk(WaiterPointType type) {
    // Lifts the stop that Speak puts on the agent, without which he would not set off for the new
    // destination.
    agent->isStopped = false;
    const Object* target = nullptr;
    switch (type) {
        case WaiterPointType::GetBeer: target = &GetBeerPoint(); break;
        case WaiterPointType::AngrySpeek: target = &GetAngryPoint(); break;
        case WaiterPointType::HappySpeek: target = &GetHappyPoint(); break;
        case WaiterPointType::Massage: target = &GetMassagePoint(); break;
        case WaiterPointType::Idle: return;
    }
    // The beer goes to a happy guest and to the spa; a grumpy one gets only a word.
    const bool withBeer = type == WaiterPointType::HappySpeek || type == WaiterPointType::Massage;
    BeerState(withBeer);
    agent->SetDestination(target->Position());
    SetAnim(withBeer ? WaiterAnimationType::WalkWithBeer : WaiterAnimationType::Walk);
}

// The kind of the point he touches decides what happens, not the errand he was sent on.
// canShowDialog limits the talking: the beer and massage points raise it and the first speech
// point uses it up, so passing another on the way back starts no second talk.
void Waiter::OnTriggerEnter(Collider& other) {
    const Ref<WaiterPoint> point = other.Self().Find<WaiterPoint>();
    if (!point) return;
    switch (point->action) {
        case WaiterPointType::GetBeer:
            canShowDialog = true;
            GetBeer();
            break;
        case WaiterPointType::AngrySpeek:
            if (std::exchange(canShowDialog, false)) AngrySpeek();
            break;
        case WaiterPointType::HappySpeek:
            if (std::exchange(canShowDialog, false)) HappySpeek();
            break;
        case WaiterPointType::Massage:
            canShowDialog = true;
            Massage();
            break;
        case WaiterPointType::Idle: break;
    }
}

void Waiter::GetBeer() {
    SetAnim(WaiterAnimationType::Idle);
    // Each of the three errands leads back to the beer, through Speak or Massage, which keeps the
    // loop going.
    RunAction(StayTime(WaiterPointType::GetBeer), [this] {
        constexpr WaiterPointType kNext[] = {WaiterPointType::AngrySpeek, WaiterPointType::HappySpeek,
                                             WaiterPointType::Massage};
        Walk(kNext[Random::Range(0, 3)]);
    });
}

void Waiter::Massage() {
    agent->isStopped = false;
    // He arrives with the glass in hand and leaves without it.
    BeerState(false);
    SetAnim(WaiterAnimationType::Idle);
    RunAction(StayTime(WaiterPointType::Massage), [this] { Walk(WaiterPointType::GetBeer); });
}

void Waiter::Speak(WaiterAnimationType look, WaiterPointType place, bool isHappy) {
    BeerState(false);
    agent->isStopped = true;
    // The turn is a fixed local angle, so speech points have to be laid out for a waiter facing
    // that way.
    Self().SetLocalEuler({0, -90, 0});
    SetAnim(WaiterAnimationType::Idle);
    // Two timers in a row: half a second in the idle pose, then the stay time with the dialogue
    // open. A stay time of 4 thus keeps him for 4.5 seconds. The place serves only to look up that
    // time.
    RunAction(kTurnToTalkSeconds, [this, look, place, isHappy] {
        SetAnim(look);
        speekObj->ShowDialog(isHappy);
        RunAction(StayTime(place), [this] {
            Walk(WaiterPointType::GetBeer);
            speekObj->HideDialog();
        });
    });
}

void Waiter::RunAction(float seconds, std::function<void()> action) {
    After(seconds, std::move(action));
}

void Waiter::SetAnim(WaiterAnimationType type) {
    anim->SetEnabled(true);
    anim->SetInteger("State", int(type));
}

void Waiter::BeerState(bool shown) {
    for (const Ref<Object>& glass : beer) glass->SetActive(shown);
}

Object& Waiter::GetIdlePoint() const {
    // The result is a reference, so the list must hold at least one existing point; the same goes
    // for the happy and angry lists.
    return *Random::Pick(idlePoints);
}

Object& Waiter::GetHappyPoint() const {
    return *Random::Pick(happyPoints);
}

Object& Waiter::GetAngryPoint() const {
    return *Random::Pick(angryPoints);
}

float Waiter::StayTime(WaiterPointType type) const {
    const auto found = std::ranges::find(pointActionList, type, &WaiterPointAction::actionType);
    // An action without an entry lasts 0 seconds, so what follows it comes without a pause.
    return found == pointActionList.end() ? 0 : float(found->stayTime);
}

void Dialoge::OnCreated() {
    Listen(MinigameBarEvent::OnExecute(), [this](const MinigameBarEvent& message) { SetHushed(message.start); });
    // Its first words may come while a game is already on.
    for (const Ref<BarMinigameManager>& game : Scenes::FindAll<BarMinigameManager>()) {
        if (game->Playing()) SetHushed(true);
    }
}

void Dialoge::SetHushed(bool hushed) {
    // Only the face is switched. The writing routine does not look at this, so a talk can be
    // further along when the game ends.
    if (face) face->SetActive(!hushed);
}

void Dialoge::ShowDialog(bool isHappy) {
    text->SetText("");
    textMessage.clear();
    for (const TextId& line : isHappy ? happyText : angryText) {
        // Translated at each showing, so a change of language takes effect with the next talk.
        textMessage.push_back(LocalizationManager::GetTranslatedText(line));
    }
    Self().Show();
    messageIndex = 0;
    charIndex = 0;
    StartRoutine(WriteDialoge());
}

void Dialoge::NextMessage() {
    text->SetText("");
    ++messageIndex;
    charIndex = 0;
}

// A line is written by whole characters, so that a letter of several bytes never shows half made.
Routine Dialoge::WriteDialoge() {
    // Writes one character or one tag per frame. The last line has no successor, so it stays in
    // place while the loop idles from frame to frame.
    while (true) {
        if (messageIndex < textMessage.size()) {
            const std::string& line = textMessage[messageIndex];
            if (charIndex < line.size()) {
                std::string_view rest = std::string_view(line).substr(charIndex);
                // A tag is taken in one step so that its halves never show as text: with a
                // three-character tag before Hi, charIndex goes 0, 3, 4, 5. An opening bracket
                // that is never closed takes the rest of the line with it.
                if (rest.front() == '<') {
                    const size_t close = rest.find('>');
                    charIndex += close == std::string_view::npos ? rest.size() : close + 1;
                } else {
                    TakeUtf8Character(rest);
                    // The call shortens rest by the character it takes, so the difference in
                    // length is the new byte offset: a two-byte letter at offset 4 moves it to 6.
                    charIndex = line.size() - rest.size();
                }
                text->SetText(line.substr(0, charIndex));
            }
            if (charIndex >= line.size() && messageIndex + 1 < textMessage.size()) {
                co_await Seconds(kLinePauseSeconds);
                NextMessage();
            }
        }
        co_await NextFrame();
    }
}

void MassaeurGirl::OnEnabled() {
    WhileEnabled(StartMassageEvent::OnExecute(), &MassaeurGirl::Startmassage);
    WhileEnabled(BackToWorkEvent::OnExecute(), &MassaeurGirl::EndMassage);
}

void MassaeurGirl::Startmassage() {
    anim->SetInteger("State", 1);
}

void MassaeurGirl::EndMassage() {
    anim->SetInteger("State", 0);
}

void BarSitZone::OnEnabled() {
    canSit = true;
    if (const Ref<PlayerMovementController> player = CurrentOffice().player) _player = player->Self().Find<Player>();
    // The bar's game looks across the seat: its prompt would stand in front of the glasses.
    WhileEnabled(MinigameBarEvent::OnExecute(), [this](const MinigameBarEvent& message) {
        // The end of a game brings the prompt back only if the seat is free; while he sits, canSit
        // is false and it stays hidden.
        if (interactImg) interactImg->SetActive(!message.start && canSit);
    });
}

void BarSitZone::OnTriggerEnter(Collider& other) {
    if (!canSit || !_player || other.Self().Find<Player>() != _player) return;
    // Cleared before Sit moves the player onto the seat, so that entering the trigger again does
    // not seat him twice.
    canSit = false;
    Sit();
}

void BarSitZone::Sit() {
    Object& body = _player->Self();
    const Vec3 seat = Self().Position();
    // He is moved first, because the direction to look in is measured from his new position.
    body.SetPosition({seat.x, sitHeight, seat.z});
    body.SetRotation(LookRotation(Flat(lookAtPos->Position() - body.Position())));
    _player->_playerMovementController->PlayerCantControll();
    interactImg->Hide();
    _player->_animationController->SetAnimation(AnimationController::AnimationType::Sit);
    _player->_paperHolder->Self().Hide();
    _player->_boxHolder->Self().Hide();
    // StandUp has to undo each change made above: the animation, both stacks and the loss of
    // control.
    After(kSitSeconds, [this] { StandUp(); });
}

void BarSitZone::StandUp() {
    _player->_animationController->SetAnimation(AnimationController::AnimationType::Idle);
    _player->_paperHolder->Self().Show();
    _player->_boxHolder->Self().Show();
    const Vec3 seat = Self().Position();
    // A seat at x 5, z 3 puts him at x 3, z 3, with his height back at 0.
    _player->Self().SetPose(Vec3{seat.x, 0, seat.z} + kStandUpOffset, kNoRotation);
    _player->_playerMovementController->PlayerCanControll();
    // Behind the counter the only way out passes the seat: freed at once, it would sit him down again on his way.
    StartRoutine(FreeOnceLeft());
}

Routine BarSitZone::FreeOnceLeft() {
    // He gets up 2 units from the seat, inside the limit of 3.5, so the wait cannot end before he
    // has walked away.
    co_await Until(
        [this] { return Distance(Flat(_player->Self().Position()), Flat(Self().Position())) > kFreedAtDistance; });
    canSit = true;
    interactImg->Show();
}

} // namespace Quillmont
