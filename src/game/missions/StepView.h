#pragma once

#include "engine/scene/Component.h"
#include "game/missions/GuideStep.h"

#include <array>
#include <string>

namespace Engine {
class CameraRig;
class Text;
} // namespace Engine

namespace Quillmont {

/// The pointer that stands over a goal in the world.
class TutorialPoint final : public Component {
public:
    void SetPoint(const Object& point) { Self().SetPosition(point.Position()); }
    void SetText(const std::string& text);
    Object& GetPoint() const { return Self(); }

    Ref<Text> _text; ///< May be absent.
};

/// Shows one mission or tutorial step in the world: a pointer, and a glance of the camera at it.
class StepView : public Component {
public:
    void ShowWithoutPoint();
    void Hide();
    void HidePointer();
    /// Ends the glance.
    void OnComplete();
    bool IsShown() const { return shown; }

    Ref<TutorialPoint> _point;
    Ref<CameraRig> _cameraBlender;
    float _timer = 1; ///< Seconds that the glance lasts.
    Notification<> OnStart;
    Notification<> OnFinish;

protected:
    void ShowAt(const GuideStep& step);
    void Glance();

private:
    bool shown = false;
};

/// Of two views that take turns, hides the one that is showing and returns the other.
template <class View>
View& GetTutorialObj(const std::array<Ref<View>, 2>& views) {
    const bool firstShows = views[0]->Self().IsActive();
    views[firstShows ? 0 : 1]->Self().Hide();
    return *views[firstShows ? 1 : 0];
}

/// Has `notification` call `task` the next time that it is raised, and no more.
void ListenOnce(Component& owner, Notification<>& notification, std::function<void()> task);

} // namespace Quillmont
