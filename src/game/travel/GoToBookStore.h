#pragma once

#include "game/kernel/CountDown.h"
#include "game/stacks/Zone.h"

namespace Quillmont {

class ElavatorCanvasView;
struct OfficeInformation;

/// A doorway without a door: the player who stands in it for `timeToActive` goes on to the next office, or from the
/// last office back to the one before it.
class GoToBookStore final : public Zone {
public:
    /// `remaining` seconds of the wait.
    void UpdateProgress(float remaining);
    void EnterElevator();
    static Ref<OfficeInformation> GetNextOfficeScene();

    float timeToActive = 2; ///< Seconds.
    CountDown counter;
    Ref<ElavatorCanvasView> filler;

private:
    void OnTriggerEnter(Collider& body) override;
    void OnTriggerExit(Collider& body) override;
};

} // namespace Quillmont
