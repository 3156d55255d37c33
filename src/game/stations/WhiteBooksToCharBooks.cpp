/*
 * Turns boxes of white books into boxes of _outputBookType. A box sent to whiteBookHolder calls
 * OnInputArrived, and Convert lifts the top box, lays it at the writing point and, after the
 * writing time, puts a new box in its place. That box jumps to the spawn point and passes through
 * _boxHolder on its way to the table holder, from which Transport hands it out.
 */
#include "game/stations/WhiteBooksToCharBooks.h"

#include "engine/motion/Tween.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/kernel/messages/StationMessages.h"

namespace Quillmont {
namespace {

constexpr float kOpenSeconds = 0.225f;
constexpr float kWriteSeconds = 2;
constexpr float kJumpSeconds = 0.45f;
constexpr float kJumpHeight = 2.5f;

} // namespace

void WhiteBooksToCharBooks::OnCreated() {
    _WhiteBookHolderZone->SetBoxHolder(*whiteBookHolder);
    OfferBoxesOf(_outputBookType);
}

void WhiteBooksToCharBooks::OnEnabled() {
    WhileEnabled(BoxTransportToHolderStart::OnExecute(), &WhiteBooksToCharBooks::OnBoxSent);
}

void WhiteBooksToCharBooks::OnFirstFrame() {
    auto& office = Simulation::GetModel<Office1Model>();
    office.characterBookDeskZoneList.push_back(_WhiteBookHolderZone);
    office.getCharBookZoneList.push_back(this);
}

void WhiteBooksToCharBooks::OnBoxSent(const BoxTransportToHolderStart& transport) {
    if (transport.toHolder == whiteBookHolder) OnInputArrived();
}

Routine WhiteBooksToCharBooks::Convert() {
    while (whiteBookHolder->HasBox()) {
        const Ref<BoxInstance> white = whiteBookHolder->LiftTop();
        // A tween from the box's delivery may still be running and would pull against the move
        // below.
        Tween::KillAll(white->Self());
        Tween::Move(white->Self(), lastWhiteBookPoint->Position(), kOpenSeconds);
        // The move is not awaited: its 0.225 seconds are part of these two.
        co_await Seconds(kWriteSeconds);
        // The holder can change during the wait. If the box can no longer be popped, no written
        // box is made for it, and the loop looks at the holder again.
        if (!whiteBookHolder->PopMovedBox(white)) continue;

        const Ref<BoxInstance> written = CreateBox(_outputBookType, *lastWhiteBookPoint);
        Tween::Jump(written->Self(), _spawnPoint->Position(), kJumpHeight, 1, kJumpSeconds).Ease(Ease::InQuad);
        co_await Seconds(kStagingSeconds);
        _boxHolder->Push(*written);
        TransportToTable(*_TableboxHolder);
    }
}

void WhiteBooksToCharBooks::Transport(BoxHolder& targetHolder) {
    if (HandOverBox(*_TableboxHolder, targetHolder)) Simulation::Schedule<RawBookToCharBookInteraction>();
}

} // namespace Quillmont
