/*
 * Offers the library's unlock zones one after another. All start hidden; the first shelf zone
 * appears shortly after the start, and each placement message then reveals the next. A placed
 * shelf group also opens its own chain of desks, which advances apart from the shelves.
 */
#include "game/library/UnlockSortManager.h"

namespace Quillmont {

void UnlockSortManager::OnCreated() {
    for (Unlockable& group : UnlockableLists) {
        if (group.unlockZone) group.unlockZone->Hide();
        for (const Ref<Object>& desk : group.zonesDesk) {
            if (desk) desk->Hide();
        }
    }
    Listen(ShelfUnlockEvent::OnExecute(), &UnlockSortManager::ActivateNextShelfZone);
    Listen(DeskUnlockEvent::OnExecute(), &UnlockSortManager::ActivateNextDeskZone);
}

void UnlockSortManager::OnFirstFrame() {
    // One frame more, so that every zone has been set up before the first is shown.
    After(NextFrame(), [this] {
        // If the first group was placed during the wait, its zone stays hidden.
        if (!UnlockableLists.empty() && !UnlockableLists.front().isUnlocked && UnlockableLists.front().unlockZone) {
            UnlockableLists.front().unlockZone->Show();
        }
    });
}

void UnlockSortManager::ActivateNextShelfZone(const ShelfUnlockEvent& message) {
    std::vector<Ref<Object>> shelves;
    // Empty entries are kept, so that each index still matches its group.
    for (const Unlockable& group : UnlockableLists) shelves.push_back(group.unlockZone);
    ControlActivationOfUnlockers(shelves, message.UnlockZone.Get());
    CheckUnlockableDesks(message.UnlockZone.Get());
}

void UnlockSortManager::ActivateNextDeskZone(const DeskUnlockEvent& message) {
    // The message does not name a group, so each is searched; those without the zone change
    // nothing.
    for (const Unlockable& group : UnlockableLists)
        ControlActivationOfUnlockers(group.zonesDesk, message.UnlockZone.Get());
}

void UnlockSortManager::ControlActivationOfUnlockers(const std::vector<Ref<Object>>& zones, const Object* placed) {
    for (size_t index = 0; index < zones.size(); ++index) {
        if (zones[index].Get() != placed) continue;
        // With zones A, B and C, placing B shows C and placing C shows nothing. An empty next
        // entry is not skipped, so the chain stops there.
        if (index + 1 < zones.size() && zones[index + 1]) zones[index + 1]->Show();
        return;
    }
}

void UnlockSortManager::CheckUnlockableDesks(const Object* placed) {
    for (Unlockable& group : UnlockableLists) {
        if (group.unlockZone.Get() != placed) continue;
        group.isUnlocked = true;
        // Only the first desk is offered here; the later ones follow through ActivateNextDeskZone.
        if (!group.zonesDesk.empty() && group.zonesDesk.front()) group.zonesDesk.front()->Show();
    }
}

} // namespace Quillmont
