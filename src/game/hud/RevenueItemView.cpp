/*
 * Keeps one label level with a currency's balance and an optional second one level with the total
 * revenue. While enabled it listens for both messages, passes over balance messages for other
 * currencies, and reads the figure afresh rather than taking it from the message. A shortfall
 * borrows the balance label for a red punch, which ends in white.
 */
#include "game/hud/RevenueItemView.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Text.h"
#include "game/kernel/Balance.h"
#include "game/kernel/Revenue.h"
#include "game/kernel/messages/MoneyMessages.h"
#include "packages/economy/Economy.h"
#include "packages/windows/UIExtension.h"

namespace Quillmont {
namespace {

constexpr float kChangePunch = 0.15f;
constexpr float kShortfallPunch = 0.3f;
constexpr float kPunchSeconds = 0.5f;
constexpr int kPunchVibrato = 2;

Tween Punch(const Text& text, float strength) {
    return Tween::PunchScale(text.Self(), Vec3(strength), kPunchSeconds, kPunchVibrato);
}

} // namespace

void RevenueItemView::OnEnabled() {
    WhileEnabled(RevenueUpdated::OnExecute(), &RevenueItemView::SetTotalText);
    WhileEnabled(Economy::onBalanceUpdated(), [this](const CurrencyBalance& balance) {
        if (balance.CurrencyDefinition->Id == NameOf(type)) SetCurrentText();
    });
}

void RevenueItemView::Initialized() {
    SetCurrentText();
    SetTotalText();
}

void RevenueItemView::SetCurrentText() {
    // A balance that changes during a punch only replaces the figure: `exchange` returns true, so
    // no second punch piles onto the first, and the flag clears when that one ends.
    if (!std::exchange(doPunch, true)) Punch(*currentTxt, kChangePunch).OnComplete(*this, [this] { doPunch = false; });
    currentTxt->SetText(UIExtension::GetNumber(float(Balance::Get(type))));
}

void RevenueItemView::SetTotalText() {
    if (totalTxt) totalTxt->SetText(UIExtension::GetNumber(float(Revenue::GetTotalRevenue())));
}

void RevenueItemView::NotEnoughResource() {
    currentTxt->color = {1, 0, 0, 1};
    Punch(*currentTxt, kShortfallPunch).OnComplete(*this, [this] { currentTxt->color = {1, 1, 1, 1}; });
}

} // namespace Quillmont
