#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "game/Quillmont.h"
#include "packages/windows/Popup.h"

namespace Engine {
class Image;
}

namespace Quillmont {

/// The window that asks for a rating.
class RateusPopup final : public WindowWithResult<> {};

/// One star of the rating.
class Star final : public Component {
public:
    void TurnOn();
    void TurnOff();

    Ref<Image> _image;
    Sprite onSprtie;
    Sprite offSprite;
};

/// Takes the rating, and sends those who like the game on to the store.
class RateUsPopupManager final : public Component {
public:
    void StarClicked(int index);
    void Rate();

    std::vector<Ref<Star>> starts;
    int startingStars = 5; ///< At least 1: a stored 0 means "not rated".
    Ref<RateusPopup> rateusPopup;

private:
    void OnCreated() override { StarClicked(startingStars - 1); }

    int currentStars = 0;
};

} // namespace Quillmont
