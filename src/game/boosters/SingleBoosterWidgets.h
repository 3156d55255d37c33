// Zones and popups that each present one booster outside the rotation. None of them grants it.
#pragma once

#include <array>

#include "game/boosters/BoosterPopup.h"
#include "game/boosters/BoosterZone.h"

namespace Corvex {
class MyButton;
}

namespace Quillmont {

using FeverModeZone = RingZone;
using magnetZone = RingZone;
using ScooterZone = RingZone;

/// Shows an advert once its ring is full.
class xIncomeZone final : public RingZone {
    void OnFilled() override;
};

/// Goes back to its idle look when an offer's display time is over.
class SingleBoosterZoneObject final : public Component {
public:
    void ObjectState(bool active);

    // The idle look, then the active one.
    std::array<Ref<Object>, 2> border;
    std::array<Ref<Object>, 2> model;

private:
    void OnEnabled() override;
};

using ScooterZoneObject = SingleBoosterZoneObject;
using XIncomeZoneObject = SingleBoosterZoneObject;

/// Reports an advert offer to analytics, and closes on either of its buttons.
class SingleBoosterPopup : public WindowWithResult<BoosterPopupResult> {
public:
    void FillPopup();
    void ClosePopup();

    Ref<MyButton> CancelBtn;
    Ref<MyButton> ShowAdBtn;

protected:
    explicit SingleBoosterPopup(std::string_view offer, std::string_view event = {}) : _offer(offer), _event(event) {}

private:
    std::string _offer;
    std::string _event;
};

struct MagnetPopup final : SingleBoosterPopup {
    MagnetPopup() : SingleBoosterPopup("MagnetPopup", "MaxMagnetPopup") {}
};
struct ScooterPopup final : SingleBoosterPopup {
    ScooterPopup() : SingleBoosterPopup("ScooterPopup") {}
};
struct XIncomePopup final : SingleBoosterPopup {
    XIncomePopup() : SingleBoosterPopup("XIncomePopup") {}
};
/// It has no window kind. Its `ShowAdBtn` reads "Buy".
struct NoAdsPopup final : SingleBoosterPopup {
    static constexpr const char* kTemplate = "NoAdsPopup";

    NoAdsPopup() : SingleBoosterPopup("ScooterPopup", "MaxScooterPopup") {}
};

} // namespace Quillmont
