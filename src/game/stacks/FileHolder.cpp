/*
 * Stacks files at world positions and hands them from one desk to the next, one per period.
 */
#include "game/stacks/FileHolder.h"

namespace Quillmont {

void FileHolder::Push(FileInstance& file) {
    _items.push_back(file);
    Adopt(file);
    file.Self().SetPosition(SlotOf(file, Count() - 1, HolderSpace::World));
    NameTop("file ");
}

Ref<FileInstance> FileHolder::Pop() {
    return IsEmpty() ? nullptr : TakeAt(Count() - 1);
}

bool FileHolder::PopDestroy() {
    if (IsEmpty()) {
        Log::Problem("There is no file to destroy");
        return false;
    }
    Pop()->Self().Destroy();
    return true;
}

Routine FileHolderZoneSend::TransportRoutine(Ref<FileHolder> target) {
    // The target is tested again after each wait because it may have gone meanwhile; the loop then
    // ends.
    while (target && _transporter->OwnStack().HasFiles()) {
        co_await Seconds(_period);
        if (target) _transporter->Transport(*target);
    }
}

} // namespace Quillmont
