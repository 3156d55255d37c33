// What sells a station's next model. Each sits on its popup.
#pragma once

#include "engine/render/Sprite.h"
#include "game/kernel/Kinds.h"
#include "game/upgrades/UpgradableItemsList.h"
#include "packages/analytics/PurchaseType.h"
#include "packages/economy/EconomyItems.h"

namespace Engine {
class Text;
}

namespace Quillmont {

class ButtonHighlighter;

/// Shows a station's next model and sells it for an advert or for tickets.
class BaseUpgradeManager : public Component, public IStationUpgradeSeller {
public:
    void Bind(BaseUpgradableItemsList& list) final;
    void ShowAds();
    void BuyByTicket();
    /// The reward of one advert.
    virtual void Upgrade() { Complete(PurchaseType::Ad); }

    int adsNumTarget = 1;   ///< Also the price in tickets.
    Ref<Image> currentIcon; ///< The model in use.
    Ref<Image> icon;        ///< The next one.
    PortraitView view;      ///< Of both.

protected:
    virtual void FillTexts() = 0;
    /// Tells analytics, missions and quests of the level that was bought.
    virtual void Report(PurchaseType paidWith) const = 0;

    /// Swaps the model, which closes the popup. The payment has been taken.
    void Complete(PurchaseType paidWith);
    void LogEvent(std::string_view prefix, PurchaseType paidWith) const;
    void ReportDesk(PurchaseType paidWith) const;
    /// Upgrades bought so far.
    int Level() const { return upgradableItemsList->currentIndex; }

    Ref<BaseUpgradableItemsList> upgradableItemsList;
    std::string id;
};

class PrinterUpgradeManager final : public BaseUpgradeManager {
public:
    Ref<Text> speedText;
    Ref<Text> capacityText;

private:
    void FillTexts() override;
    void Report(PurchaseType paidWith) const override;
};

/// For the stations whose next model is also sold for a currency.
class PricedUpgradeManager : public BaseUpgradeManager {
public:
    virtual void Buy() = 0;

    int cost = 0;
    RevenueType currency = RevenueType::moneycurrency; ///< Of the cost.
    Ref<Text> costText;
    Ref<Text> profitText;
    Ref<ButtonHighlighter> buttonHighlighter;

protected:
    void FillTexts() override;
};

class DeskUpgradeManager final : public PricedUpgradeManager {
public:
    /// The cash price for a desk that has had that many upgrades.
    static int PriceAfter(int upgrades);

    void Buy() override;

    Ref<PlayerInventoryItem> firstTableInventory;
    Ref<Object> handHint;   ///< Shown for the first desk's first upgrade.
    Ref<Object> cashSpot;   ///< Where the hint stands while the cash can pay.
    Ref<Object> ticketSpot; ///< Where it stands while only a ticket can.

private:
    void FillTexts() override;
    void Report(PurchaseType paidWith) const override;
};

/// Sells for gems, or for adverts that are counted across visits. The count is never set back, so only a station's
/// first upgrade takes several.
class GemUpgradeManager : public PricedUpgradeManager {
public:
    void Buy() override;
    void Upgrade() override;

    Ref<Text> adsCounter;

protected:
    GemUpgradeManager(int gems, std::string spendLabel);

private:
    void FillTexts() override;

    std::string _spendLabel;
};

class FourDeskUpgradeManager final : public GemUpgradeManager {
public:
    FourDeskUpgradeManager() : GemUpgradeManager(2, "FourDeskUpgrade") {}

private:
    void Report(PurchaseType paidWith) const override;
};

class BindingMachineUpgradeManager final : public GemUpgradeManager {
public:
    BindingMachineUpgradeManager() : GemUpgradeManager(3, "BindingMachineUpgrade") {}

private:
    void Report(PurchaseType paidWith) const override;
};

} // namespace Quillmont
