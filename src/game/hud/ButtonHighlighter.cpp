/*
 * Greys a button that costs more than the balance, and flashes it when told that the currency is
 * short. The flash saves the button's scale and colours, changes them over several frames and
 * gives them back through ComeToRest. The flag `animating` ties these together: it bars a second
 * flash, suspends the greying and tells whether there is anything to restore.
 */
#include "game/hud/ButtonHighlighter.h"

#include "engine/core/Time.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "game/hud/CurrencyBarsCanvas.h"
#include "game/kernel/Balance.h"
#include "game/kernel/messages/MoneyMessages.h"

namespace Quillmont {
namespace {

constexpr float kHoldSeconds = 0.2f;
constexpr float kEdgeShade = 0.3f;

} // namespace

void ButtonHighlighter::ShowPrice(RevenueType currency, int64_t price) {
    _currency = currency;
    _price = price;
    // Greys the button at once instead of at the next late update.
    OnLateUpdate();
}

void ButtonHighlighter::OnLateUpdate() {
    // A balance equal to the price is enough: with a price of 10, 9 greys the button and 10 does
    // not.
    if (const auto control = Self().Find<Control>()) control->greyed = !animating && Balance::Get(_currency) < _price;
}

void ButtonHighlighter::buttonClicked(std::string currencyType) {
    // A second flash would save the highlight and the swollen scale as the normal look.
    if (!animating) StartRoutine(Flash(std::move(currencyType)));
}

// The text is taken by value because the routine outlives the call that started it.
Routine ButtonHighlighter::Flash(std::string currencyType) {
    const bool cash = currencyType == "Cash", gem = currencyType == "Gem";
    // The map has no bars.
    if (const Ref<CurrencyBarsCanvas> bars = CurrencyBarsCanvas::Instance()) {
        if (cash) bars->Bar(RevenueType::moneycurrency).NotEnoughResource();
        if (gem) bars->Bar(RevenueType::gemcurrency).NotEnoughResource();
    }

    animating = true;
    originalScale = Self().LocalScale();
    ShapeStyle& shape = Self().Get<Image>().shape;
    normalButtonColor = std::exchange(shape.face, highlightColor);
    // The edge goes 0.3 of the way to Hex(0), so a red of 1 becomes 0.7.
    _normalEdgeColor = std::exchange(shape.edge, Lerp(highlightColor, Color::Hex(0), kEdgeShade));
    co_await Resize(1, scaleFactor);
    co_await Seconds(kHoldSeconds);
    co_await Resize(scaleFactor, 1);
    ComeToRest();

    if (cash) Simulation::Schedule<RequierCashEvent>();
    if (gem) Simulation::Schedule<RequierGemEvent>();
}

Routine ButtonHighlighter::Resize(float from, float to) {
    for (float elapsed = 0; elapsed < animationDuration; elapsed += Time::Delta()) {
        Self().SetLocalScale(originalScale * Lerp(from, to, elapsed / animationDuration));
        co_await NextFrame();
    }
    // Frames rarely land on the exact end, so it is set here. With a duration of 0 the loop, and
    // its division, are skipped.
    Self().SetLocalScale(originalScale * to);
}

void ButtonHighlighter::ComeToRest() {
    // Disabling an idle button also comes here, and must not apply colours that were never saved.
    if (!std::exchange(animating, false)) return;
    Self().SetLocalScale(originalScale);
    ShapeStyle& shape = Self().Get<Image>().shape;
    shape.face = normalButtonColor;
    shape.edge = _normalEdgeColor;
}

} // namespace Quillmont
