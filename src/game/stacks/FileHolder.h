// Files, which travel only from the desk that makes them to the desk that sells them.
#pragma once

#include "game/stacks/TransferZone.h"

namespace Quillmont {

class FileInstance final : public ITransportable {};

/// A stack of files: no limit, no motion and no notifications.
class FileHolder final : public ItemHolder<FileInstance, FileOrganizer> {
public:
    FileHolder() { IsUnlimite = true; }

    void Push(FileInstance& file);
    Ref<FileInstance> Pop();
    bool PopDestroy();
    bool HasFiles() const { return !IsEmpty(); }
};

using FileTransporter = ITransporter<FileInstance, FileHolder>;

class FileHolderZoneReceive final : public ReceiveZone<FileInstance, FileHolder> {
public:
    FileHolderZoneReceive() : ReceiveZone(kSlowPeriod) {}
    void SetFileHolder(FileHolder& holder) { SetHolder(holder); }
};

/// Hands out files until it first finds none left.
class FileHolderZoneSend final : public SendZone<FileInstance, FileHolder> {
public:
    FileHolderZoneSend() : SendZone(kSlowPeriod) {}

private:
    Routine TransportRoutine(Ref<FileHolder> target) override;
};

} // namespace Quillmont
