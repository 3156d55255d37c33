/*
 * Runs the packing table as a check made every frame, which either sends off a finished vehicle or
 * takes one book and starts a routine that boxes it. The `packing` flag keeps this to one box at a
 * time, and the vehicle's loaded count rises only when a box has landed. Fever speeds up the waits
 * and jumps, but a change of it is held back while a box is being packed, so one packing runs at
 * one speed throughout.
 */
#include "game/bookstore/OutdoorPackingSystem.h"

#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/bookstore/OutdoorVehicles.h"
#include "game/boosters/ActiveBoosterReaction.h"
#include "game/boosters/BoosterController.h"
#include "game/customers/PackingBox.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/stacks/BookHolder.h"
#include "game/stacks/TokenHolder.h"

namespace Quillmont {
namespace {

constexpr float kBoxShowSeconds = 1; ///< Not shortened in fever.
constexpr float kBookJumpHeight = 2;
constexpr float kBookJumpSeconds = 1.05f;
constexpr float kBookLandSeconds = 1.1f;
constexpr float kPackSeconds = 1;
constexpr float kBoxJumpSeconds = 1.05f;
constexpr float kBoxLandSeconds = 1.25f;
constexpr float kTokenSeconds = 0.05f;
constexpr float kFever = 2;

} // namespace

// Four consecutive packings do not cycle through the genres: each draw is weighted, 30% for index
// 0, 15% for 1, 30% for 2 and 25% for 3.
int FirstGenreTried(float draw) {
    if (draw < 0.3f) return 0;
    if (draw < 0.45f) return 1;
    if (draw < 0.75f) return 2;
    return 3;
}

// Packer

void OutdoorWorkerAnimation::OnCreated() {
    ShowRing(false);
}

void OutdoorWorkerAnimation::ShowRing(bool shown) {
    if (canvasGroup) canvasGroup->SetAlpha(shown ? 1 : 0);
}

void OutdoorWorkerAnimation::StartPacking(float duration) {
    // A new packing replaces one still running, so two routines never drive the ring together.
    if (packingRoutine.Running()) {
        ShowRing(false);
        packingRoutine.Stop();
    }
    packingRoutine = StartRoutine(Pack(duration));
}

Routine OutdoorWorkerAnimation::Pack(float duration) {
    ShowRing(true);
    if (workerAnimator) {
        workerAnimator->SetBool("Packing", true);
        // Shorter packings play faster: 1 second gives 1.25, and 0.5 seconds in fever gives 1.5.
        workerAnimator->SetFloat("PackingSpeed", 0.25f / duration + 1);
    }
    for (float progress = 0; progress <= 1;) {
        progress += Time::Delta() / duration;
        if (packFillImg) packFillImg->SetFill(progress);
        co_await NextFrame();
    }
    ShowRing(false);
    if (workerAnimator) workerAnimator->SetBool("Packing", false);
}

// Table

Ref<OutdoorPackingSystem>& OutdoorPackingSystem::Instance() {
    return Simulation::GetModel<Ref<OutdoorPackingSystem>>();
}

void OutdoorPackingSystem::OnCreated() {
    // A second table destroys itself and returns before it listens to any holder, so the first
    // keeps its place.
    if (Instance() && Instance().Get() != this) {
        Self().Destroy();
        return;
    }
    Instance() = this;
    if (tokenHolder) tokenHolder->SetParent(*this);
    for (const Ref<BookHolder>& holder : Holders()) {
        if (holder) Listen(holder->OnPop, [this] { PoppedBook(); });
    }
}

void OutdoorPackingSystem::OnFirstFrame() {
    feverSpeedMultiplier = 1;
    if (activeBoosterReaction)
        activeBoosterReaction->SetFeverModeAction([this] { ActiveFever(); }, [this] { DeactiveFever(); });
}

void OutdoorPackingSystem::OnEnabled() {
    // A table bought is made and hidden at once until its unlock show: it is the one again once shown.
    if (!Instance()) Instance() = this;
}

void OutdoorPackingSystem::OnDisabled() {
    // Only the current table clears the slot; a duplicate being removed must not unseat the first.
    if (Instance().Get() == this) Instance() = nullptr;
}

void OutdoorPackingSystem::PoppedBook() {
    // Counts a book as it leaves a holder, before its box has reached the vehicle.
    PlayerprefManager::Add(kDeliveredKey, 1);
}

void OutdoorPackingSystem::CheckOrder() {
    if (packing) {
        if (debug) Log::Info("packing!");
        return;
    }
    if (!vehicle) {
        if (debug) Log::Info("no vehicle!");
        return;
    }
    if (!vehicle->vehicleBookOrder) {
        if (debug) Log::Info("no order!");
        return;
    }
    if (vehicle->HasCompletedOrder()) {
        // The table lets go of the vehicle before telling it to leave, so later checks find none
        // until another arrives.
        const Ref<OutdoorVehicle> leaving = vehicle;
        vehicle = nullptr;
        leaving->Leave();
        return;
    }
    int genre = FirstGenreTried(Random::Value());
    Ref<BookInstance> book = TryGenre(genre);
    // Falls back to the genres in order and keeps `genre` in step with the book found, as the
    // routine later credits that genre. A draw of 0.5 tries 2 first, then 0, 1, 2 and 3 until one
    // yields a book.
    for (int next = 0; !book && next < int(kOrderGenres.size()); ++next) book = TryGenre(genre = next);
    if (!book) return;
    // A fever change that waited for the last packing counts from this one on, whichever routine resumed first.
    ApplyPendingFever();
    StartRoutine(PackingRoutine(book, genre));
}

Ref<BookInstance> OutdoorPackingSystem::TryGenre(int genre) {
    const OutdoorVehicleOrder& order = vehicle->GetOrder();
    const Ref<BookHolder> holder = Holders().at(size_t(genre));
    // Takes a book only while the order still lacks that genre: with 2 loaded of 3 requested it
    // pops one, with 3 of 3 it leaves the holder alone.
    if (!holder || order.Loaded(genre) >= order.Requested(genre) || !holder->HasBook()) return nullptr;
    return holder->Pop();
}

Routine OutdoorPackingSystem::PackingRoutine(Ref<BookInstance> book, int genre) {
    packing = true;
    // Kept for the whole routine, because `vehicle` may change during the waits and the box
    // belongs to the one it was packed for.
    const Ref<OutdoorVehicle> target = vehicle;
    packingBoxAnimation->PlayAppearBox();
    const Ref<OutdoorPackObject> box = packingBoxAnimation->lastAppeared;
    co_await Seconds(kBoxShowSeconds);
    if (book && box) book->Self().SetParent(box->Self(), Keep::WorldPose);
    co_await NextFrame();

    if (book) {
        Tween::Jump(book->Self(), packingBoxAnimation->GetBoxWorldPosition(), kBookJumpHeight, 1,
                    kBookJumpSeconds / feverSpeedMultiplier);
    }
    // Slightly longer than the jump, so the book has landed before packing starts: 1.1 against
    // 1.05 seconds, or 0.55 against 0.525 in fever.
    co_await Seconds(kBookLandSeconds / feverSpeedMultiplier);
    workerAnimation->StartPacking(kPackSeconds / feverSpeedMultiplier);
    co_await Seconds(kPackSeconds / feverSpeedMultiplier);

    packingBoxAnimation->CloseBox();
    if (book) Destroy(book->Self());
    if (target && box) packingBoxAnimation->JumpBox(kBoxJumpSeconds / feverSpeedMultiplier, target->GetEmptySpace());
    co_await Seconds(kBoxLandSeconds / feverSpeedMultiplier);

    // Checked again after the waits, since the vehicle or the box may have gone meanwhile. Without
    // the vehicle, the box goes back to its pool and nothing is credited.
    if (target && box) {
        target->Load(box->Self());
        OutdoorVehicleOrder& order = target->GetOrder();
        // The count is raised before `OnPacked`, so its listeners see the order with this box
        // included.
        order.SetLoaded(genre, order.Loaded(genre) + 1);
        OnPacked();
    } else if (box) {
        box->ReturnToPool();
    }
    // Cleared last: until then `CheckOrder` starts no other box and fever changes stay pending.
    packing = false;
}

Routine OutdoorPackingSystem::MkeToken(int tokens) {
    for (int laid = 0; laid < tokens; ++laid) {
        const OfficeModel& office = CurrentOffice();
        // Looked up for each token, so a booster that starts or ends midway changes the worth of
        // the tokens still to come.
        const bool doubled = office.boosterController && office.boosterController->_IsActivexIncome;
        tokenHolder->AddTokenAmount((doubled ? office.xIncomeCurrency : office.normalCurrency).Amount);
        makeToken->Creat(*tokenHolder);
        co_await Seconds(kTokenSeconds);
    }
}

void OutdoorPackingSystem::ActiveFever() {
    if (feverObj) feverObj->Show();
    SetFever(kFever);
}

void OutdoorPackingSystem::DeactiveFever() {
    if (feverObj) feverObj->Hide();
    SetFever(1);
}

void OutdoorPackingSystem::SetFever(float multiplier) {
    // Drops an earlier change that is still waiting, so only the latest one takes effect.
    packingFeverModeQueueCommand.Stop();
    _pendingFever.reset();
    if (!packing) {
        feverSpeedMultiplier = multiplier;
        return;
    }
    _pendingFever = multiplier;
    packingFeverModeQueueCommand = StartRoutine(QueueCommand([this] {
        if (_pendingFever) feverSpeedMultiplier = *std::exchange(_pendingFever, std::nullopt);
    }));
}

void OutdoorPackingSystem::ApplyPendingFever() {
    packingFeverModeQueueCommand.Stop();
    // The exchange empties the pending value, so it is applied once, either here or by the queued
    // command.
    if (_pendingFever) feverSpeedMultiplier = *std::exchange(_pendingFever, std::nullopt);
}

Routine OutdoorPackingSystem::QueueCommand(std::function<void()> command) {
    co_await NextFrame();
    while (packing) co_await NextFrame();
    command();
}

} // namespace Quillmont
