// Around the joy room: the pointer that shows the way there when the staff first tire, the walk-through over the HUD's
// buttons, the camera that looks into the room while the manager is inside, and its sliding door.
#pragma once

#include <functional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "game/Quillmont.h"

namespace Engine {
class Animator;
class Button;
class Canvas;
} // namespace Engine

namespace Quillmont {

class Tutorial;

/// Points the way to the joy room the first time the staff tire, and can lead the finger over a row of HUD buttons.
/// Reached as `Office1Model::joyroomTutorial`.
class JoyRoomTutorial final : public Component {
public:
    /// Starts the walk over `targetBtn`.
    void StartTutorial();
    /// The copy of the current button was tapped.
    void InitNextStep();
    /// A target button was tapped: on to the next one, or, after the last, a look into the room.
    void NextStep();
    /// Shows the way, then opens the boss's word on the staff's mood.
    void GoPlayerToJoyroomTut();
    void ShowPopup();
    /// Shows or hides the pointer and its camera's framing together.
    void ShowPointer(bool shown);
    /// Hides the framing of the pointer's camera that many seconds from now; the pointer stays.
    void EndFramingAfter(float seconds);

    /// How long the camera looks at the pointer whenever it is shown, before it goes back to the manager.
    static constexpr float kFramingSeconds = 4;

    Ref<Tutorial> tutorialFlashPoint; ///< Over the joy room's zone.
    std::vector<Ref<Button>> targetBtn;
    int counter = 0;
    Ref<Object> hand;
    Ref<Object> blocker;
    Ref<Button> customBtnCopy;
    Ref<Object> parentCustomBtn;
    /// Makes the copy of a target button, below the parent, where the target stands.
    std::function<Button&(Object& parent, const Button& target)> copyButton;
    Ref<Object> joyCam;

private:
    void OnEnabled() override;
    void FirstSleepMode();
    /// Null past the list or for a target that has gone.
    Button* Target(int index) const;
    void PointAt(const Button& target);
    Routine Delay();
};

/// Looks into the joy room while the manager is inside.
class JoyRoomCameraChanger final : public Component, public ContactListener {
public:
    Ref<Object> cameraJoyroom;
    bool _IsEnter = false;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Opens for the first body that stands in its way, and closes when that one has gone. It knows the body itself, not
/// by its name, which figures made from one template share.
class SlidingDoor final : public Component, public ContactListener {
public:
    void Open();
    void Close();

    Ref<Animator> anim;
    Ref<Object> firstPerson; ///< Who opened it; absent while it is shut.

private:
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace Quillmont
