// The guard beside the elevator.
#pragma once

#include <string>

#include "game/stacks/Zone.h"

namespace Engine {
class Animator;
}

namespace Quillmont {

class TutorialCreator;

/// Greets the player who comes to him with a word, and, while a tutorial is not done, shows its next step twice.
class PoliceMan final : public Zone {
public:
    static constexpr float kReminderSeconds = 2; ///< Before each of the two showings.
    static constexpr float kWordSeconds = 3;     ///< That the word stays after them.

    void Playanimation();

    Ref<Animator> animator;
    std::string actionParameter = "Wave";
    Ref<Object> dialog;
    Ref<TutorialCreator> remindStorageTutorial;

private:
    void OnTriggerEnter(Collider& body) override;
    Routine ShowStoragePoint();

    RoutineHandle _greeting;
};

} // namespace Quillmont
