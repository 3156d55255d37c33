// One-step upgrades offered for a ticket or an advert, from a button of the HUD.
#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "game/offers/CustomOffer.h"
#include "game/upgrades/UpgradeSystem.h"
#include "packages/windows/Popup.h"

namespace Engine {
class Button;
class Data;
class Image;
class Text;
} // namespace Engine

namespace Quillmont {

class LocalizationTextMeshProComponent;
struct EnvironmentSO;
struct SkinSO;

/// One offer.
struct OfferPopupData {
    OfferPopupData() = default;
    explicit OfferPopupData(const Data& data);

    UpgradableItem type{};
    Sprite popupIcon, buttonIcon; ///< A posed model, and an icon.
    std::string title, message;   ///< Text names.
    int percent = 0;              ///< The figure on the badge.
    bool hasAd = true;
    std::string after; ///< The mission that the offer waits for, which teaches what it upgrades; empty for none.
    std::function<void()> showAd; ///< Pays with a rewarded advert and upgrades; set by `GetPopupData`.
    std::function<void()> skipIt; ///< Pays with one ticket and upgrades; set by `GetPopupData`.
    std::function<void()> cancel;
};

/// The authored offers, at most one of each kind.
struct OfferPopupSo : Referable {
    OfferPopupSo() = default;
    explicit OfferPopupSo(const Data& data);

    /// The row of that kind with its payments set; an error for a kind without exactly one row. The row is shared:
    /// each call replaces the payments of the last one.
    OfferPopupData& GetPopupData(UpgradableItem type);
    /// Whether an offer of that kind would upgrade anything now. A payment is refused before it is taken otherwise.
    static bool CanTake(UpgradableItem type);
    /// A free helper-capacity step, for a control to be bound to.
    void Log();

    std::vector<OfferPopupData> offerPopupList;
};

/// The HUD's offer button. It stays for `duration` seconds after the office opens.
class OfferPopupBtnObject final : public Component {
public:
    void ShowBtn(const std::string& text, Sprite sprite, std::function<void()> action, int percent);

    float duration = 0;
    Ref<Button> btn;
    Ref<Text> offerTxt;
    Ref<Image> icon;
    Ref<Text> percentTxt;
    Ref<Object> percentObject;

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
};

/// Presents one offer, with a ticket, an advert if it has one, and a refusal.
class UpgradeOfferPopup final : public WindowWithResult<> {
public:
    static constexpr const char* kTemplate = "UpgradeOfferPopup";

    void FillPopup(OfferPopupData& offer);
    void AdBtn();
    void TicketBtn();
    void CancelBtn();

    Ref<Image> picture;
    Ref<LocalizationTextMeshProComponent> title, message;
    Ref<Text> percentTxt;
    Ref<Object> percentObject;
    Ref<Object> adBtn, ticketBtn;

private:
    void OnEnabled() override;

    std::function<void()> _showAd, _skipIt, _cancel;
    bool _awaitsAdvert = false;
};

/// Makes the HUD's offer at each visit, and opens the windows that the HUD and the missions ask for.
class OfferManager final : public Component {
public:
    /// Opens the prize wheel over whatever shows.
    static void ShowChanceWheel();
    /// The first offer whose mission is done and that would upgrade something now, if any.
    std::optional<UpgradableItem> PickOffer() const;
    void ShowOffer(UpgradableItem type);

    // The cosmetic offers of the first office: the first pack or skin of its list that the player lacks, if any.
    void ShowEnvironment();
    void ShowSkin();
    void SetCustomOfferData(const std::string& title, Sprite sprite, const std::string& description,
                            const PurchaseData& price, Ref<PlayerInventoryItem> item, std::function<void()> action);

    Ref<OfferPopupSo> offers;
    Ref<OfferPopupBtnObject> button;
    std::shared_ptr<EnvironmentSO> envSo; ///< None outside the first office.
    Ref<SkinSO> skinSo;

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    Routine MakeOffer();

    CustomOffer _customOffer; ///< The one last made.
};

} // namespace Quillmont
