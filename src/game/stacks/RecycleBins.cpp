/*
 * Feeds a carrier's books to the goat one per period and keeps its animation and particles in step
 * with that. The goat eats from the start of a load until the load is empty or the carrier leaves.
 */
#include "game/stacks/RecycleBins.h"

#include "engine/motion/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/sound/AudioManager.h"

namespace Quillmont {

void PaperRecycleBin::StopTransporting(Carrier& carrier) {
    carrier.OwnStack().OnTransportationStopped();
    StopServing(carrier.OwnStack());
}

Routine RecycleGoatZone::TransportRoutine(Ref<Carrier> carrier, Ref<BookHolder> load) {
    if (load->HasBook()) SetEating(true);
    PlayGoatEatingSound();
    while (load && load->HasBook()) {
        co_await Seconds(_period);
        // The carrier and its load are tested separately after the wait, since either may have
        // gone in the meantime.
        if (carrier) carrier->Transport(*_holder);
        _holder->PopDestroyWithEffect();
    }
    SetEating(false);
    if (load) load->OnHolderGetEmpty();
}

void RecycleGoatZone::StopTransporting(Carrier& carrier) {
    // The goat goes on eating while another carrier is still being served.
    if (StopServing(carrier.OwnStack()) && !ServesAnyone()) SetEating(false);
}

void RecycleGoatZone::SetEating(bool eating) {
    anim->SetBool("eat", eating);
    if (eating) {
        ps->Play();
    } else {
        ps->Stop();
    }
}

void RecycleGoatZone::PlayGoatEatingSound() {
    AudioManager::PlaySoundEffect(AudioType::GoatEatingBook);
}

} // namespace Quillmont
