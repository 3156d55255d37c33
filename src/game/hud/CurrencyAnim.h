#pragma once

#include "engine/render/Sprite.h"
#include "game/Quillmont.h"

namespace Quillmont {

/// One flying icon: it lingers, flies to its target and is gone.
class Cash final : public Component {
public:
    Ref<Object> target;

private:
    void OnFirstFrame() override;
    void Fly();
};

/// Lets a reward burst into icons that fly to a currency bar. It takes about a second, and pays nothing.
class CurrencyAnim final : public Component {
public:
    /// Both objects are on screen canvases; the bars are the office record's `cashPos`, `gemPos` and `ticketPos`.
    void ShowCurrencyAnim(int num, const Object& initPos, Ref<Object> target);

    Sprite icon; ///< Of the next burst.
    Ref<Object> parent;
    Vec2 minDistance{-120, -100}; ///< The scatter, in canvas pixels.
    Vec2 maxDistance{120, 100};
    int count = 0; ///< Icons in the last burst.
};

} // namespace Quillmont
