/*
 * Runs a box desk from arriving input to the hand-over of finished boxes, and animates it
 * meanwhile. Input starts a single routine around the derived desk's Convert, and the events
 * before and after it switch ConverterAnimation between work and rest.
 */
#include "game/stations/BoxMakingTable.h"

#include "engine/motion/Animator.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/kernel/messages/StationMessages.h"

namespace Quillmont {

bool HandOverBox(BoxHolder& finished, BoxHolder& targetHolder) {
    const BookTypeOffice1 wanted = targetHolder._inputBookType;
    // A carrier set to None or AllCharBooks fits any desk; one set to a single type fits only a
    // desk whose stack has that type.
    const bool fits =
        wanted == finished._inputBookType || wanted == BookTypeOffice1::AllCharBooks || wanted == BookTypeOffice1::None;
    if (!finished.HasBox() || !fits || !targetHolder.Accepts()) return false;

    auto& finish = Simulation::Schedule<BoxTransportToHolderFinish>();
    // Read before the Pop below, after which the top would be another box or none.
    finish.box = finished.Top();
    finish.fromHolder = finished;
    finish.toHolder = targetHolder;
    targetHolder.Push(*finished.Pop());
    return true;
}

void BoxMakingTable::OfferBoxesOf(BookTypeOffice1 type) {
    _boxHolderZone->SetBookType(type);
    _boxHolderZone->SetTransporter(*this, 0);
}

void BoxMakingTable::OnInputArrived() {
    Simulation::Schedule<PutPaperOnPapertToBox>();
    // Input that comes during a run needs no new one, since Convert goes on until all is used up.
    // A second routine would raise the start and stop events twice.
    if (!IsConverting()) _run = StartRoutine(Run());
}

Routine BoxMakingTable::Run() {
    OnStartConverting();
    co_await Convert();
    OnStopConverting();
    OnTableBecameEmpty();
}

BoxInstance& BoxMakingTable::CreateBox(BookTypeOffice1 type, const Object& place) const {
    const Quat upright = place.Rotation() * BoxInstance::kUpsideDown;
    BoxInstance& box = Simulation::GetModel<Office1Model>().boxFactory.Create(place.Position(), upright);
    box.GetBook(type);
    return box;
}

void BoxMakingTable::TransportToTable(BoxHolder& targetHolder) {
    if (_boxHolder->HasBox() && targetHolder.Accepts()) targetHolder.Push(*_boxHolder->Pop());
}

void ConverterAnimation::OnEnabled() {
    WhileEnabled(table->OnStartConverting, [this] { ShowWorking(true); });
    WhileEnabled(table->OnStopConverting, [this] { ShowWorking(false); });
}

void ConverterAnimation::ShowWorking(bool working) {
    _animator->SetBool("Working", working);
    if (_idleParticle) _idleParticle->SetActive(!working);
    if (ps) ps->SetActive(working);
}

} // namespace Quillmont
