// The book store's search game: a picture board with items hidden in it, a list of their silhouettes, a countdown
// and a reward for each item found.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "game/stacks/Zone.h"
#include "packages/windows/Popup.h"

namespace Engine {
class Button;
class Image;
class Slider;
class Text;
} // namespace Engine

namespace Quillmont {
class CurrencyAnim;
class OwedPay;
} // namespace Quillmont

namespace Quillmont::Office2Minigame {

class MiniGameManager;

/// One kind of item to find.
struct MinigameItem {
    bool isImage = true; ///< Drawn as a picture, else as its name.
    std::string itemName;
    Sprite itemImage;       ///< On the board.
    Sprite black_itemImage; ///< Its silhouette, on the list.
    bool fixedRatio = false;
    float heighToWidthRatio = 1; ///< Multiplies the height when `fixedRatio` is set.
};

/// One item on the board, found by a tap.
class InGameItem final : public Component {
public:
    void Init(const MinigameItem& kind, MiniGameManager& manager);
    /// Keeps the kind set when it was built.
    void Init(MiniGameManager& manager) { miniGameManager = manager; }
    void Pressed();

    MinigameItem item;
    Ref<MiniGameManager> miniGameManager;
    Ref<Text> text;
    Ref<Image> image;

private:
    void OnCreated() override;
};

/// One row of the list: the silhouette of a kind, ticked once enough of it are found.
class ItemUI final : public Component {
public:
    void Init(const MinigameItem& kind, MiniGameManager& manager, int needed, Ref<Object> startPlace);
    void Init(MiniGameManager& manager) { Init(item, manager, neededAmount, start); }
    void AddItem();
    bool Is(const MinigameItem& kind) const;

    Ref<MiniGameManager> miniGameManager;
    MinigameItem item;
    Ref<Image> itemImage;
    int selectedAmount = 0;
    int neededAmount = 1;
    bool full = false;
    Ref<Object> check;
    Ref<CurrencyAnim> cAnim;
    Ref<Object> start;  ///< Where its icon flies from: the place of its kind on the board.
    Ref<Object> finish; ///< The row.
    Sprite checkSprite;

private:
    Routine showcheck();
};

/// Runs one game in its window: lays the items out, counts down, scores finds and pays the points on claim.
class MiniGameManager final : public Component {
public:
    static constexpr int kPointsPerItem = 200;
    /// "Points: " and the points, in the current language.
    static std::string PointsLine(int points);
    /// "Remaining Time: " and the seconds left, rounded up.
    static std::string TimeLine(float remaining);
    static constexpr const char* kPayLabel = "office2_minigame";

    /// What a claim owes, until it is paid. Whatever is owed is paid when the store next opens.
    static OwedPay Owed();

    Ref<Object> selectRandomSpawnPosition();
    void AddInGameItem(const MinigameItem& kind, Ref<Object> place);
    void InitItemUI(const MinigameItem& kind, ItemUI& row, Ref<Object> place);
    void AddItemUI(const MinigameItem& kind, Ref<Object> place);
    void ItemSelected(const MinigameItem& kind, InGameItem& found);
    bool CheckEndGame() const;
    void EndGame();
    void GetReward();

    Template itemUITemplate;     ///< A root with an `ItemUI`.
    Template inGameItemTemplate; ///< A root with an `InGameItem`.
    std::vector<Ref<ItemUI>> itemUIs;
    std::vector<Ref<InGameItem>> inGameItems;
    int points = 0;
    bool gameEnd = false;
    std::vector<MinigameItem> items;
    Ref<Text> PointsText;
    Ref<Text> remainingTimeText;
    Ref<Slider> timerSlider;
    Ref<Object> blackBaord;
    Ref<Object> ItemUIPanel;
    std::vector<Ref<Object>> spawnPositions;
    int itemAmount = 1;
    Ref<Object> rewardPopup;
    Ref<Text> rewardAmount;
    Ref<Button> claimBtn;
    Ref<Object> cashTarget;
    Ref<CurrencyAnim> cAnim;
    Sprite cashSprite;
    Ref<Object> rewardAmountTxt;
    Notification<> endGameEvent;
    int gameLenght = 40; ///< Seconds.

private:
    void OnCreated() override;
    void StartMiniGame();
    Routine Timer();
    Routine closePopup();
    void ShowTime(float remaining);

    RoutineHandle _timer;
    bool _claimed = false;
};

/// The floor spot that opens the game, and then rests for a while.
class MinigameStartZone final : public Zone {
public:
    static constexpr float kRestSeconds = 20;

    WindowType UIToShow = WindowType::Office2MinigamePopup;
    WindowShowType UIShowType = WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING;
    bool canUse = true;
    Ref<Object> active;
    Ref<Object> deactive;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& body) override;
    Routine ResetGame();
    void Look(bool usable);
};

/// The window of the game. It closes only by the claim.
class MinigamePopup final : public WindowWithResult<int> {
public:
    enum Result { Close = 0 };

    MinigamePopup() { enableEscape = false; }
    void ClosePanel() override;
};

} // namespace Quillmont::Office2Minigame
