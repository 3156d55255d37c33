/*
 * Boxes wait hidden in a queue under the pool; the show takes one, moves it under itself and
 * tweens it through its poses. It remembers that box as the last one, and closing and jumping act
 * on it alone. A box keeps a reference to the pool that made it, which is how it goes back.
 */
#include "game/customers/PackingBox.h"

#include "engine/motion/Tween.h"
#include "engine/render/ParticleSystem.h"

namespace Quillmont {
namespace {

constexpr float kJumpHeight = 2.5f;
constexpr float kShakeStrength = 140;
constexpr int kShakeVibrato = 32;
constexpr float kShakeRandomness = 90;

} // namespace

void OutdoorPackObject::Show(bool open) {
    openObject->SetActive(open);
    closedObject->SetActive(!open);
}

void OutdoorPackObject::ReturnToPool() {
    Log::Info("returning to pool");
    // A tween still running would go on changing the pose of a box that already waits in the
    // queue.
    Tween::KillAll(Self());
    Self().Hide();
    Self().SetLocalScale(0);
    pool->ReturnToPool(*this);
}

void OutdoorPackPool::Fill() {
    // A box that went with its buyer is gone from the queue too.
    std::erase_if(pool, [](const Ref<OutdoorPackObject>& ready) { return !ready; });
    // Returned boxes can lift the queue above the target, and then nothing is made: with 8 ready
    // two are added, with 11 none.
    while (pool.size() < size_t(kReadyBoxes)) {
        auto& made = Instantiate(box, Self()).Get<OutdoorPackObject>();
        made.pool = *this;
        made.Self().Hide();
        pool.emplace_back(made);
    }
}

Object& OutdoorPackPool::GetPackBox() {
    // Before the first frame the queue may be empty, so it is filled before the front is read, and
    // again afterwards to replace the box taken.
    Fill();
    Object& next = pool.front()->Self();
    pool.pop_front();
    Fill();
    return next;
}

void OutdoorPackPool::ReturnToPool(OutdoorPackObject& returned) {
    returned.Self().SetParent(Self(), Keep::LocalPose);
    pool.emplace_back(returned);
}

Routine OutdoorPackingBoxAnimation::AppearPackingBox() {
    const Ref<Object> box = packPool->GetPackBox();
    lastAppeared = box->Get<OutdoorPackObject>();
    box->SetParent(Self(), Keep::LocalPose);
    box->SetLocalPosition(appearPoint_00.position)
        .SetLocalEuler(appearPoint_00.euler)
        .SetLocalScale(appearPoint_00.scale)
        .Show();
    // Of 0.5 seconds each leg gets 0.25. The routine ends as the second leg starts, so the box is
    // still moving then.
    const float half = appearDuration / 2;
    Tween::LocalMove(*box, appearPoint_01.position, half).Ease(ease01);
    Tween::LocalRotate(*box, appearPoint_01.euler, half).Ease(ease01);
    Tween::Scale(*box, appearPoint_01.scale, half).Ease(ease01);
    co_await Seconds(half);
    // A box that has been taken off the counter meanwhile is no longer the show's to move.
    if (!box || !box->IsInside(Self())) co_return;
    Tween::LocalMove(*box, appearPoint_02.position, half).Ease(ease02);
    Tween::LocalRotate(*box, appearPoint_02.euler, half).Ease(ease02);
    if (packagingParticles) packagingParticles->Play();
}

void OutdoorPackingBoxAnimation::CloseBox() {
    if (lastAppeared) lastAppeared->Close();
}

void OutdoorPackingBoxAnimation::JumpBox(float duration, const Vec3& target) {
    if (!lastAppeared) return;
    Object& box = lastAppeared->Self();
    Tween::Jump(box, target, kJumpHeight, 1, duration);
    Tween::ShakeRotation(box, Vec3(kShakeStrength), duration, kShakeVibrato, kShakeRandomness);
}

} // namespace Quillmont
