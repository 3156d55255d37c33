/*
 * Runs a reader's visit to the library, from spawning to leaving, as one straight chain of states:
 * queue, get a shelf and a seat, pay, collect books, sit and read, hand the book over, turn human
 * and go. The states share their results through the customer. The seat found by the place check
 * is used by the walk, the sitting and the handover, so that check has to succeed first. The
 * cantPush flags on the stacks decide when books may change hands. The manager at the end keeps
 * the office filled up to its limit.
 */
#include "game/customers/LibraryCustomer.h"

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Ui.h"
#include "game/bookstore/BookShelf.h"
#include "game/boosters/BoosterController.h"
#include "game/customers/CustomerQueue.h"
#include "game/customers/CustomerSkinSo.h"
#include "game/kernel/Extensions.h"
#include "game/kernel/Office2Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/library/LibraryStations.h"
#include "game/office/Office3Controller.h"
#include "game/sound/AudioManager.h"

namespace Quillmont {
namespace {

constexpr float kLineRadius = 2.5f;
constexpr float kSlotRadius = 0.1f;
constexpr float kSeatRadius = 0.2f;
constexpr float kExitRadius = 1;
constexpr float kSitDelay = 0.2f;
constexpr float kReadingFrom = -5;
constexpr float kReadingTo = 12;
constexpr float kEffectSeconds = 2.5f;
constexpr float kShrink = 0.5f;         ///< Of the reader's size, as the puff hides it.
constexpr float kShrinkSeconds = 0.22f; ///< Before the new look comes, hopping up into the puff.
constexpr float kHop = 0.9f;
constexpr float kGrowSeconds = 0.55f; ///< The person springs up out of the puff, turning once round.
constexpr float kLandSeconds = 0.22f;
constexpr float kSeenWithin = 60; ///< Pixels beyond the screen's edge where the change is still heard.

const std::vector<Ref<BookShelf>>& Shelves() {
    return Simulation::GetModel<Office2Model>().shelfList;
}

} // namespace

// Not a plain question: a true answer has also reserved a seat, so asking again after success
// would reserve another. The shelf is picked first because the seat check stores it on the
// customer, and without a shelf no seat is touched.
bool LibraryEmptyPlaceChecker::IsConditionsOkToPay() {
    bookShelf = GetShelf();
    return bookShelf && IsTherePlaceToSit();
}

Ref<BookShelf> LibraryEmptyPlaceChecker::GetShelf() {
    const auto& shelves = Shelves();
    if (shelves.empty()) return nullptr;
    return Random::Pick(shelves);
}

bool LibraryEmptyPlaceChecker::IsTherePlaceToSit() {
    const Ref<Office3Controller>& office = Office3Controller::Instance();
    if (!office || !office->deskManager) return false;
    // Nothing is marked or stored until a place is found, so a failed try can be repeated on the
    // next frame.
    std::optional<DeskControllerData> place = office->deskManager->GetEmptyDesk(_customer->Self().Position());
    if (!place) return false;
    // Reserved here, well before the reader gets to the desk, as paying, the shelf and the walk
    // still lie between.
    place->model->isReserved = true;
    _customer->SetShelf(*bookShelf);
    _customer->deskData = std::move(place);
    return true;
}

void LibraryCustomer::InitializeLibraryCustomer(CashierDoubleSide& cashier) {
    _agent->SetEnabled(true);
    cashierDoubleSide = cashier;
    SetCompletedPayment(false);
    ResetTimer();
    // Without a booster controller the reader simply starts out of fever mode.
    const Ref<BoosterController> boosters = CurrentOffice().boosterController;
    SetFever(boosters && boosters->_IsActiveFeverMode);
    Office3Customer = Self().Find<IOffice3Customer>();
}

void LibraryCustomer::ShowTimer() {
    progressObj->Show();
    // The filling of the bar is the payment: its completion sets the flag that the waiting state
    // polls, after the cashier's payment time.
    UiTween::Fill(*progressBar, 1, cashierDoubleSide->GetPaymentTime())
        .OnUpdate([timer = progressObj] {
            if (const Ref<Camera> camera = Camera::Main(); camera && timer) timer->LookAt(camera->Self().Position());
        })
        .OnComplete(*this, [this] {
            SetCompletedPayment(true);
            ResetTimer();
        });
}

// Hands over one book per call, and only to the holder of the desk this reader has reserved. While
// the reader's own stack is closed, as it is on the way to the seat, nothing moves.
void LibraryCustomer::Transport(BookHolder& newHolder) {
    if (holderBase->cantPush || !deskData || !deskData->model || &newHolder != deskData->model->bookHolder.Get())
        return;
    if (!bookHolder->HasBook() || !newHolder.Accepts()) return;
    auto& handed = Simulation::Schedule<BookTransportToHolderStart>();
    // The event needs the book while it is still on top, so it is filled in before Pop takes it
    // off.
    handed.book = bookHolder->Top();
    handed.fromHolder = *bookHolder;
    handed.toHolder = newHolder;
    newHolder.Push(*bookHolder->Pop());
}

void LibraryCustomer::MorphToHuman() {
    // The exchange returns the old value, so the first call goes on and later ones leave at once.
    if (std::exchange(spawnedParticle, true)) return;
    // Looked up while the animal model is still on the renderer; the tween that swaps it runs
    // later and keeps its own copy of the key.
    const std::string human = CurrentOffice().customerSkinSo->GetHumanFromAnimalMesh(meshRenderer->ModelKey());
    Object& effect = Instantiate(particle, *particleSpawnPosition);
    // The effect may be gone by the time this fires, hence the check through a reference.
    Tween::Sequence().AppendInterval(kEffectSeconds).AppendCallback([effect = Ref<Object>(effect)] {
        if (effect) effect->Destroy();
    });
    if (morphSound && InView(particleSpawnPosition->Position())) AudioManager::PlaySoundEffect(*morphSound);
    // The animal hops up into the puff as it shrinks, and the person springs out of it turning once round, lands and
    // settles.
    Object& body = meshRenderer->Self();
    const Vec3 size = body.LocalScale();
    const Vec3 ground = body.LocalPosition();
    // Other tweens on the body would fight the sequence over its scale and position.
    Tween::KillAll(body);
    // The shrink and hop end at 0.22 s, where the model is swapped at half size. Growing and
    // spinning last until 0.77 s and the landing until 0.99 s, so the 2.5 s effect is still there
    // throughout. Size and position come back to the values read above.
    Tween::Sequence()
        .Append(Tween::Scale(body, size * kShrink, kShrinkSeconds).Ease(Ease::InBack))
        .Join(Tween::LocalMove(body, ground + kUp * kHop, kShrinkSeconds).Ease(Ease::OutQuad))
        .AppendCallback([renderer = meshRenderer, human] {
            if (renderer) renderer->SetModel(human);
        })
        .Append(Tween::Scale(body, size, kGrowSeconds).Ease(Ease::OutBack))
        .Join(Tween::Spin(body, {0, 360, 0}, kGrowSeconds).Ease(Ease::OutCubic))
        .Append(Tween::LocalMove(body, ground, kLandSeconds).Ease(Ease::InQuad))
        .Append(Tween::PunchScale(body, size * Vec3(0.12f, -0.14f, 0.12f), 0.3f, 6, 0.4f));
}

// False without a camera, and for points behind it, whose z is not above 0. On a screen 1000
// pixels wide, x = 1050 still counts and x = 1060 no longer does.
bool LibraryCustomer::InView(const Vec3& point) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    const Vec3 screen = camera->WorldToScreen(point);
    const Vec2 pixels = Display::Size();
    return screen.z > 0 && screen.x > -kSeenWithin && screen.y > -kSeenWithin && screen.x < pixels.x + kSeenWithin &&
           screen.y < pixels.y + kSeenWithin;
}

