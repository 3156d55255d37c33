// What the HUD shows of running boosters.
#pragma once

#include "game/Quillmont.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quillmont {

/// Shows how long a booster still runs, as a text and as a ring that empties.
class BoosterBadge final : public Component {
public:
    void ShowImage();
    void SetTime(int seconds);

    Ref<Text> timeTxt;
    Ref<Image> ring;

private:
    int _fullRing = 1; ///< Seconds.
};

using XIncomeImage = BoosterBadge;
using MagnetImage = BoosterBadge;
using ScooterImage = BoosterBadge;
using FeverModeImage = BoosterBadge;
using VipHelperImage = BoosterBadge;

/// Shows a banner for a moment when fever mode starts.
class AnnouncementUI final : public Component {
public:
    Ref<Object> textImg;

private:
    void OnEnabled() override;
    Routine Announce();
};

} // namespace Quillmont
