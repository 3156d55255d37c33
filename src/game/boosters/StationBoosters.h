// How stations answer fever mode and double income. One that is bought while a booster runs misses it.
#pragma once

#include "game/kernel/Declarations.h"

namespace Quillmont {

class BaseUpgradableItemsList;

/// Lends a station its top model for as long as fever mode runs. It must not sit on the list's object, which is hidden
/// meanwhile.
class StationBooster : public Component {
public:
    Ref<BaseUpgradableItemsList> upgradeZoneView;
    Ref<Object> feverModeParticle; ///< May be absent.

protected:
    void OnEnabled() override;
    virtual void SetFever(bool on);
};

using PrinterBoosters = StationBooster;
using BindingMechineBooster = StationBooster;

/// Also has a desk pay double during double income.
class DeskBooster : public StationBooster {
public:
    Ref<PaperToMoneyTable> paperToMoney;

private:
    void OnEnabled() override;
    void SetFever(bool on) override;
    void SetDoubleIncome(bool on);
};

using FourDeskBooster = DeskBooster;

/// A desk of the book store: fever mode shortens the wait between sheets that it takes next, with no change of model.
/// Waits for a book-store desk that turns paper into cash.
class DeskBoosterOffice2 final : public Component {
public:
    static constexpr float kFeverDelay = 0.5f; ///< Seconds per sheet.
    static constexpr float kNormalDelay = 1;

    Ref<PaperToMoneyTable> paperToMoney;

private:
    void OnEnabled() override;
    void SetFever(bool on);
};

} // namespace Quillmont
