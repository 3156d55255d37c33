#include "game/stacks/PaperHolder.h"

#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/stacks/ItemPools.h"
#include "game/stacks/ObjectStackJuicy.h"

namespace Quillmont {
namespace {

constexpr int kMostTwistDegrees = 10;

} // namespace

void PaperInstance::SetPaper(int lvl) {
    face->SetModel(sp.at(size_t(lvl)));
    paperLvl = lvl;
}

void PaperInstance::SetShade(int layer) {
    // Capacities are even, so a full stack ends in white.
    body->SetTint(layer % 2 == 0 ? alternateShade : Color{});
}

void PaperHolder::OnCreated() {
    Holder::OnCreated();
    if (particle) _particleOriginalLocalPosition = particle->Self().LocalPosition();
}

void PaperHolder::Push(Ref<PaperInstance> paper) {
    if (!paper) return;
    _items.push_back(paper);
    OnPushObjectAtIndex(Count() - 1);
    if (Count() == 1) OnStartPush();
    // A desk that was waiting for this very sheet may have used it up already.
    if (Top() != paper) return;
    GetPositionInHolder(*paper);
    NameTop("paper ");
    if (!particle) return;
    particle->Play();
    particle->Self().SetLocalPosition(_particleOriginalLocalPosition + particleOffset * float(Count()));
}

void PaperHolder::GetPositionInHolder(PaperInstance& paper) {
    Object& sheet = paper.Self();
    Adopt(paper);
    paper.SetShade(QuotientOrZero(Count() - 1, organizer.FullRawAmount()));
    const int twist = randomizeRotation ? Random::Range(-kMostTwistDegrees, kMostTwistDegrees) : 0;
    sheet.SetEuler(Self().Euler() + Vec3(0, twist, 0));
    // The joints of the player's stack turn every sheet alike, so there the twist goes on what is seen of it.
    paper.body->Self().SetLocalEuler({0, isPlayer ? twist : 0, 0});

    const Vec3 slot = TopSlot(paper);
    if (animationType == AnimationType::NoAnimatiom) {
        ObjectStackJuicy::SimpleStack(sheet, slot, holderSpace);
        OnMoveFinished(sheet);
    } else if (animationType == AnimationType::Jump) {
        ObjectStackJuicy::StackLocal(sheet, slot, holderSpace).OnComplete(*this, [this, &sheet] {
            OnMoveFinished(sheet);
        });
    }
}

Ref<PaperInstance> PaperHolder::Pop() {
    return TakeTop(false);
}

Ref<PaperInstance> PaperHolder::PopAddToPlayer() {
    const Ref<PaperInstance> paper = TakeTop(true);
    if (paper) SetFakeCount(-1);
    return paper;
}

Ref<PaperInstance> PaperHolder::TakeTop(bool forPlayer) {
    const Ref<PaperInstance> paper = Top();
    if (!paper) {
        OnHolderGetEmpty();
        return nullptr;
    }
    OnPopObjectAtIndex(Count() - 1);
    if (!forPlayer) OnPop();
    std::erase(_items, paper);
    if (!forPlayer && bindingAnim) bindingAnim->SetEnabled(HasPaper());
    if (IsEmpty()) {
        OnHolderGetEmpty();
        OnEndPop();
    }
    if (sway) sway->PopObject();
    return paper;
}

bool PaperHolder::PopDestroy() {
    const Ref<PaperInstance> paper = Pop();
    if (!paper) return false;
    Tween::KillAll(paper->Self());
    // A sheet that no pool handed out has none to go back to.
    if (const Ref<PaperPoolSO> pool = paper->pool)
        pool->Return(*paper);
    else
        Destroy(paper->Self());
    return true;
}

} // namespace Quillmont
