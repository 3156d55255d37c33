// The desk workers' mood: how fast it drains, the HUD's bar, and the desks that stop when it runs out.
#pragma once

#include <array>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/Quillmont.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Quillmont {

class PaperToMoneyTable;
class Worker;

/// How long a full mood lasts. Reached as `Office1Model::moodController`.
class MoodController final : public Component {
public:
    void SetTime(int minutes) { initTimeValue = minutes * 60; }

    int initTimeValue = 600; ///< Seconds.
};

/// The HUD's mood bar: it drains over the drain time, and refills during a visit of the joy room.
class MoodStatus final : public Component {
public:
    void DecreaseStatus();
    void FillStatus();
    void SetFillerFull(float seconds);
    /// The joy room has opened: the bar shows, nearly empty.
    void ShowMoodIcon();
    /// The visit has ended: a drain from full.
    void LockMinigame();
    void SetFillerColor();
    /// The boss's introduction of the bar.
    void ShowBossOnBoardPop();
    float Fill() const;

    Ref<Image> filler;
    Ref<Image> icon;
    std::array<Sprite, 4> facesIcon;   ///< From worst to best.
    std::array<Color, 4> fillerColors; ///< From worst to best.
    float initValue = 1;
    float xpMood = 0; ///< Seconds of the running drain.
    bool _IsNegativeMood = false;
    Ref<Object> moodUi;
    std::vector<Ref<Object>> notification; ///< Shown while the mood is low.
    Ref<Object> powerUpSign;               ///< Shown while the bar refills.
    Ref<Object> bossOnBoard;               ///< The introduction's card.

private:
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void StopDrain();
    void SetFill(float fill);

    Tween _drain;
    bool _shown = false; ///< "MoodUI" is 1: the bar is in use.
};

/// Stops its desk while the mood is low, and lets it go again when the workers leave for the joy room.
class EmployeeMood final : public Component {
public:
    std::vector<Ref<Worker>> worker;
    Ref<PaperToMoneyTable> table;

private:
    void OnEnabled() override;
    void StopWorking();
    void StartWorking();
    void ShowTired(bool tired);
};

/// Pulses its object now and then.
class ImproveMoodAnim final : public Component {
    void OnEnabled() override;
    Routine Pulse();
};

/// The bar's notification: a short buzz.
class MoodNotif final : public Component {
public:
    void NotifyAnim();
};

} // namespace Quillmont
