#pragma once

#include <array>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/Quillmont.h"

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Quillmont {

class BarMinigameManager;
class CurrencyAnim;

/// The bar game's screen: a bullet for each shot, the share of glasses broken with the two gifts on it, and the gift
/// to claim at the end.
class MinigameBar final : public Component {
public:
    void Init(int firstGift, int secondGift, BarMinigameManager& manager);
    void SetGifts(int firstGift, int secondGift);
    void Reset();
    void StartMinigame();
    /// The bullet of that shot waits, and breathes.
    void ShowReadyBullet(int index);
    void ShowUseBullet(int index);
    /// Slides the fill there.
    void UpdateProgress(float share);
    /// A gift of 0 ends the game at once.
    void ShowRewardPopup(int amount);
    /// The claim button's action: pays the gift once.
    void GetReward();
    bool RewardShown() const;

    std::vector<Ref<Image>> bullet;
    std::array<Sprite, 2> bulletSp; ///< Ready, then used.
    Ref<Image> barProgress;
    Ref<Text> gift1, gift2;
    Ref<Object> rewardPopup;
    Ref<Text> rewardAmountTxt;
    Ref<Object> barUi;
    Ref<CurrencyAnim> cAnim;
    Ref<Object> cashTarget;
    Sprite cashSprite{"cash"};
    int rewardAmount = 0;
    Ref<Button> claimBtn;

private:
    void ShowPopup();
    void CloseReward();

    Ref<BarMinigameManager> _manager;
    RoutineHandle _showing;
};

} // namespace Quillmont