void CustomerMoveToLibraryDoorState::Enter() {
    CustomerState::Enter();
    CustomerQueue& line = *_reader->cashierDoubleSide->customerQueue;
    line.Push(*_customer);
    // Put at the reader's own height, so that only the horizontal gap has to close.
    destination = ReplaceY(line.GetQueuePos(), _customer->Self().Position().y);
    _customer->MoveToDestination(destination);
    _customer->SetAnimation(CustomerAnimationType::Walk);
}

Routine CustomerMoveToLibraryDoorState::Execute() {
    return ArriveWithin(kLineRadius, destination);
}

void CustomerLibraryQueueState::Enter() {
    CustomerState::Enter();
    _customer->StopMoving();
    _customer->SetAnimation(CustomerAnimationType::Idle);
    const CustomerQueue& line = *_reader->cashierDoubleSide->customerQueue;
    // Taken once: Execute measures its end against this point, while the slot is looked up again
    // as the line moves.
    firstPos = ReplaceY(line.GetFirstPos(), _customer->Self().Position().y);
    WalkToSlot();
}

void CustomerLibraryQueueState::WalkToSlot() {
    const CustomerQueue& line = *_reader->cashierDoubleSide->customerQueue;
    indexinQueue = line.GetCustomerIndex(*_customer);
    _customer->MoveToDestination(ReplaceY(line.GetQueuePos(indexinQueue), _customer->Self().Position().y));
    _customer->SetAnimation(CustomerAnimationType::Walk);
}

