#pragma once

namespace Engine {

/// How a motion gathers and loses speed. Each family has its three forms in the same order.
// clang-format off
enum class Ease {
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InBack,    OutBack,    InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce,  OutBounce,  InOutBounce,
    Linear,
};
// clang-format on

/// The share of the way covered after `time` (0 to 1). Back and elastic eases overshoot.
float Eased(Ease ease, float time);

} // namespace Engine
