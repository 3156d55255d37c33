/*
 * Takes a zone from locked to bought. SetZone picks the look when the zone is enabled and again
 * when messages arrive; if the item is owned, it goes to Unlocked, which rebuilds it. A player
 * entering an open zone starts a routine: UnlockingRoutine and DecreaseMoney for a price,
 * ClaimRoutine for a ticket or an advert. These ways meet in Buy, and success leads to
 * OnUnlockingItem, which creates the item and hides the zone. paidCash is stored after each
 * payment, so a price can be paid over several visits.
 */
#include "game/zones/Unlockzone.h"

#include <algorithm>

#include "engine/platform/Store.h"
#include "game/kernel/Balance.h"
#include "game/kernel/messages/MoneyMessages.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/kernel/messages/UnlockMessages.h"
#include "game/localization/LocalizationManager.h"
#include "game/player/Player.h"
#include "game/zones/LockZonePopup.h"
#include "game/zones/UnlockZoneView.h"
#include "packages/ads/AdsController.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/analytics/FirebaseManager.h"
#include "packages/economy/Economy.h"
#include "packages/particles/ParticleFlow.h"

namespace Quillmont {
namespace {

constexpr float kPayPercent = 0.05f; ///< The share of the price that one step pays.
constexpr float kPayStepSeconds = 0.05f;
constexpr int kFlowParticles = 20;
constexpr float kFlowTargetHeight = 5;

bool IsOwned(const Ref<PlayerInventoryItem>& item) {
    return Economy::HasItemInInventory(item->Id);
}

} // namespace

void Unlockzone::OnEnabled() {
    WhileEnabled(UnlockNewItem::OnExecute(), &Unlockzone::CheckIfRequirenmentUnlocked);
    // Tickets and adverts come and go while the zone is in view, so its look must follow them.
    if (IsADZone()) {
        WhileEnabled(CheckHasTicketEvent::OnExecute(), &Unlockzone::SetZone);
        WhileEnabled(ADAvailableEvent::OnExecute(), &Unlockzone::SetZone);
    }
    SetZone();
}

void Unlockzone::CheckIfRequirenmentUnlocked() {
    if (IsRequirenmentUnlocked()) SetZone();
}

bool Unlockzone::IsUnlocked() const {
    return IsOwned(inventoryItem);
}

bool Unlockzone::IsRequirenmentUnlocked() const {
    // The parallel requirement is enough by itself. Otherwise the whole list must be owned, and an
    // empty list passes, so a zone without requirements is open from the start.
    return (parallelRequirenment && IsOwned(parallelRequirenment)) || std::ranges::all_of(requirenments, IsOwned);
}

void Unlockzone::SetZone() {
    // Ownership is tested first: an owned item is rebuilt whatever its requirements say.
    if (IsUnlocked()) return Unlocked();
    canBuy = IsRequirenmentUnlocked();
    if (!canBuy) {
        view->SetLockZone(iconType);
    } else if (IsADZone()) {
        // Tested ahead of the amount, so an item priced in adverts is not shown as payable or free
        // because of its number.
        ShowTicketOrAd();
    } else if (Price().Amount != 0) {
        PayZone();
    } else {
        FreeZone();
    }
}

void Unlockzone::PayZone() {
    // Brings back what earlier visits paid: with 30 stored for a price of 100, the view asks for
    // 70.
    paidCash = Store::GetInt(PaidKey());
    SetPrice();
}

void Unlockzone::FreeZone() {
    // The lower-case letters may stand anywhere in the id; a free zone without them gets the
    // manager's text.
    view->SetFreeZone(inventoryItem->Id.find("hr") != std::string::npos ? "ZoneUnlockHr" : "ZoneUnlockManager");
}

void Unlockzone::SetPrice() {
    view->UpdateCashAmount(paidCash, Price().Amount);
    if (const auto type = MoneyType()) view->SetZone(iconType, *type);
}

// Any other currency gives nothing, and the callers then leave out the price icon, the red pulse,
// the particles and the log.
std::optional<PurchaseType> Unlockzone::MoneyType() const {
    const std::string& currency = Price().CurrenncyItem->Id;
    if (currency == NameOf(RevenueType::moneycurrency)) return PurchaseType::Cash;
    if (currency == NameOf(RevenueType::gemcurrency)) return PurchaseType::Gem;
    return std::nullopt;
}

int64_t Unlockzone::Funds() const {
    return Economy::GetPlayerBalance(Price().CurrenncyItem->Id)->Balance;
}

void Unlockzone::ShowLackOfFunds() {
    if (const auto type = MoneyType()) view->SetRed(*type);
}

void Unlockzone::OnTriggerEnter(Collider& other) {
    const Ref<Player> player = other.Self().Find<Player>();
    if (!player) return;
    if (!canBuy) {
        if (lockZoneData)
            popup = WindowHelper::ShowLockZonePopup(*lockZoneData, WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING);
        return;
    }
    if (IsADZone()) {
        unlockroueine =
            StartRoutine(Balance::GetTicket() > 0 ? UnlockWithTicketRoutine(player) : UnlockWithAdRoutine(player));
    } else {
        unlockroueine = StartRoutine(UnlockingRoutine(player));
    }
}

void Unlockzone::OnTriggerExit(Collider& other) {
    if (!other.Self().Find<Player>()) return;
    // Only the player's leaving closes it: a helper passing through would snatch it from under his eyes.
    if (popup) popup->ClosePanel();
    popup = nullptr;
    // This ends the waiting, not a payment under way: DecreaseMoney runs as a routine of its own
    // and stops once the player no longer stands still.
    unlockroueine.Stop();
    if (IsADZone()) ResetStand();
}

Routine Unlockzone::UnlockingRoutine(Ref<Player> player) {
    co_await Until([player] { return player->Stopped(); });
    // A game that was closed right after the last step has the price paid, and perhaps nothing left.
    if (Funds() <= 0 && !Paid()) {
        ShowLackOfFunds();
        co_return;
    }
    if (const auto type = MoneyType()) {
        const Ref<ParticleFlow> flow = type == PurchaseType::Cash ? player->particleCash : player->particleGem;
        // Started here but stopped in DecreaseMoney, so that routine must follow on every path
        // that plays the flow.
        flow->Play(view->Self().Position() + kUp * kFlowTargetHeight, kFlowParticles);
        SendLogEvent(*type);
    }
    StartRoutine(DecreaseMoney(player));
}

Routine Unlockzone::DecreaseMoney(Ref<Player> player) {
    // A price of 1000 is paid at 50 a step, in twenty steps. A price of 10 gives 0.5, which the
    // cast cuts to 0; without the minimum of 1 the loop would never advance.
    int64_t payRate = std::max(1, int(kPayPercent * float(Price().Amount)));
    while (!Paid() && player->Stopped() && Funds() > 0) {
        payRate = std::min(payRate, Funds());
        // Takes no more than the player has or still owes: at a rate of 50, with funds of 30 and
        // 20 owed, the step is 20.
        const int step = std::min(int(payRate), Owed());
        const CurrencyExchangeItem payment = Economy::CreateCurrencyInstance(Price().CurrenncyItem, step);
        if (Economy::DecrementBalance(payment) == Economy::Result::Successful) {
            // Counted only after the balance was really reduced, and stored at once, so a
            // broken-off payment loses nothing.
            Store::SetInt(PaidKey(), paidCash += step);
            SetPrice();
        }
        co_await Seconds(kPayStepSeconds);
    }
    if (!Paid() && Funds() == 0) ShowLackOfFunds();
    // Both flows are stopped because this routine is not told which one was started.
    player->particleCash->Stop();
    if (player->particleGem) player->particleGem->Stop();
    // Also reached when the loop did not run at all, as when the full price was stored earlier but
    // the item not yet bought.
    if (Paid()) Buy();
}

Routine Unlockzone::UnlockWithTicketRoutine(Ref<Player> player) {
    return ClaimRoutine(player, &Unlockzone::UnlockWithTicket);
}

Routine Unlockzone::UnlockWithAdRoutine(Ref<Player> player) {
    return ClaimRoutine(player, &Unlockzone::UnlockWithAd);
}

// The wait is the same for tickets and adverts; `claim` is the only difference. A player who moves
// before the fill is complete ends the routine without a claim, and the next one starts from
// OnTriggerEnter.
Routine Unlockzone::ClaimRoutine(Ref<Player> player, void (Unlockzone::*claim)()) {
    co_await Until([player] { return player->Stopped(); });
    co_await Stand(player);
    if (!HasStood()) co_return;
    OnAdTimeCounterEnded([self = Ref<Unlockzone>(this), claim] {
        // A popup may press its claim twice.
        if (self && !self->IsUnlocked()) std::invoke(claim, *self);
    });
}

void Unlockzone::UnlockWithTicket() {
    // The ticket is taken first, and without it nothing is bought or logged.
    if (!Balance::DecreamentSkipIt(1, inventoryItem->Id)) return;
    Buy();
    SendLogEvent(PurchaseType::Ticket);
}

void Unlockzone::UnlockWithAd() {
    if (AdsController::IsRewardAvailable()) AnalyticsController::RewardAdOffer("Max", inventoryItem->Id);
    // A plain `this` is enough here, since WatchAd runs the reward only while the zone exists.
    WatchAd("Unlocking " + inventoryItem->Id, [this] {
        Simulation::Schedule<ADSuccessfulEvent>();
        Buy();
        SendLogEvent(PurchaseType::Ad);
    });
}

void Unlockzone::Buy() {
    if (Economy::BuyInventoryItem(inventoryItem) == Economy::Result::Successful) OnUnlockingItem();
}

void Unlockzone::OnUnlockingItem() {
    Simulation::Schedule<CheckHasTicketEvent>();
    // From now on ownership decides, and SetZone no longer reads the paid sum.
    Store::Delete(PaidKey());
    Simulation::Schedule<UnlockItem>().item = inventoryItem;

    auto& unlock = Simulation::Schedule<UnlockNewItem>();
    unlock.hasUnlockAnimation = hasUnlockAnimation;
    unlock.position = Self().Position();
    unlock.unlockZone = this;
    unlock.item = inventoryItem;
    // The message needs the object itself, because kinds that create it hidden rely on
    // UnlockNewItem to show it.
    unlock.itemUnlocked = InstantiateItem(true);
    Retire(unlock.itemUnlocked);
}

// Sends UnlockItem but not UnlockNewItem, so a rebuild brings no sound, confetti or second
// purchase report.
void Unlockzone::Unlocked() {
    const Ref<Object> item = InstantiateItem(false);
    Simulation::Schedule<UnlockItem>().item = inventoryItem;
    Retire(item);
}

void Unlockzone::Retire(Ref<Object> item) {
    // Hiding the parent takes everything under it away along with the zone.
    Self().Parent()->Hide();
    if (item) item->SetPose(unlockItemPosition->Position(), unlockItemPosition->Rotation());
}

void Unlockzone::SendLogEvent(PurchaseType type) const {
    AnalyticsController::UnlockEvent(inventoryItem->Id, type);
    FirebaseManager::LogEvent(fmt::format("Unlock_{}_{}", inventoryItem->Id, NameOf(type)));
}

// Changes the view alone and, unlike StandZone::OnAdError, schedules no ADErrorEvent.
void UnlockZoneWithPopUp::OnAdError() {
    view->SetADZone(iconType, false);
}

} // namespace Quillmont
