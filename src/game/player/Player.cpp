/*
 * Moves items from the manager's stacks into others, one per call, and turns upgrade and booster
 * messages into his speed, capacity and animation. Each working `Transport` makes its tests first,
 * then pops from his stack, pushes onto the target and schedules messages about the move. The two
 * booster flags decide whether `SetData` may write speed and capacity, so a handler has to change
 * its flag before it calls on. The animation choice is not stored here: `MakeAnimDecision` derives
 * it afresh from movement, load and the scooter flag.
 */
#include "game/player/Player.h"

#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/BoosterMessages.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/kernel/messages/UpgradeMessages.h"
#include "game/player/HolderPhysics.h"
#include "game/player/PlayerBoosterController.h"
#include "game/player/PlayerMaxLabel.h"
#include "game/player/PlayerMovementController.h"
#include "game/sound/AudioManager.h"
#include "game/stacks/PlayerTransportCheck.h"
#include "game/staff/AnimationController.h"
#include "game/upgrades/UpgradeSystem.h"
#include "packages/utility/LogExtension.h"

namespace Quillmont {
namespace {

// A target of `AllCharBooks` accepts whatever he carries except `WhiteBook`, which needs a target
// of exactly that type.
bool Takes(BookTypeOffice1 target, BookTypeOffice1 carried) {
    return carried == target || (carried != BookTypeOffice1::WhiteBook && target == BookTypeOffice1::AllCharBooks);
}

} // namespace

void Player::OnCreated() {
    _playerTransportCheck = Self().Get<PlayerTransportCheck>();
    // The check gets a callback, not a value, so it sees whether he stands still at the moment it
    // asks.
    _playerTransportCheck->Initialize([this] { return Stopped(); });
}

void Player::OnEnabled() {
    WhileEnabled(ManagerUpgradeCapacity::OnExecute(), &Player::SetData);
    WhileEnabled(ManagerUpgradeSpeed::OnExecute(), &Player::SetData);
    WhileEnabled(ActiveScooterEvent::OnExecute(), &Player::ActiveScooter);
    WhileEnabled(DeactiveScooterEvent::OnExecute(), &Player::DeactiveScooter);
    WhileEnabled(ActiveFeverModeEvent::OnExecute(), &Player::ActiveFeverMode);
    WhileEnabled(DeactiveFeverModeEvent::OnExecute(), &Player::DeactiveFeverMode);

    WhileEnabled(_playerMovementController->OnStartMove, &Player::MakeAnimDecision);
    WhileEnabled(_playerMovementController->OnStop, &Player::MakeAnimDecision);
    for (const Ref<Holder>& stack : Self().FindAllInChildren<Holder>()) {
        WhileEnabled(stack->OnStartPush, &Player::MakeAnimDecision);
        WhileEnabled(stack->OnHolderGetEmpty, &Player::MakeAnimDecision);
        WhileEnabled(stack->OnHolderGetFull, [this] { _maxLabel->Show(); });
    }
    WhileEnabled(_paperHolder->OnPop, [] { AudioManager::PlaySoundEffect(AudioType::PutPaper); });
    // This field is the carried kind that `Transport(BoxHolder&)` compares with the target's, so
    // it must not outlast the boxes it described.
    WhileEnabled(_boxHolder->OnEndPopPlayer, [this] { _boxHolder->_inputBookType = BookTypeOffice1::None; });
}

void Player::OnFirstFrame() {
    SetData();
    ShowBoosters();
}

void Player::OnTriggerExit(Collider& volume) {
    if (volume.Self().Find<Zone>()) _maxLabel->Hide();
}

bool Player::Stopped() const {
    return _playerMovementController->isStop;
}

void Player::OnTransportationStopped() {
    _playerTransportCheck->StopTransportationCheck();
}

void Player::Transport(PaperHolder& newHolder) {
    // Everything that can refuse the move is tested before the pop, because a popped sheet has
    // already left his stack and is pushed without another test.
    if (!_playerTransportCheck->Passes() || _paperHolder->IsEmpty() || newHolder.ReachMaxPaper()) return;
    const Ref<PaperInstance> paper = _paperHolder->Pop();
    auto& start = Simulation::Schedule<PaperTransportToHolderStart>();
    start.paper = paper;
    start.fromHolder = _paperHolder;
    start.toHolder = newHolder;

    newHolder.Push(paper);
    newHolder.SetFakeCount(1);
    auto& delivery = Simulation::Schedule<PlayerTransportingPaper>();
    delivery.toHolder = newHolder.holderName;
    delivery.PaperLvl = paper->paperLvl;
}

void Player::Transport(BoxHolder& newHolder) {
    if (!_playerTransportCheck->Passes() || _boxHolder->IsEmpty() || newHolder.ReachMaximumCapacity()) return;
    if (!Takes(newHolder._inputBookType, _boxHolder->_inputBookType)) return;
    const Ref<BoxInstance> box = _boxHolder->Pop();
    auto& start = Simulation::Schedule<BoxTransportToHolderStart>();
    start.box = box;
    start.fromHolder = _boxHolder;
    start.toHolder = newHolder;

    newHolder.Push(*box);
    // A target fed with white books reports the type it changes them into; others report the type
    // of the box itself.
    if (newHolder._inputBookType == BookTypeOffice1::WhiteBook) {
        Simulation::Schedule<PlayerTransportingRawBook>().bookType = newHolder._ChangeBookType;
    } else {
        Simulation::Schedule<PlayerTransportingBox>().bookType = box->bookType;
    }
}

void Player::Transport(BookHolder& newHolder) {
    if (!_playerTransportCheck->Passes() || _bookHolder->IsEmpty() || newHolder.ReachMaximumCapacity()) return;
    if (newHolder.cantPush) return;
    // A target of type `None` takes any book: it skips this test and the ancient-book test below,
    // and `None` is passed on to `Pop`.
    if (newHolder.type != BookTypeOffice1::None && !_bookHolder->HasBookWithType(newHolder.type)) return;
    if (newHolder.type == BookTypeOffice1::AncientBook && _bookHolder->HasAncientBook() &&
        !_bookHolder->CanTransportAncientBook())
        return;
    const Ref<BookInstance> book = _bookHolder->Pop(newHolder.type);
    auto& start = Simulation::Schedule<BookTransportToHolderStart>();
    start.book = book;
    start.fromHolder = _bookHolder;
    start.toHolder = newHolder;

    newHolder.Push(*book);
    Log::Info(LogExtension::Color("--------", "cyan"));
    // The type comes from the book, since the target's own may be `None`. The shelf and storage
    // flags are tested separately, so a holder with both sends all three messages.
    Simulation::Schedule<PlayerTransportingBook>().bookType = book->type;
    if (newHolder.isShelf) Simulation::Schedule<PlayerTransportingBookToShelfOffice2>().bookType = book->type;
    if (newHolder.isStorage) Simulation::Schedule<PlayerTransportingBookToStorageOffice2>().bookType = book->type;
}

void Player::SetData() {
    // An upgrade bought while a booster runs changes nothing yet; the new values are read when the
    // booster ends.
    if (isActiveScooter || isActiveFeverMode) return;
    const PlayerData& data = CurrentOffice().upgradeSystem->playerData;
    _playerMovementController->speed = data.speed;
    SetCapacity(data.capacity);
}

void Player::SetCapacity(int capacity) {
    // The joint chain limits what the upgrades may grant: a capacity of 120 would be cut to 108.
    // The toy stack is not touched.
    _paperHolder->capacity = _boxHolder->capacity = _bookHolder->capacity =
        std::min(capacity, HolderPhysicsBase::kLongestChain);
}

void Player::ActiveScooter() {
    Log::Info("ActiveScooter");
    isActiveScooter = true;
    _playerMovementController->speed = CurrentOffice().scooterData->speed;
    ShowBoosters();
}

void Player::DeactiveScooter() {
    Log::Info("DeactiveScooter");
    // The flag has to be cleared before `SetData`, which would otherwise return at once and leave
    // the scooter's speed in place.
    isActiveScooter = false;
    ShowBoosters();
    SetData();
}

void Player::ActiveFeverMode() {
    Log::Info("ActiveFeverMode");
    isActiveFeverMode = true;
    const auto best = CurrentOffice().upgradeSystem->GetManagerMaxModel();
    _playerMovementController->speed = best.Speed.Value;
    SetCapacity(best.Capacity.Value);
    ShowBoosters();
}

void Player::DeactiveFeverMode() {
    Log::Info("DeactiveFeverMode");
    isActiveFeverMode = false;
    const auto bought = CurrentOffice().upgradeSystem->GetManagerModel();
    // `SetData` would do nothing while the scooter still runs, so the bought capacity is restored
    // directly. The speed follows only without a scooter; otherwise the scooter's speed stays.
    SetCapacity(bought.Capacity.Value);
    ShowBoosters();
    if (!isActiveScooter) _playerMovementController->speed = bought.Speed.Value;
}

void Player::ShowBoosters() {
    // Otherwise he would stride on the scooter, or glide without it, until he next stops.
    MakeAnimDecision();
    if (!playerBoosterController) return;
    playerBoosterController->SetScooter(isActiveScooter);
    playerBoosterController->SetFeverMode(isActiveFeverMode);
}

bool Player::IsCarrying() const {
    return _bookHolder->HasBook() || _paperHolder->HasPaper() || _boxHolder->HasBox() || _toyHolder->HasToy();
}

void Player::MakeAnimDecision() {
    using enum AnimationController::AnimationType;
    const bool carrying = IsCarrying();
    // Standing still outranks the scooter: stopped on it, he shows `Idle` or `Collect` like anyone
    // on foot.
    if (Stopped()) {
        _animationController->SetAnimation(carrying ? Collect : Idle);
    } else if (isActiveScooter) {
        _animationController->SetAnimation(carrying ? ScooterWithPaper : Scooter);
    } else {
        _animationController->SetAnimation(carrying ? WalkWithPaper : Walk);
    }
}

} // namespace Quillmont
