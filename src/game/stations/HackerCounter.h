#pragma once

#include "game/Quillmont.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Quillmont {

/// The gem machine's countdown, as a time and a bar.
class HackerCounter final : public Component {
public:
    /// "01:15" for 75.
    static std::string GetTimeStringFormat(int seconds);

    void ResetCounter(float seconds);
    /// Skips that many seconds.
    void SetCounter(float decrease);
    float GetTime() const { return remainingTime; }
    std::string GetTimeWithFormat() const { return GetTimeStringFormat(int(remainingTime)); }

    Ref<Text> timerText;
    Ref<Image> filler;

private:
    void OnCreated() override;
    Routine Count();

    float remainingTime = 0;
    float add = 0; ///< Fill per second.
};

} // namespace Quillmont
