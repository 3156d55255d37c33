#pragma once

#include <string>
#include <vector>

#include "game/kernel/messages/UnlockMessages.h"

namespace Quillmont {

/// One shelf group of the library and the desks that come after it.
struct Unlockable {
    std::string zoneNumber;             ///< A label.
    std::vector<Ref<Object>> zonesDesk; ///< The desk zones' parents, in order.
    Ref<Object> unlockZone;             ///< The shelf zone's parent.
    bool isUnlocked = false;            ///< Its shelf stands.
};

/// Offers the library's shelf and desk zones one at a time: the shelf groups in order, and after each the desks that
/// belong to it. At a start, the zones whose items are owned place them again one after another.
class UnlockSortManager final : public Component {
public:
    void ActivateNextShelfZone(const ShelfUnlockEvent& message);
    void ActivateNextDeskZone(const DeskUnlockEvent& message);
    /// Shows the zone after `placed` in `zones`, if there is one.
    static void ControlActivationOfUnlockers(const std::vector<Ref<Object>>& zones, const Object* placed);
    void CheckUnlockableDesks(const Object* placed);
    static void ActivateSceneObject(Object& object) { object.Show(); }

    std::vector<Unlockable> UnlockableLists;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
};

} // namespace Quillmont
