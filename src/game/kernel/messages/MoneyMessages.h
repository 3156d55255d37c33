#pragma once

#include "game/kernel/messages/Message.h"
#include "packages/economy/EconomyItems.h"

// Cash, gems, tickets and revenue.
namespace Quillmont {

/// A cash token left its pool.
struct TokenInstantiated final : Message<TokenInstantiated> {
    Ref<TokenInstance> token;
};

/// A gem token left its pool.
struct TokenInstantiated_Gem final : Message<TokenInstantiated_Gem> {
    Ref<TokenInstance_Gem> token;
};

/// Cash was credited.
struct TokenGetEvent final : Message<TokenGetEvent> {
    CurrencyExchangeItem currency;
};

/// Gems were credited.
struct GemGetEvent final : Message<GemGetEvent> {
    CurrencyExchangeItem currency;
};

/// The player collected a pile of cash.
struct CollectMoneyEvent final : Message<CollectMoneyEvent> {};

/// The player collected a pile of gems.
struct CollectGemEvent final : Message<CollectGemEvent> {};

/// The lifetime cash revenue grew.
struct RevenueUpdated final : Message<RevenueUpdated> {
    int addRevenue = 0;
};

/// The lifetime count of gem grants grew.
struct GemRevenueUpdated final : Message<GemRevenueUpdated> {
    int addRevenue = 0;
};

/// Whoever offers payment by ticket should look at the ticket balance again.
struct CheckHasTicketEvent final : Message<CheckHasTicketEvent> {};

/// The player used the currency exchange.
struct UseExchangeEvent final : Message<UseExchangeEvent> {};

/// A cash price could not be paid.
struct RequierCashEvent final : Message<RequierCashEvent> {};

/// A gem price could not be paid.
struct RequierGemEvent final : Message<RequierGemEvent> {};

} // namespace Quillmont
