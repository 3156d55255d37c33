#pragma once

#include <string>

#include "game/kernel/Kinds.h"

namespace Quillmont {

/// What one source has promised the player and not paid yet, because the icons are still flying. The debt is stored
/// with the claim, so a source that calls `PayAll` when its office opens loses nothing to a quit, a kill or a trip.
class OwedPay {
public:
    /// The label names the source, as it does for `Balance`.
    OwedPay(RevenueType currency, std::string label) : _currency(currency), _label(std::move(label)) {}

    void Promise(int amount) const;
    /// Never more than is owed.
    void Pay(int amount) const;
    void PayAll() const;

private:
    std::string Key() const;

    RevenueType _currency;
    std::string _label;
};

} // namespace Quillmont
