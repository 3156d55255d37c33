/*
 * Draws the state of a zone on the floor and animates its border. The look setters swap icons and
 * texts and finish with onLookChanged. Payment and standing move the border through FillTo, which
 * keeps the goal in _progress. Pulse borrows the border and the object's scale but leaves
 * _progress alone, so EndPulse can restore everything from it and from the values kept by
 * OnCreated, which must have run first.
 */
#include "game/zones/UnlockZoneView.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "game/hud/CurrencyBarsCanvas.h"
#include "game/kernel/DataAssets.h"
#include "game/kernel/messages/MoneyMessages.h"
#include "game/localization/LocalizationComponents.h"
#include "packages/windows/UIExtension.h"

namespace Quillmont {
namespace {

constexpr float kPayFillSeconds = 0.5f;
constexpr float kStandFillSeconds = 0.2f;
// Height stays as it is: a scale of (2, 1, 2) grows to (2.4, 1, 2.4).
constexpr Vec3 kPulseGrowth{1.2f, 1, 1.2f};
constexpr float kPulseSeconds = 0.1f;
constexpr float kPulseHoldSeconds = 0.2f;
constexpr Color kRed{1, 0, 0, 1};

} // namespace

void UnlockZoneView::OnCreated() {
    Self().SetRotation(kNoRotation); // Upright for the camera, however its station is turned.
    // Scale and colour are read before any pulse; read during one, they would keep the grown size
    // and the red.
    originalScale = Self().LocalScale();
    normalButtonColor = _borderFiller->color;
}

void UnlockZoneView::SetLockZone(UnlockZoneIcon type) {
    ShowItem(type);
    _costText->ChangeID("ZoneLocked");
    ShowPriceIcon(SpriteHolder::Load().lockSp);
    onLookChanged(std::nullopt);
}

void UnlockZoneView::SetADZone(UnlockZoneIcon type, bool hasAd) {
    ShowItem(type);
    _costText->ChangeID("ZoneForAnAdvert");
    ShowPriceIcon(SpriteHolder::Load().ad);
    // Has to follow ShowPriceIcon, which always shows the icon, even when there is no advert.
    priceIcon->Self().SetActive(hasAd);
    ShowAdUnavailable(!hasAd);
    onLookChanged(PurchaseType::Ad);
}

void UnlockZoneView::SetFreeZone(const TextId& text) {
    ShowAdUnavailable(false);
    priceIcon->Self().Hide();
    _costText->Self().Hide();
    icon->Self().Hide();
    description->ChangeID(text);
    description->Self().Show();
    onLookChanged(PurchaseType::Free);
}

void UnlockZoneView::SetZone(UnlockZoneIcon type, PurchaseType price) {
    ShowItem(type);
    // A ticket zone costs one ticket. For cash and gems the number comes from UpdateCashAmount
    // instead.
    if (price == PurchaseType::Ticket) ShowAmount("1");
    SetPriceIcon(price);
    onLookChanged(price);
}

void UnlockZoneView::SetPriceIcon(PurchaseType type) {
    const SpriteHolder& sprites = SpriteHolder::Load();
    switch (type) {
        case PurchaseType::Ticket: return ShowPriceIcon(sprites.ticket);
        case PurchaseType::Gem: return ShowPriceIcon(sprites.gem);
        case PurchaseType::Cash: return ShowPriceIcon(sprites.cash);
        // Other ways of paying keep the sprite that is already set.
        default: priceIcon->Self().Show();
    }
}

void UnlockZoneView::ShowItem(UnlockZoneIcon type) {
    icon->sprite = Sprite(SpriteHolder::Load().GetSprite(type));
    icon->Self().SetActive(type != UnlockZoneIcon::None);
    if (description) description->Self().Hide();
    ShowAdUnavailable(false);
}

void UnlockZoneView::ShowAmount(std::string amount) {
    _costText->ChangeID(WordIDs::Font);
    _costText->Self().Get<Text>().SetText(std::move(amount));
}

void UnlockZoneView::ShowPriceIcon(const std::string& sprite) {
    priceIcon->sprite = Sprite(sprite);
    priceIcon->Self().Show();
}

void UnlockZoneView::ShowAdUnavailable(bool shown) {
    if (AdUnavailableAnimation) AdUnavailableAnimation->SetActive(shown);
}

// Shows what is left rather than what was paid: 50 paid of 200 reads as 150 and fills the border
// to 0.25. A price of zero or less changes nothing, which also keeps zero out of the division.
void UnlockZoneView::UpdateCashAmount(int paid, int price) {
    if (price <= 0) return;
    ShowAmount(UIExtension::GetNumber(float(price - paid)));
    FillTo(float(paid) / float(price), kPayFillSeconds);
}

void UnlockZoneView::ResetFillAmount() {
    // A tween still running would write its own fill over the zero.
    Tween::KillAll(*_borderFiller);
    _borderFiller->SetFill(_progress = 0);
}

void UnlockZoneView::ResetFillVisual(float paid, float price) {
    FillTo(paid / price, kStandFillSeconds);
}

void UnlockZoneView::FillTo(float share, float seconds) {
    UiTween::Fill(*_borderFiller, _progress = share, seconds);
}

void UnlockZoneView::SetRed(PurchaseType lacking) {
    if (!animating) StartRoutine(Pulse(lacking));
}

Routine UnlockZoneView::Pulse(PurchaseType lacking) {
    if (const auto bars = CurrencyBarsCanvas::Instance()) {
        // Whatever is not Cash counts as gems, here and in the message at the end.
        bars->Bar(lacking == PurchaseType::Cash ? RevenueType::moneycurrency : RevenueType::gemcurrency)
            .NotEnoughResource();
    }
    // Set before the first wait, so SetRed turns further calls away until EndPulse.
    animating = true;
    _borderFiller->color = kRed;
    // Bypasses FillTo on purpose: _progress must keep the real share for EndPulse.
    UiTween::Fill(*_borderFiller, 1, kPayFillSeconds);

    const Vec3 grown = originalScale * kPulseGrowth;
    co_await Rescale(originalScale, grown);
    co_await Seconds(kPulseHoldSeconds);
    co_await Rescale(grown, originalScale);
    EndPulse();

    if (lacking == PurchaseType::Cash) {
        Simulation::Schedule<RequierCashEvent>();
    } else {
        Simulation::Schedule<RequierGemEvent>();
    }
}

Routine UnlockZoneView::Rescale(Vec3 from, Vec3 to) {
    // The loop ends short of the full share, hence the exact scale after it. With frames of 0.04
    // seconds the shares are 0, 0.4 and 0.8, and then `to` itself is set.
    for (float elapsed = 0; elapsed < kPulseSeconds; elapsed += Time::Delta()) {
        Self().SetLocalScale(glm::mix(from, to, elapsed / kPulseSeconds));
        co_await NextFrame();
    }
    Self().SetLocalScale(to);
}

void UnlockZoneView::EndPulse() {
    // Both the end of Pulse and OnDisabled come here; only a call that finds a pulse running
    // restores anything.
    if (!std::exchange(animating, false)) return;
    Self().SetLocalScale(originalScale);
    _borderFiller->color = normalButtonColor;
    FillTo(_progress, kPayFillSeconds);
}

} // namespace Quillmont
