// Sheets of paper, their stacks and their zones.
#pragma once

#include "game/stacks/TransferZone.h"

namespace Engine {
class Animator;
class MeshRenderer;
class ParticleSystem;
} // namespace Engine

namespace Quillmont {

class PaperPoolSO;

/// A sheet. Its print shows the level of the printer that made it.
class PaperInstance final : public ITransportable {
public:
    void SetPaper(int lvl);
    /// Neighbours in a stack differ in shade, so that they can be told apart.
    void SetShade(int layer);

    int paperLvl = 0;
    std::vector<std::string> sp; ///< The model of the print, by level.
    Ref<MeshRenderer> face;
    Ref<MeshRenderer> body;
    Color alternateShade;
    Ref<PaperPoolSO> pool; ///< The one that handed it out, which takes it back.
};

/// A stack of sheets. Pushing has no capacity test: callers who care ask `ReachMaxPaper` first.
class PaperHolder final : public ItemHolder<PaperInstance, PaperOrganizer> {
public:
    PaperHolder() { stackLocalRotation = {1, 0, 0.0525f, 0}; }

    void Push(Ref<PaperInstance> paper);
    Ref<PaperInstance> Pop();
    /// A quieter pop for a sheet that goes to the player, which also withdraws its promise.
    Ref<PaperInstance> PopAddToPlayer();
    /// Returns the top sheet to the pool; false if there was none.
    bool PopDestroy();

    int NumberOfPapers() const { return Count(); }
    bool HasPaper() const { return !IsEmpty(); }
    bool ReachMaxPaper() { return ReachMaximumCapacity(); }
    void SetFakeCount(int amount) { fakeCountAfterTransport += amount; }

    bool randomizeRotation = true;
    int fakeCountAfterTransport = 0; ///< Sheets held or promised, by which staff spread their deliveries.
    bool stopGetPaper = false;       ///< While set, printer tables hand it nothing.
    Ref<Animator> bindingAnim;       ///< Runs while sheets are being taken; may be absent.
    Ref<ParticleSystem> particle;    ///< Plays at the top on every push; may be absent.
    Vec3 particleOffset = kZero;     ///< Per sheet.

private:
    void OnCreated() override;
    void GetPositionInHolder(PaperInstance& paper);
    Ref<PaperInstance> TakeTop(bool forPlayer);

    Vec3 _particleOriginalLocalPosition = kZero;
};

using PaperTransporter = ITransporter<PaperInstance, PaperHolder>;

class PaperHolderZoneReceive : public ReceiveZone<PaperInstance, PaperHolder> {
public:
    PaperHolderZoneReceive() : ReceiveZone(kFastPeriod) {}
    void SetPaperHolder(PaperHolder& holder) { SetHolder(holder); }
};

class PaperHolderZoneSend final : public SendZone<PaperInstance, PaperHolder> {
public:
    PaperHolderZoneSend() : SendZone(kFastPeriod) {}
};

} // namespace Quillmont
