/*
 * Keeps promised currency in the store, under a key made of label and currency, until it is paid
 * into the balance.
 */
#include "game/kernel/OwedPay.h"

#include "game/kernel/Balance.h"
#include "game/kernel/PlayerprefManager.h"

namespace Quillmont {

std::string OwedPay::Key() const {
    return fmt::format("Owed_{}_{}", _label, NameOf(_currency));
}

void OwedPay::Promise(int amount) const {
    if (amount > 0) PlayerprefManager::Add(Key(), amount);
}

void OwedPay::Pay(int amount) const {
    const int owed = Store::GetInt(Key());
    // Never pays more than is owed: with 30 owed, `Pay(50)` pays 30 and deletes the key, while
    // `Pay(10)` leaves 20.
    const int paid = std::min(amount, owed);
    if (paid <= 0) return;
    if (paid == owed) {
        Store::Delete(Key());
    } else {
        Store::SetInt(Key(), owed - paid);
    }
    Balance::Increament(_currency, paid, _label);
}

void OwedPay::PayAll() const {
    Pay(Store::GetInt(Key()));
}

} // namespace Quillmont