void CustomerLibraryQueueState::FaceCashier() {
    const Vec3 at = _reader->cashierDoubleSide->Self().Position();
    _customer->Self().LookAt(ReplaceY(at, _customer->Self().Position().y));
}

Routine CustomerLibraryQueueState::Execute() {
    const CustomerQueue& line = *_reader->cashierDoubleSide->customerQueue;
    while (_customer->DistanceTo(firstPos) > kSlotRadius) {
        // The line has moved since the last walk began, so head for the new slot. Otherwise, once
        // in the slot, stand and face the cashier until the next move.
        if (line.GetCustomerIndex(*_customer) != indexinQueue) {
            WalkToSlot();
        } else if (_customer->DistanceTo(line.GetQueuePos(indexinQueue)) < kSlotRadius) {
            _customer->SetAnimation(CustomerAnimationType::Idle);
            FaceCashier();
        }
        co_await NextFrame();
    }
}

void CustomerCheckEmptyPlaceState::Enter() {
    _customer->SetAnimation(CustomerAnimationType::Idle);
}

// Tries once a frame until a shelf and a seat are found, or for as long as the checker component
// is missing. It comes before the paying state, so a reader pays only with a seat already held.
Routine CustomerCheckEmptyPlaceState::Execute() {
    while (!_reader->Office3Customer || !_reader->Office3Customer->IsConditionsOkToPay()) co_await NextFrame();
    // deskData can be read without a check here, because a successful try has just filled it.
    _reader->deskData->controller->ResetDeskModel(*_reader->deskData->model, true);
}

void CustomerLibraryWaitState::Enter() {
    _customer->StopMoving();
    _customer->SetAnimation(CustomerAnimationType::Idle);
    if (const Ref<Object>& look = _reader->cashierDoubleSide->lookAtPoint) {
        _customer->Self().LookAt(ReplaceY(look->Position(), _customer->Self().Position().y));
    }
}

// The helper is needed only to start the timer; this state doesn't look for one again while the
// bar fills.
Routine CustomerLibraryWaitState::Execute() {
    while (!_reader->cashierDoubleSide->HasCashierHelper()) co_await NextFrame();
    _reader->ShowTimer();
    while (!_reader->IsCompletedPayment()) co_await NextFrame();
}

void CustomerLibraryWaitState::Exit() {
    _reader->cashierDoubleSide->EndOfPayment(0);
}

void CustomerMoveToBookShelfZoneStateOffice3::Enter() {
    CustomerState::Enter();
    // The shelf was stored on the customer by the place check, which must have succeeded before
    // this state.
    const Ref<BookShelf> shelf = _customer->GetBookShelf().As<BookShelf>();
    _target = ReplaceY(shelf->_tableZoneRecieve->Self().Position(), _customer->Self().Position().y);
    _customer->MoveToDestination(_target);
    _customer->SetAnimation(CustomerAnimationType::Walk);
    Log::Info("CustomerMoveToBookShelfZoneState");
}

