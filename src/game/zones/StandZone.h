#pragma once

#include <functional>
#include <string>

#include "game/kernel/Kinds.h"
#include "game/stacks/Zone.h"
#include "packages/economy/EconomyItems.h"

namespace Quillmont {

class Player;
class UnlockZoneView;

/// Whether the item is paid for with an advert, or with a ticket in its place.
bool IsPricedInAds(const PlayerInventoryItem& item);

/// Base of the zones whose view fills while the player waits in them for an advert.
class StandZone : public Zone {
public:
    Ref<UnlockZoneView> view;
    UnlockZoneIcon iconType = UnlockZoneIcon::None;

protected:
    /// Fills the view until `HasStood`; ends early if `mustStandStill` is given and moves.
    Routine Stand(Ref<Player> mustStandStill = nullptr);
    bool HasStood() const;
    void ResetStand();

    /// The look of one ticket if the player holds any, else that of an advert.
    void ShowTicketOrAd();
    void ShowAd();
    /// `onReward` runs only while the zone exists.
    void WatchAd(const std::string& placement, std::function<void()> onReward);
    virtual void OnAdError();

    RoutineHandle unlockroueine;
    float deltaTimeFiller = 0; ///< Seconds between two steps of the fill. A step adds one frame's time all the same.

private:
    float ADtimeCounter = 0; ///< Seconds stood during this visit.
};

} // namespace Quillmont
