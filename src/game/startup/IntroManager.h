#pragma once

#include "engine/scene/Scenes.h"
#include "engine/ui/VideoView.h"
#include "game/Quillmont.h"

namespace Quillmont {

/// Plays the opening video, and moves on to the loading scene.
class IntroManager final : public Component {
public:
    Ref<VideoView> videoClip;

private:
    static constexpr float kSeconds = 5;
    static constexpr int kLoadingScene = 1;

    void OnFirstFrame() override {
        // Scheduled first, so that a damaged video cannot keep the game from starting.
        After(kSeconds, [] { Scenes::Load(Scenes::NameAt(kLoadingScene)); });
        videoClip->Play();
    }
};

} // namespace Quillmont
