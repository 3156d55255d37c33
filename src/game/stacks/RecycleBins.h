// Places where a carrier gets rid of its load.
#pragma once

#include "game/stacks/BookHolder.h"
#include "game/stacks/BoxHolder.h"
#include "game/stacks/ObjectStackJuicy.h"
#include "game/stacks/PaperHolder.h"

namespace Quillmont {

/// Takes items one at a time onto its own stack, which needs room for one, and destroys them there.
template <class Item, class Stack>
class RecycleBin : public ReceiveZone<Item, Stack> {
protected:
    using typename ReceiveZone<Item, Stack>::Carrier;

    RecycleBin() : ReceiveZone<Item, Stack>(TransferZone::kFastPeriod) {}

    Routine TransportRoutine(Ref<Carrier> carrier, Ref<Stack> load) override {
        while (load && !load->IsEmpty()) {
            co_await Seconds(this->_period);
            if (carrier) carrier->Transport(*this->_holder);
            // On its own, so that nothing is left lying on the bin when the carrier walks off.
            this->StartRoutine(Swallow());
            co_await Seconds(kSwallowSeconds);
        }
        if (load) load->OnHolderGetEmpty();
    }

private:
    static constexpr float kSwallowSeconds = 0.1f;

    Routine Swallow() {
        Stack& mouth = *this->_holder;
        if (!mouth.IsEmpty()) ObjectStackJuicy::DropInto(mouth.Top()->Self(), mouth.Self().Position(), kSwallowSeconds);
        co_await Seconds(kSwallowSeconds);
        this->_holder->PopDestroy();
    }
};

class BookRecycleBin final : public RecycleBin<BoxInstance, BoxHolder> {};

class PaperRecycleBin final : public RecycleBin<PaperInstance, PaperHolder> {
public:
    void StopTransporting(Carrier& carrier) override;
};

/// Where the goat eats books.
class RecycleGoatZone final : public ReceiveZone<BookInstance, BookHolder> {
public:
    RecycleGoatZone() : ReceiveZone(kFastPeriod) {}
    void StopTransporting(Carrier& carrier) override;
    void PlayGoatEatingSound();

    Ref<ParticleSystem> ps;
    Ref<Animator> anim;

private:
    /// It idles until it is fed, whatever its effect does when shown.
    void OnFirstFrame() override { SetEating(false); }
    Routine TransportRoutine(Ref<Carrier> carrier, Ref<BookHolder> load) override;
    void SetEating(bool eating);
};

class RecycleGoat final : public Component {
public:
    Ref<RecycleGoatZone> zone;
};

} // namespace Quillmont
