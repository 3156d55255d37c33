#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/Quillmont.h"
#include "game/kernel/Kinds.h"
#include "packages/analytics/PurchaseType.h"

namespace Engine {
class Image;
}

namespace Quillmont {

class LocalizationTextMeshProComponent;
class TextId;

/// The floor graphic of a zone: what it sells, what is left to pay, and how far paying or standing has got.
class UnlockZoneView final : public Component {
public:
    void SetLockZone(UnlockZoneIcon type);
    void SetADZone(UnlockZoneIcon type, bool hasAd);
    void SetFreeZone(const TextId& text);
    void SetZone(UnlockZoneIcon type, PurchaseType price);
    void SetPriceIcon(PurchaseType type);

    void UpdateCashAmount(int paid, int price);
    void ResetFillAmount();
    void ResetFillVisual(float paid, float price);
    /// Pulses for lack of cash or gems, unless it is doing so already.
    void SetRed(PurchaseType lacking);

    Ref<LocalizationTextMeshProComponent> _costText; ///< A word, or a number that no language changes.
    Ref<Image> _borderFiller;
    Ref<Image> icon;
    Ref<Image> priceIcon;
    Ref<Object> AdUnavailableAnimation;                ///< May be absent.
    Ref<LocalizationTextMeshProComponent> description; ///< May be absent.
    /// The look has changed to a way of paying, or with none, to the lock.
    Notification<std::optional<PurchaseType>> onLookChanged;

private:
    void OnCreated() override;
    void OnDisabled() override { EndPulse(); }

    void ShowItem(UnlockZoneIcon type);
    void ShowAmount(std::string amount);
    void ShowPriceIcon(const std::string& sprite);
    void ShowAdUnavailable(bool shown);
    void FillTo(float share, float seconds);
    Routine Pulse(PurchaseType lacking);
    Routine Rescale(Vec3 from, Vec3 to);
    void EndPulse();

    bool animating = false;
    Vec3 originalScale = kOne;
    Color normalButtonColor;
    float _progress = 0; ///< Where the fill is, or is on its way to.
};

} // namespace Quillmont