bool CustomerMoveToBookShelfZoneStateOffice3::IsReceivedToTarget() const {
    return Distance(_customer->Self().Position(), _target) < _reader->distanceFromBookShelf;
}

Routine CustomerMoveToBookShelfZoneStateOffice3::Execute() {
    while (!IsReceivedToTarget()) co_await NextFrame();
}

// Opens the stack for books, and Exit closes it again, so none can be added on the walk to the
// seat. The shelf is given up on arrival, before the books are collected.
void CustomerRecieveBookStateOffice3::Enter() {
    _reader->bookHolder->cantPush = false;
    _customer->StopMoving();
    _customer->SetAnimation(CustomerAnimationType::Collect);
    _customer->SetFreeShelf();
}

// Waits for a full stack, with no time limit: a reader short of one book stays at the shelf.
Routine CustomerRecieveBookStateOffice3::Execute() {
    while (!_reader->bookHolder->ReachMaximumCapacity()) co_await NextFrame();
    _customer->stateMachine->Shopping();
}

void CustomerRecieveBookStateOffice3::Exit() {
    _reader->bookHolder->cantPush = true;
}

void CustomerMoveToEmptyPlace::Enter() {
    _reader->bookHolder->cantPush = true;
    const bool hasPlace = _reader->deskData && _reader->deskData->placeHolderTransform;
    // Without a place the goal is where the reader stands, so the walk is over at once instead of
    // reading a missing transform.
    destination = hasPlace ? _reader->deskData->placeHolderTransform->Position() : _customer->Self().Position();
    destination = ReplaceY(destination, _customer->Self().Position().y);
    _customer->MoveToDestination(destination);
    _customer->SetAnimation(CustomerAnimationType::WalkWithPaper);
    Log::Info("CustomerMoveToEmptyPlace");
}

Routine CustomerMoveToEmptyPlace::Execute() {
    while (_customer->DistanceTo(destination) > kSeatRadius) co_await NextFrame();
}

void LibraryCustomerSitState::Enter() {
    const DeskControllerData& place = *_reader->deskData;
    // The desk's holder stays closed while the reader reads; Execute opens it when the time is up.
    place.model->bookHolder->cantPush = true;
    // The reading time varies from 5 s less to 12 s more than SittingTime: a SittingTime of 20
    // gives 15 to 32 s. A sum below zero ends the reading immediately.
    timer = _reader->SittingTime + Random::Range(kReadingFrom, kReadingTo);
    // The agent would steer the body while the tweens below place it on the seat, so it is off
    // until Exit.
    _customer->_agent->SetEnabled(false);
    Object& body = _customer->Self();
    const Vec3 seat = place.placeHolderTransform->Position();
    // Only x and z come from the seat; the height is the reader's own plus sitOffset.
    Tween::Move(body, Vec3{seat.x, body.Position().y + sitOffset, seat.z}, sitTransitionDuration);
    Tween::Rotate(body, place.placeHolderTransform->Euler(), sitTransitionDuration);
    // On the controller, which outlives this state and the reader's own routines.
    if (const Ref<Office3Controller>& office = Office3Controller::Instance()) {
        // Transport refuses while this flag is set. The reader may be gone when the delay ends, so
        // the reference is checked.
        office->After(kSitDelay, [reader = _reader] {
            if (reader) reader->holderBase->cantPush = false;
        });
    }
    _customer->SetAnimation(CustomerAnimationType::SitToRead);
}

Routine LibraryCustomerSitState::Execute() {
    while (timer >= 0) {
        co_await NextFrame();
        timer -= Time::Delta();
    }
    _reader->deskData->model->bookHolder->cantPush = false;
}

