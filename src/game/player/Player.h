#pragma once

#include "game/stacks/BookHolder.h"
#include "game/stacks/BoxHolder.h"
#include "game/stacks/PaperHolder.h"
#include "game/stacks/ToyHolder.h"

namespace Corvex {
class ParticleFlow;
}

namespace Quillmont {

class AnimationController;
class PlayerBoosterController;
class PlayerMaxLabel;
class PlayerMovementController;
class PlayerTransportCheck;

/// Marks a body for which the upgrade zones open their windows.
class IUpgradable {
public:
    virtual ~IUpgradable() = default;
};

/// The manager: hands the items that he carries to other stacks, keeps his speed and capacity in step with upgrades and
/// boosters, and chooses his animation. Zones know his body by this component.
class Player final : public Component,
                     public PaperTransporter,
                     public BoxTransporter,
                     public BookTransporter,
                     public ToyTransporter,
                     public IVisibleHolder,
                     public IUpgradable,
                     public ContactListener {
public:
    PaperHolder& HolderOf(Kind<PaperHolder>) override { return *_paperHolder; }
    BoxHolder& HolderOf(Kind<BoxHolder>) override { return *_boxHolder; }
    BookHolder& HolderOf(Kind<BookHolder>) override { return *_bookHolder; }
    ToyHolder& HolderOf(Kind<ToyHolder>) override { return *_toyHolder; }

    void Transport(PaperHolder& newHolder) override;
    void Transport(BoxHolder& newHolder) override;
    void Transport(BookHolder& newHolder) override;
    /// Toys leave him only when a station pulls them.
    void Transport(ToyHolder&) override {}

    /// Whether he stands still.
    bool Stopped() const;
    void OnTransportationStopped();
    /// Applies the upgrades' speed and capacity, unless a booster overrides them.
    void SetData();

    Ref<PaperHolder> _paperHolder;
    Ref<BoxHolder> _boxHolder;
    Ref<BookHolder> _bookHolder;
    Ref<ToyHolder> _toyHolder;
    Ref<PlayerMovementController> _playerMovementController;
    Ref<AnimationController> _animationController;
    Ref<PlayerMaxLabel> _maxLabel;
    Ref<PlayerBoosterController> playerBoosterController; ///< May be absent.
    Ref<Object> playerTokenReceivePoint;                  ///< Where collected tokens fly to.
    Ref<ParticleFlow> particleCash, particleGem;          ///< Stream from him into the zone that he pays.
    Ref<PlayerTransportCheck> _playerTransportCheck;
    bool isActiveFeverMode = false;
    bool isActiveScooter = false;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnTriggerExit(Collider& volume) override;

    void ActiveScooter();
    void DeactiveScooter();
    void ActiveFeverMode();
    void DeactiveFeverMode();
    void ShowBoosters();
    void SetCapacity(int capacity);
    void MakeAnimDecision();
    bool IsCarrying() const;
};

} // namespace Quillmont
