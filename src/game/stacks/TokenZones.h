// Where the player picks up what his stations have earned.
#pragma once

#include "game/stacks/TokenHolder.h"
#include "game/stacks/Zone.h"

namespace Corvex {
class ParticleFlow;
}

namespace Quillmont {

class Player;
class TokenZone;

/// Links a pile's zone to the stream that shows its money going to the player.
class TokenController : public Component {
public:
    Ref<TokenZone> _tokenHolderZone;
    Ref<ParticleFlow> particleFlow;

private:
    void OnFirstFrame() override;
};

class TokenController_Gem final : public TokenController {};

/// Collects a whole pile when the player walks in. Walking in on an empty pile starts nothing.
class TokenZone : public Zone {
public:
    void OnTriggerEnter(Collider& body) override;
    void OnTriggerExit(Collider& body) override;

    Ref<TokenController> _tokenController;
    bool isInZone = false;

protected:
    virtual void Collect(Player& player) = 0;
    /// Takes what has been laid since, while the player stays.
    virtual void CollectNewToken(Player&) {}

    /// A zone that is hidden under the player hears of no exit.
    void OnDisabled() override { isInZone = false; }
    void KeepCollecting(Player& player);
    bool IsCollecting() const { return _repeat.Running(); }
    void Stream(Player& player, int particles);

private:
    Routine Repeat(Ref<Player> player);

    RoutineHandle _repeat;
};

/// The zone of a pile of cash. The magnet booster collects it from afar.
class TokenHohlderZone final : public TokenZone {
public:
    Ref<TokenHolder> _tokenHolder;
    bool isActiveMagnet = false;

private:
    void OnEnabled() override;
    void Collect(Player& player) override;
    void CollectNewToken(Player& player) override;
    /// Credits the pile and hands back its tokens.
    TokenHolder::Tokens Credit(Player& player);
    void CollectRemotely();
    Routine Magnet();
};

class TokenHohlderZone_Gem final : public TokenZone {
public:
    Ref<TokenHolder_Gem> _tokenHolder;

private:
    void OnTriggerStay(Collider& body) override;
    void Collect(Player& player) override;
    void CollectNewToken(Player& player) override;
};

/// The zone of the boss's reward, which is worth what its tokens are.
class TokenPrintedZone final : public TokenZone {
public:
    Ref<TokenHolder> _tokenHolder;

private:
    void Collect(Player& player) override;
};

/// Lets the boss throw gifts about. They are only for show.
class TokenCreator_BossGift final : public Component {
public:
    Ref<Object> _tokenSpawnPoint;
    Ref<Object> _tokenEndPoint;
    float printRate = 1; ///< Throws per second.
    bool canCreate = false;

private:
    void OnEnabled() override { StartRoutine(Throw()); }
    Routine Throw();
    void ThrowOne();
};

} // namespace Quillmont
