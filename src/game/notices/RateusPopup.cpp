/*
 * Lights the stars up to the one pressed and keeps their count; on confirmation it stores the
 * rating, opens the store page for three stars or more, and closes the window.
 */
#include "game/notices/RateusPopup.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "game/kernel/PlayerprefManager.h"
#include "packages/services/DeviceServices.h"

namespace Quillmont {
namespace {

constexpr const char* kApplicationId = "com.vantorworks.quillmont";
constexpr int kFewestStarsForStore = 3;
constexpr float kStarPunch = 0.25f;
constexpr float kStarPunchSeconds = 0.3f;

} // namespace

void Star::TurnOn() {
    _image->sprite = onSprtie;
    Tween::PunchScale(Self(), Vec3(kStarPunch), kStarPunchSeconds, 2);
}

void Star::TurnOff() {
    _image->sprite = offSprite;
}

void RateUsPopupManager::StarClicked(int index) {
    for (int i = 0; i < int(starts.size()); ++i) {
        // The index counts from 0: a press on index 2 lights stars 0 to 2, turns the others off
        // and makes the rating 3, which just reaches the store.
        if (i <= index) {
            starts[i]->TurnOn();
        } else {
            starts[i]->TurnOff();
        }
    }
    currentStars = index + 1;
}

void RateUsPopupManager::Rate() {
    PlayerprefManager::SetRate(currentStars);
    if (currentStars >= kFewestStarsForStore) StoreLinks::OpenDetails(kApplicationId);
    rateusPopup->ClosePanel();
}

} // namespace Quillmont
