#include "game/travel/PoliceMan.h"

#include "engine/motion/Animator.h"
#include "game/player/Player.h"
#include "game/tutorial/TutorialCreator.h"

namespace Quillmont {

void PoliceMan::OnTriggerEnter(Collider& body) {
    if (body.Self().Find<Player>()) Playanimation();
}

void PoliceMan::Playanimation() {
    animator->SetTrigger(actionParameter);
    dialog->Show();
    // A second greeting starts the word over, so that the first one's end does not cut it short.
    _greeting.Stop();
    _greeting = StartRoutine(ShowStoragePoint());
}

Routine PoliceMan::ShowStoragePoint() {
    if (remindStorageTutorial && !remindStorageTutorial->tutorialComplete()) {
        co_await Seconds(kReminderSeconds);
        remindStorageTutorial->ShowNextTutorialIfHas();
        co_await Seconds(kReminderSeconds);
        remindStorageTutorial->ShowNextTutorialIfHas();
    }
    co_await Seconds(kWordSeconds);
    dialog->Hide();
}

} // namespace Quillmont