// The next states need both: an open stack to hand the book over, and the agent to walk out.
void LibraryCustomerSitState::Exit() {
    _customer->_agent->SetEnabled(true);
    _reader->bookHolder->cantPush = false;
}

// The change to a human waits for the handover: it comes as soon as the stack has no book, at once
// if it never had one.
Routine CustomerSendBookState::Execute() {
    while (_reader->bookHolder->HasBook()) co_await NextFrame();
    _reader->MorphToHuman();
}

void CustomerExitLibraryState::Enter() {
    _customer->holderBase->cantPush = true;
    // Taken off the list at the start of the walk, not at the exit. Create compares the list's
    // size with the limit, so a new reader can come in while this one is still on its way out.
    std::erase(CurrentOffice().customersList, _customer);
    destination =
        ReplaceY(CurrentOffice().customerManager->customerExitPoint->Position(), _customer->Self().Position().y);
    _customer->MoveToDestination(destination);
    _customer->SetAnimation(CustomerAnimationType::Walk);
}

Routine CustomerExitLibraryState::Execute() {
    co_await ArriveWithin(kExitRadius, destination);
    CurrentOffice().customerManager->Destroy(*_customer);
}

AbstractState& LibraryCustomerStateMachine::ConfigureStateMachine() {
    auto& reader = Self().Get<LibraryCustomer>();
    // The order of this array is the order of the visit, so a new state goes in at the place where
    // it should run.
    AbstractState* states[] = {
        &AddState<CustomerIdleState>(static_cast<CustomerBase&>(reader)),
        &AddState<CustomerMoveToLibraryDoorState>(reader),
        &AddState<CustomerLibraryQueueState>(reader),
        &AddState<CustomerCheckEmptyPlaceState>(reader),
        &AddState<CustomerLibraryWaitState>(reader),
        &AddState<CustomerMoveToBookShelfZoneStateOffice3>(reader),
        &AddState<CustomerRecieveBookStateOffice3>(reader),
        &AddState<CustomerMoveToEmptyPlace>(reader),
        &AddState<LibraryCustomerSitState>(reader),
        &AddState<CustomerSendBookState>(reader),
        &AddState<CustomerExitLibraryState>(reader),
    };
    // Eleven states get ten links. The last has none, since it ends by destroying the customer.
    for (size_t index = 0; index + 1 < std::size(states); ++index) states[index]->AddLink(*states[index + 1]);
    return *states[0];
}

bool CustomerManagerOffice3::CanMove() const {
    const Ref<Office3Controller>& office = Office3Controller::Instance();
    return office && !office->cashierList.empty();
}

// Needs an office and a cashierIndex within its list, or at() throws. Create checks both before it
// spawns anyone.
Ref<CashierDoubleSide> CustomerManagerOffice3::GetCashier() const {
    return Office3Controller::Instance()->cashierList.at(size_t(cashierIndex));
}

void CustomerManagerOffice3::InstantiateCustomer() {
    OfficeModel& office = CurrentOffice();
    auto& reader = office.customerFactory.Create(customerSpawnPoint->Position()).Get<LibraryCustomer>();
    // The animal key set here is what MorphToHuman later uses to find the matching human.
    reader.meshRenderer->SetModel(office.customerSkinSo->GetAnimalMesh());
    office.customersList.emplace_back(reader);
    reader.InitializeLibraryCustomer(*GetCashier());
}

Routine CustomerManagerOffice3::Create() {
    for (;;) {
        const Ref<Office3Controller>& office = Office3Controller::Instance();
        // The cashier may not be there yet, so the check is repeated each frame, without using up
        // a delay.
        if (!office || cashierIndex >= std::ssize(office->cashierList)) {
            co_await NextFrame();
            continue;
        }
        // At most one reader comes per delay, and a full office waits out a delay too before it is
        // counted again. randomDelays must not be empty, as one entry is picked each round.
        if (std::ssize(CurrentOffice().customersList) < GetTotalCustomer()) InstantiateCustomer();
        co_await Seconds(randomDelays[size_t(Random::Range(0, int(randomDelays.size())))]);
    }
}

} // namespace Quillmont
