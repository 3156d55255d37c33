// The packing box that pops up on a counter or a packing table, takes what was sold and closes over it.
#pragma once

#include <deque>

#include "engine/motion/Ease.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/Quillmont.h"

namespace Engine {
class ParticleSystem;
}

namespace Quillmont {

class OutdoorPackPool;

/// One box, with its open and its closed model. It opens whenever it is shown.
class OutdoorPackObject final : public Component {
public:
    void Open() { Show(true); }
    void Close() { Show(false); }
    /// Hides it and gives it back to the pool that made it.
    void ReturnToPool();
    bool IsOpen() const { return openObject->IsActive(); }

    Ref<Object> closedObject;
    Ref<Object> openObject;
    Ref<OutdoorPackPool> pool;

private:
    void OnEnabled() override { Open(); }
    void Show(bool open);
};

/// Keeps boxes ready under itself. Each box handed out is replaced, since a sold box leaves with its buyer.
class OutdoorPackPool final : public Component {
public:
    static constexpr int kReadyBoxes = 10;

    Object& GetPackBox();
    void ReturnToPool(OutdoorPackObject& box);
    int Ready() const { return int(pool.size()); }

    Template box; ///< A root with an `OutdoorPackObject`.

private:
    void OnFirstFrame() override { Fill(); }
    void Fill();

    std::deque<Ref<OutdoorPackObject>> pool;
};

/// The box show: a box pops up from the start pose, grows through the middle pose and settles at the end pose, all in
/// the show object's own space.
class OutdoorPackingBoxAnimation final : public Component {
public:
    struct Pose {
        Vec3 position = kZero;
        Vec3 euler = kZero;
        Vec3 scale = kOne;
    };

    /// Takes a box at once and makes it `lastAppeared`; the show runs for `appearDuration`.
    Routine AppearPackingBox();
    void PlayAppearBox() { StartRoutine(AppearPackingBox()); }
    /// The same, for trying the poses out.
    void DevAppear() { PlayAppearBox(); }
    Vec3 GetBoxWorldPosition() const { return Self().ToWorld(appearPoint_02.position); }
    Ref<Object> GetBoxTransform() const { return lastAppeared ? &lastAppeared->Self() : nullptr; }
    void CloseBox();
    /// Throws the last box onto `target`, turning it wildly on the way.
    void JumpBox(float duration, const Vec3& target);
    float GetDuration() const { return appearDuration; }

    Ref<OutdoorPackObject> lastAppeared;
    Ease ease01 = Ease::OutBack;
    Ease ease02 = Ease::OutQuad;
    float appearDuration = 0.5f; ///< Seconds.
    Pose appearPoint_00{.scale = kZero};
    Pose appearPoint_01;
    Pose appearPoint_02; ///< Its scale is not used: the box keeps the middle one.
    Ref<OutdoorPackPool> packPool;
    Ref<ParticleSystem> packagingParticles; ///< May be absent.
};

/// What a counter packs its sales with.
class CashierPackingSystem final : public Component {
public:
    Ref<OutdoorPackingBoxAnimation> packingBoxAnimationSystem;
};

} // namespace Quillmont
