/*
 * Draws one building's upgrade step and raises it once a payment goes through. A press arrives as
 * a payment name; cash, gems and tickets are settled on the spot, while an advert raises the step
 * later, from its reward callback. Both ways store the step under the building's map name.
 * `building` must be set before anything here is called, since the ladder is reached through it.
 */
#include "game/idle/OfficeUpgradeView.h"

#include "engine/ui/Text.h"
#include "game/hud/ButtonHighlighter.h"
#include "game/kernel/Balance.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/sound/AudioManager.h"
#include "packages/ads/AdsController.h"
#include "packages/windows/MyButton.h"

namespace Quillmont {
namespace {

// A view may lack some of the buttons; those are skipped.
void Show(const Ref<MyButton>& button, bool shown) {
    if (button) button->ButtonState(shown);
}

/// The step is stored under the building's map name, which every reader of the ladder shares.
void RaiseStep(OfficeBuildingProperties& building) {
    // The stored number and the one in memory must agree: from step 2, 3 is stored and `uIndex`
    // then becomes 3.
    OfficeUpgradeController& ladder = building.upgradeController;
    PlayerprefManager::SetOfficeUpgradeNum(ladder.uIndex + 1, building.officeName);
    ladder.uIndex += 1;
}

} // namespace

void OfficeUpgradeView::SetUpgradeData() {
    const OfficesUpgradeData& step = Ladder().Current();
    capacityValue->SetText(fmt::format("{}", step.capacityValue));
    addedValue->SetText(fmt::format("+{}", step.addedValue));
    const bool atTop = Ladder().IsMax();
    Show(upgradeBtnWithCash, false);
    Show(upgradeBtnWithGem, !atTop);
    max->SetActive(atTop);
    // At the last step there is nothing left to buy, so the price is not drawn and the ticket
    // check, which would show one of the two buttons again, is not reached.
    if (atTop) {
        Show(upgradeBtnWithAds, false);
        Show(ticketBtn, false);
        return;
    }
    gemNum->SetText(fmt::format("{}", step.gemNum));
    if (buttonHighlighter) buttonHighlighter->ShowPrice(RevenueType::gemcurrency, step.gemNum);
    CheckTicket(1);
}

void OfficeUpgradeView::CheckTicket(int count) {
    // With a count of 1, no tickets bring up the advert's button and one ticket is enough for the
    // ticket button, so the two never show together.
    const bool hasTickets = Balance::GetTicket() >= count;
    Show(ticketBtn, hasTickets);
    Show(upgradeBtnWithAds, !hasTickets);
}

std::string OfficeUpgradeView::PaymentLabel() const {
    // The index is the one before the raise: a stem of "Tower" at index 2 gives "Towerupgrade
    // to2".
    return fmt::format("{}upgrade to{}", labelStem, Ladder().uIndex);
}

void OfficeUpgradeView::UpgradeButtonsOnClicked(const std::string& type) {
    if (Ladder().IsMax()) return;
    const OfficesUpgradeData& step = Ladder().Current();
    const auto lacking = [this](const char* currency) {
        if (buttonHighlighter) buttonHighlighter->buttonClicked(currency);
    };
    // Each payment must succeed before the step is raised. A refused one leaves the step alone
    // and, for gems or where `highlightsCash` is set, points out the shortage. An unknown name
    // does nothing.
    if (type == "Cash") {
        if (Balance::DecreamentCash(step.upgradeCost, PaymentLabel())) return UpgradingOffice();
        if (highlightsCash) lacking("Cash");
    } else if (type == "Gems") {
        if (Balance::DecreamentGem(step.gemNum, PaymentLabel())) return UpgradingOffice();
        lacking("Gem");
    } else if (type == "Ads") {
        // The ladder is the building's, so the step is raised even if the window has gone in the meantime.
        const auto reward = [self = Ref<OfficeUpgradeView>(this), building = building] {
            // A view that is still there also plays the sound and redraws; without it only the
            // step is raised. The success event is scheduled either way.
            if (self) {
                self->UpgradingOffice();
            } else if (building) {
                RaiseStep(*building);
            }
            Simulation::Schedule<ADSuccessfulEvent>();
        };
        AdsController::ShowRewardVideo(
            reward, [] { Simulation::Schedule<ADErrorEvent>().ShowAdUnavailable = false; },
            fmt::format("{}_UpgradeTo {}", labelStem, Ladder().uIndex));
    } else if (type == "Tickets") {
        if (Balance::GetTicket() > 0 && Balance::DecreamentSkipIt(1, "skipitcurrency")) UpgradingOffice();
    }
}

void OfficeUpgradeView::UpgradingOffice() {
    AudioManager::PlaySoundEffect(AudioType::Upgrade);
    RaiseStep(*building);
    // The step is raised by now, so the listener reads the new one. The redraw comes last and also
    // looks at the tickets again: spending the last one brings back the advert's button.
    if (onUpgraded) onUpgraded();
    SetUpgradeData();
}

} // namespace Quillmont
