/*
 * Lays out the search board, counts down and turns finds into pay. A tap goes from the board item
 * to the manager, which removes the item, adds points and counts it on the matching list rows. The
 * game ends by the tap that fills the last row or by the countdown, and both go through `EndGame`.
 * The points are promised there, paid by the claim a second after it, or else settled by the start
 * zone on its first frame. `gameEnd` shuts out late taps, and `_claimed` lets a single claim
 * through.
 */
#include "game/minigame/FindItems.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/hud/CurrencyAnim.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/OwedPay.h"
#include "game/kernel/messages/OfficeMessages.h"
#include "game/localization/LocalizationManager.h"
#include "game/player/Player.h"
#include "packages/windows/WindowController.h"

namespace Quillmont::Office2Minigame {
namespace {

constexpr float kItemScale = 1.2f; ///< Of a board item against its place.
constexpr float kCheckSeconds = 1;
constexpr int kCashIcons = 10;
constexpr float kClaimSeconds = 1;

// Stretches the height alone: 100 by 100 with a ratio of 1.5 becomes 100 by 150. Without
// `fixedRatio` the size comes back unchanged.
Vec2 SizeOf(const MinigameItem& kind, Vec2 size) {
    if (kind.fixedRatio) size.y *= kind.heighToWidthRatio;
    return size;
}

} // namespace

// Board item

void InGameItem::OnCreated() {
    if (const Ref<Button> button = Self().Find<Button>()) button->onClickAuthored.Add(*this, &InGameItem::Pressed);
}

void InGameItem::Init(const MinigameItem& kind, MiniGameManager& manager) {
    item = kind;
    miniGameManager = manager;
    // Both parts are filled, but `isImage` enables just one of them.
    if (image) {
        image->SetEnabled(kind.isImage);
        image->sprite = kind.itemImage;
    }
    if (text) {
        text->SetEnabled(!kind.isImage);
        text->SetText(kind.itemName);
    }
}

void InGameItem::Pressed() {
    if (miniGameManager) miniGameManager->ItemSelected(item, *this);
}

// List row

void ItemUI::Init(const MinigameItem& kind, MiniGameManager& manager, int needed, Ref<Object> startPlace) {
    miniGameManager = manager;
    // The shorter overload passes the row's own fields back in, so this may assign `item` to
    // itself.
    item = kind;
    start = startPlace;
    if (itemImage) {
        itemImage->Self().SetActive(kind.isImage);
        itemImage->sprite = kind.black_itemImage;
        auto& rect = itemImage->Self().Get<RectTransform>();
        // The height is worked out from the width, not from the present height, so a second `Init`
        // does not apply the ratio twice: a width of 80 and a ratio of 1.5 give 80 by 120 each
        // time.
        if (kind.fixedRatio) rect.SetSize(SizeOf(kind, {rect.Size().x, rect.Size().x}));
    }
    selectedAmount = 0;
    neededAmount = needed;
    full = false;
    if (check) check->Hide();
}

// Picture and name must both match, so two kinds may share one of them and still count apart.
bool ItemUI::Is(const MinigameItem& kind) const {
    return item.itemImage == kind.itemImage && item.itemName == kind.itemName;
}

// With two needed, the first find raises the count to 1 and returns, and the second fills the row.
// Finds after that change nothing.
void ItemUI::AddItem() {
    if (full) return;
    if (++selectedAmount < neededAmount) return;
    // Set at once, not when the tick appears, because `CheckEndGame` reads it within the same tap.
    full = true;
    if (cAnim && start && finish) {
        cAnim->icon = checkSprite;
        cAnim->ShowCurrencyAnim(1, *start, finish);
    }
    StartRoutine(showcheck());
}

Routine ItemUI::showcheck() {
    co_await Seconds(kCheckSeconds);
    if (check) check->Show();
}

// Game

OwedPay MiniGameManager::Owed() {
    // Built afresh on each call from the same currency and label, so the promise, the payment and
    // the start zone's settlement all speak of the same debt.
    return {RevenueType::moneycurrency, kPayLabel};
}

void MiniGameManager::OnCreated() {
    StartMiniGame();
}

std::string MiniGameManager::PointsLine(int points) {
    return LocalizationManager::GetTranslatedText("FindItemsPoints") + std::to_string(points);
}

std::string MiniGameManager::TimeLine(float remaining) {
    // Rounding up keeps 1 on show until the time is really over: 39.2 shows as 40 and 0.3 as 1.
    // The clamp hides the overshoot of the last frame.
    return LocalizationManager::GetTranslatedText("FindItemsTime") +
           std::to_string(int(std::ceil(std::max(remaining, 0.0f))));
}

void MiniGameManager::StartMiniGame() {
    if (rewardPopup) rewardPopup->Hide();
    Simulation::Schedule<Office2MinigameStart>();
    _timer = StartRoutine(Timer());
    // Items placed beforehand keep their kind and only get the manager. This runs before the loop
    // below adds new ones to the same list.
    for (const Ref<InGameItem>& placed : inGameItems) {
        if (placed) placed->Init(*this);
    }
    // All copies of a kind share one place, which is also where the row's icon starts from. A kind
    // beyond the last row is still placed and scores, but does not hold up the end of the game.
    for (size_t kind = 0; kind < items.size(); ++kind) {
        const Ref<Object> place = selectRandomSpawnPosition();
        for (int copy = 0; copy < itemAmount; ++copy) AddInGameItem(items[kind], place);
        if (kind < itemUIs.size()) InitItemUI(items[kind], *itemUIs[kind], place);
    }
    if (PointsText) PointsText->SetText(PointsLine(points));
}

// A drawn place leaves the list, so two kinds do not get the same entry. Once the list is empty,
// the board itself serves as the place.
Ref<Object> MiniGameManager::selectRandomSpawnPosition() {
    if (spawnPositions.empty()) return blackBaord;
    const size_t index = size_t(Random::Range(0, int(spawnPositions.size())));
    const Ref<Object> place = spawnPositions[index];
    spawnPositions.erase(spawnPositions.begin() + std::ptrdiff_t(index));
    return place;
}

void MiniGameManager::AddInGameItem(const MinigameItem& kind, Ref<Object> place) {
    Object& made = Instantiate(inGameItemTemplate, place);
    // The scale comes first, then the ratio: a place of 100 by 100 gives 120 by 120, and with a
    // ratio of 1.5 the item is 120 by 180.
    const Vec2 size = place->Get<RectTransform>().Size() * kItemScale;
    made.Get<RectTransform>().SetPlace(Place::Sized(SizeOf(kind, size).x, SizeOf(kind, size).y));
    auto& found = made.Get<InGameItem>();
    found.Init(kind, *this);
    inGameItems.emplace_back(found);
}

void MiniGameManager::InitItemUI(const MinigameItem& kind, ItemUI& row, Ref<Object> place) {
    row.Init(kind, *this, itemAmount, place);
}

void MiniGameManager::AddItemUI(const MinigameItem& kind, Ref<Object> place) {
    auto& row = Instantiate(itemUITemplate, ItemUIPanel).Get<ItemUI>();
    row.Init(kind, *this, itemAmount, place);
    itemUIs.emplace_back(row);
}

void MiniGameManager::ItemSelected(const MinigameItem& kind, InGameItem& found) {
    // Once the game is over the board is only a picture: a late tap would pay more than the panel shows.
    if (gameEnd) return;
    std::erase_if(inGameItems, [&found](const Ref<InGameItem>& placed) { return !placed || placed.Get() == &found; });
    Destroy(found.Self());
    points += kPointsPerItem;
    if (PointsText) PointsText->SetText(PointsLine(points));
    for (const Ref<ItemUI>& row : itemUIs) {
        if (row && row->Is(kind)) row->AddItem();
    }
    if (CheckEndGame()) EndGame();
}

// Looks at the rows, not at what is left on the board. Absent rows count as done, so with no rows
// at all the first find ends the game.
bool MiniGameManager::CheckEndGame() const {
    return std::ranges::all_of(itemUIs, [](const Ref<ItemUI>& row) { return !row || row->full; });
}

Routine MiniGameManager::Timer() {
    // A length of 0 skips the loop and ends the game without waiting for a frame.
    float remaining = float(gameLenght);
    if (timerSlider) timerSlider->SetRange(0, float(gameLenght));
    ShowTime(remaining);
    while (remaining > 0) {
        remaining -= Time::Delta();
        ShowTime(remaining);
        co_await NextFrame();
    }
    EndGame();
}

void MiniGameManager::ShowTime(float remaining) {
    if (timerSlider) timerSlider->SetValue(std::max(remaining, 0.0f));
    if (remainingTimeText) remainingTimeText->SetText(TimeLine(remaining));
}

void MiniGameManager::EndGame() {
    // The last find and the countdown can both lead here; the first to arrive wins. The flag is
    // set before the event goes out, so a listener that calls back in returns here.
    if (gameEnd) return;
    gameEnd = true;
    endGameEvent();
    Log::Info("GAME END");
    Simulation::Schedule<Office2MinigameEnd>().score = points;
    // When a tap ended the game, the countdown would otherwise run on behind the reward panel.
    _timer.Stop();
    // Owed from the moment it is shown, so that a quit before the claim does not lose it.
    Owed().Promise(points);
    if (rewardAmount) rewardAmount->SetText(fmt::format("{}", points));
    if (rewardPopup) rewardPopup->Show();
}

void MiniGameManager::GetReward() {
    // A claim before the end stops at the first test and leaves `_claimed` untouched, so the real
    // claim still works later. After that, the exchange returns true and turns repeats away.
    if (!gameEnd || std::exchange(_claimed, true)) return;
    if (claimBtn) claimBtn->interactable = false;
    if (cAnim && rewardAmountTxt && cashTarget) {
        cAnim->icon = cashSprite;
        cAnim->ShowCurrencyAnim(kCashIcons, *rewardAmountTxt, cashTarget);
    }
    StartRoutine(closePopup());
}

Routine MiniGameManager::closePopup() {
    co_await Seconds(kClaimSeconds);
    // Paid only after the wait, so the debt stands while the icons fly. `points` still equals the
    // promised sum, since `ItemSelected` adds nothing once `gameEnd` is set.
    Owed().Pay(points);
    if (rewardPopup) rewardPopup->Hide();
    if (const Ref<MinigamePopup> popup = Self().FindInParents<MinigamePopup>()) {
        popup->SetResultData(MinigamePopup::Close);
        popup->ClosePanel();
    }
}

// Start zone

void MinigameStartZone::OnCreated() {
    Look(true);
}

void MinigameStartZone::OnFirstFrame() {
    MiniGameManager::Owed().PayAll();
}

void MinigameStartZone::Look(bool usable) {
    if (active) active->SetActive(usable);
    if (deactive) deactive->SetActive(!usable);
}

void MinigameStartZone::OnTriggerEnter(Collider& body) {
    // The collider may sit on a child of the player, hence the search through the parents.
    if (!canUse || !body.Self().FindInParents<Player>()) return;
    WindowController::ShowDialogAsync(UIToShow, UIShowType);
    // The rest is counted from stepping in, not from the window closing.
    canUse = false;
    StartRoutine(ResetGame());
}

Routine MinigameStartZone::ResetGame() {
    Look(false);
    co_await Seconds(kRestSeconds);
    canUse = true;
    Look(true);
}

// Window

void MinigamePopup::ClosePanel() {
    ShrinkPanel();
}

} // namespace Quillmont::Office2Minigame
