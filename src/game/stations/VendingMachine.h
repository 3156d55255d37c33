// The machines that stand by themselves: nobody carries anything to them.
#pragma once

#include "game/stacks/TokenHolder.h"
#include "game/stations/Table.h"

namespace Quillmont {

class HackerCounter;
class VendingMachineUpgradeZone;

/// Drops a cash token at the pace of the office's vending level.
class VendingMachine final : public Table {
public:
    void Initialized(PlayerInventoryItem& inventory);

    Ref<VendingMachineUpgradeZone> upgaradeZone;
    Ref<TokenHolder> _tokenHolder;
    Ref<MakeToken> makeToken;
    Notification<> OnDrop;

private:
    Routine DropTokens();
};

/// Drops a gem each time its countdown runs out, and a quick handful for a player who has never had one.
class VendingMachine_Gem final : public Table {
public:
    int GetAdRemainingToCraft() const;
    /// Cuts the countdown by one paid step.
    void DecreaseTime();

    Ref<TokenHolder_Gem> _tokenHolder;
    int adCount = 3; ///< Paid steps to a whole countdown.
    Ref<HackerCounter> hackerCounter;
    Notification<> OnDrop;

private:
    void OnCreated() override { _tokenHolder->SetParent(*this); }
    void OnFirstFrame() override;
    Routine Craft();
    void StartCountdown(float seconds);
    void DropGems(int count);

    float counterAdd = 0; ///< Seconds that a paid step takes off.
    float time = 0;       ///< Seconds left.
};

/// Only the body: its zone opens the exchange.
class ExchangeMachine final : public Table {};

} // namespace Quillmont
