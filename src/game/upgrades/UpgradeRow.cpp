/*
 * Paints one upgrade row from an offer or a desk item's table and wires its buttons to the actions
 * it is given. Each fill first hides the three buttons, then brings back those that fit the offer,
 * and last sets the stars. Themed rows also keep a pending theme change, which a later fill
 * cancels. While the row is enabled, news about adverts switches its advert button.
 */
#include "game/upgrades/UpgradeRow.h"

#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/ButtonHighlighter.h"
#include "game/kernel/Balance.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/localization/LocalizationComponents.h"
#include "game/zones/Props.h"
#include "packages/ads/AdsController.h"

namespace Quillmont {
namespace {

constexpr float kStarSeconds = 0.5f;
constexpr float kFullSetSeconds = 1;

} // namespace

void UpgradeRow::OnEnabled() {
    WhileEnabled(ADAvailableEvent::OnExecute(), &UpgradeRow::ActiveAdButton);
}

void UpgradeRow::ActiveAdButton(const ADAvailableEvent& news) {
    AdFillButton(news.isADAvalable);
}

void UpgradeRow::ShowPlain(const LevelOffer& offer, const RowActions& actions) {
    ShowOffer(offer, actions);
    SetLevel(offer.Level, offer.MaxLevel);
}

void UpgradeRow::ShowThemed(const LevelOffer& offer, const RowActions& actions, bool initialTime) {
    ShowOffer(offer, actions);
    SetLevelFilled(offer.Level, initialTime);
}

void UpgradeRow::ShowDeskItem(const TableItemDataUpgradeModel& table, int level, const RowActions& actions) {
    const bool maxed = level >= table.MxLevel();
    HideButtons();
    icon->sprite = Sprite(table.Icon);
    maxObj->SetActive(maxed);
    // With a top level of 5 the row has four slots: level 3 lights two of them and level 5 all
    // four.
    SetLevel(level, table.MxLevel() - 1);
    if (maxed) return;

    // This table is asked by the level to be reached, not the one held.
    const int cost = table.GetPriceAtLevel(level + 1);
    const auto hint = [this] { ShowUpgradeAnim(); };
    price->Initialized(float(cost), Sprite(table.Currency), actions.cash, hint, Balance::GetCash() >= cost, false);
    BindAdvert(table, actions);
}

void UpgradeRow::ShowWorkerSpeed(const LevelOffer& offer, const RowActions& actions) {
    ShowPlain(offer, actions);
    // ShowOffer binds the cash button as usable whatever the balance, so the check has to come
    // after it.
    price->SetIntractable(Balance::GetCash() >= offer.NextPrice);
    // A visible ticket button means that the offer is one for adverts or tickets, so the advert
    // takes its place.
    if (!ticket->Self().IsActive()) return;
    ticket->ButtonState(false);
    ad->ButtonState(true);
}

void UpgradeRow::ShowNotForSale() {
    HideButtons();
    LightStars(0);
    maxObj->Hide();
}

void UpgradeRow::ShowOffer(const LevelOffer& offer, const RowActions& actions) {
    const bool maxed = offer.IsMaxed();
    HideButtons();
    icon->sprite = Sprite(offer.Icon);
    // Levels count from 1, so level 3 with a maximum of 5 reads 2/5.
    lvlText->SetText(fmt::format("{}/{}", offer.Level - 1, offer.MaxLevel));
    maxObj->SetActive(maxed);
    if (maxed) return;

    const auto hint = [this] { ShowUpgradeAnim(); };
    // A price makes it a cash offer, and the advert and ticket stay hidden. A price of zero means
    // advert or ticket.
    if (offer.NextPrice != 0) {
        price->Initialized(float(offer.NextPrice), Sprite(offer.Currency), actions.cash, hint, true, false);
        if (const auto highlighter = price->Self().Find<ButtonHighlighter>()) {
            highlighter->ShowPrice(RevenueType::moneycurrency, offer.NextPrice);
        }
        return;
    }
    BindAdvert(offer, actions);
    ticket->Initialized(actions.ticket, hint, true);
    // Comes last, so that it decides which of the two buttons is seen: the ticket if the player
    // holds one, otherwise the advert.
    CheckTicket(1);
}

void UpgradeRow::BindAdvert(const UpgradeLabels& labels, const RowActions& actions) {
    const auto hint = [this] { ShowUpgradeAnim(); };
    const std::string label = LocalizationManager::GetTranslatedText(labels.AdTxt);
    ad->Initialized(label, Sprite(labels.AdSp), actions.advert, hint, true, true);
}

void UpgradeRow::HideButtons() {
    for (const auto& button : {price, ad, ticket}) button->ButtonState(false);
}

void UpgradeRow::SetButtonsInteractable(bool interactable) {
    for (const auto& button : {price, ad, ticket}) button->ButtonIntractiveState(interactable);
}

void UpgradeRow::CheckTicket(int num) {
    const bool hasTickets = Balance::GetTicket() >= num;
    ticket->ButtonState(hasTickets);
    ad->ButtonState(!hasTickets);
}

void UpgradeRow::ShowUpgradeAnim() {
    if (AdsController::IsRewardAvailable()) arrowAnim->ShowAnim();
}

void UpgradeRow::SetLevel(int lvl, int max) {
    for (int slot = 0; slot < int(emptyImgList.size()); ++slot) emptyImgList[size_t(slot)]->SetActive(slot < max);
    LightStars(std::min(lvl - 1, max));
}

void UpgradeRow::SetLevelFilled(int lvl, bool initialTime) {
    // A change still pending from the previous fill would paint its theme over this one.
    _themeChange.Stop();
    const int bought = std::min(lvl - 1, kThemeCount * fillFrameCount);
    // With five stars to a theme, level 6 has 5 bought and still counts as theme 0 with a full
    // set, while level 7 gives theme 1 with one star. The max keeps a row with nothing bought at
    // theme 0.
    const int theme = std::max(bought - 1, 0) / fillFrameCount;
    const int stars = bought - theme * fillFrameCount;
    SetTheme(theme);
    LightStars(stars);
    // The last theme has no successor, so its full set stays lit.
    if (stars == fillFrameCount && theme + 1 < kThemeCount) ShowNextTheme(theme + 1, initialTime ? 0 : kFullSetSeconds);
}

void UpgradeRow::ShowNextTheme(int nextIndex, float seconds) {
    // Nothing can be bought from the row while the full set lingers; the delayed step unlocks it.
    SetButtonsInteractable(false);
    _themeChange = After(seconds, [this, nextIndex] {
        LightStars(0);
        SetTheme(nextIndex);
        SetButtonsInteractable(true);
    });
}

void UpgradeRow::SetTheme(int index) {
    // Relies on the background ids of the themes being consecutive.
    backImg->ChangeID(ImageIDs(int(firstTheme) + index));
    levelImg->shape.face = levelback.at(size_t(index));
    for (const auto& star : fillImgList) star->sprite = starOn.at(size_t(index));
    if (!tierText) return;
    static constexpr std::array<const char*, kThemeCount> kTiers{"TierCommon", "TierRare", "TierEpic", "TierLegendary"};
    tierText->ChangeID(kTiers.at(size_t(index)));
    tierText->Self().Get<Text>().color = levelback.at(size_t(index));
}

void UpgradeRow::LightStars(int count) {
    const int slots = int(fillImgList.size());
    for (int slot = 0; slot < slots; ++slot) fillImgList[size_t(slot)]->Self().SetActive(slot < count);
    // Only the newest star is animated. A count of zero or less, or one beyond the slots, plays
    // nothing.
    if (count >= 1 && count <= slots) PlayStar(count - 1);
}

void UpgradeRow::PlayStar(int index) {
    const Ref<Animator> star = fillImgList[size_t(index)]->Self().Get<Animator>();
    star->SetInteger("StarPlay", 1);
    After(kStarSeconds, [star] { star->SetInteger("StarPlay", 0); });
}

} // namespace Quillmont
