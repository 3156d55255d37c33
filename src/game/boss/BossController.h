#pragma once

#include "game/boss/BossFigure.h"
#include "game/localization/LocalizationManager.h"

#include <array>

namespace Quillmont {

class LocalizationTextMeshProComponent;
class TokenCreator_BossGift;

/// Where a visit of the boss leads. The number is stored. The player alone is also walked to the joy room's door, and
/// in through it on his first visit with the staff.
enum BossTarget { kJoyRoomTarget, kBookZoneTarget, kJoyRoomWalkTarget, kJoyRoomInsideTarget };

/// The boss of the boss room, who comes for the player, shows him a new part of the office, and goes back.
class BossController final : public BossFigure {
public:
    void MoveTowardPlayer() { StartRoutine(FetchPlayer()); }
    /// Between reaching the player and the end of the narration.
    bool AwaitsNarration() const { return _awaitsNarration; }
    void MoveTowardTarget(Object& target);
    void SetDialogActive(bool active) { dialogCanvas->SetActive(active); }
    void SitDown();

    std::array<TextId, 2> dialogs; ///< By target.
    Ref<LocalizationTextMeshProComponent> dialogText;
    Ref<Object> dialogCanvas;
    Ref<TokenCreator_BossGift> tokenCreatorBossGift;

private:
    Routine ChaseWithGifts(Ref<Object> target, float distance);
    Routine FetchPlayer();
    Routine Lead(Ref<Object> target);

    bool _awaitsNarration = false;
};

} // namespace Quillmont
