// A booster's offer on the floor.
#pragma once

#include <string>

#include "game/zones/StandZone.h"

namespace Engine {
class EdgeMarker;
}

namespace Quillmont {

/// A zone whose ring fills while the player is in it, and empties when he leaves.
class RingZone : public StandZone {
public:
    void OnTriggerEnter(Collider& body) override;
    void OnTriggerExit(Collider& body) override;
    void ResetView();

    bool collidePermission = true;

protected:
    virtual void OnFilled() {}

private:
    void OnEnabled() override { ResetView(); }
    Routine Fill();
};

/// Opens a booster's popup once its ring is full, or hands over the suitcase.
class BoosterZone final : public RingZone {
public:
    BoosterZone();
    void Initialized(std::string label, std::function<void()> action, bool isSuitcase);

    BoosterName boosterName{};

private:
    void OnFilled() override;

    std::string name; ///< Labels the advert or the ticket for analytics.
    std::function<void()> afterViewAd;
    bool forceToShowAd = true;
};

/// The look, the marker and the display time of a booster's offer.
class BoosterZoneObject final : public Component {
public:
    void Initialized(std::string label, std::function<void()> action);
    /// Opens or closes the offer.
    void SetBoosterZone(bool open);
    void ObjectState(bool active);
    bool IsOpen() const { return _isActive; }

    BoosterName name{};
    Ref<BoosterZone> boosterZone;
    Ref<EdgeMarker> indicator;
    Ref<Object> prize; ///< Grows when the offer opens, and shrinks away when it closes.
    std::vector<Ref<Object>> activeObject;
    std::vector<Ref<Object>> DeactiveObject;
    Ref<Object> showPoint;

private:
    void Expire();

    float duration = 0; ///< Seconds on offer.
    bool _isActive = false;
    RoutineHandle _expiry;
};

/// The label, followed by the office in which it is used.
std::string BoosterPlacement(std::string_view label);

} // namespace Quillmont
