#pragma once

#include <cstdint>
#include <string>

#include "game/Quillmont.h"
#include "game/kernel/Kinds.h"
#include "packages/economy/EconomyItems.h"

namespace Quillmont {

/// The player's cash, gems and tickets. Every change is told to the bus and to analytics, where `label` names its
/// source or its sink.
class Balance {
public:
    static int64_t Get(RevenueType type);
    static int64_t GetCash() { return Get(RevenueType::moneycurrency); }
    static int64_t GetGem() { return Get(RevenueType::gemcurrency); }
    static int64_t GetTicket() { return Get(RevenueType::skipitcurrency); }

    static void Increament(RevenueType type, int amount, const std::string& label);
    static void IncreamentCash(int amount, const std::string& label);
    static void IncreamentGem(int amount, const std::string& label);
    static void IncreamentSkipIt(int amount, const std::string& label);

    // False, with nothing taken, when the balance does not cover the amount.
    static bool Decreament(RevenueType type, int amount, const std::string& label);
    static bool DecreamentCash(int amount, const std::string& label);
    static bool DecreamentGem(int amount, const std::string& label);
    static bool DecreamentSkipIt(int amount, const std::string& label);

    static CurrencyDefinition& GetCurrencyDefinition(RevenueType type);
};

} // namespace Quillmont
