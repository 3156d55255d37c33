// A ring on the floor that opens a window.
#pragma once

#include "game/stacks/Zone.h"

namespace Engine {
class Image;
}

namespace Quillmont {

/// Opens its window once the player has stood in it for a second while no other window shows, and then waits for him
/// to come back.
class WindowRingZone : public Zone {
public:
    void OnTriggerEnter(Collider& body) override;
    void OnTriggerStay(Collider& body) override;
    void OnTriggerExit(Collider& body) override;

    Ref<Image> filler;

protected:
    virtual void Open() = 0;
    /// Empties the ring, which then fills again only for someone who comes in anew.
    void Reset();

private:
    int _steps = 0; ///< Counted, because fifty float additions of 0.02 fall short of 1.
    bool _IsEnter = false;
};

} // namespace Quillmont
