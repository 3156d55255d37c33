// The two desks between which files travel.
#pragma once

#include "game/kernel/Factories.h"
#include "game/stacks/FileHolder.h"
#include "game/stacks/TokenHolder.h"
#include "game/stations/Table.h"

namespace Quillmont {

/// A desk that turns one item into another at a steady pace, until its input is used up.
class FileTable : public Table {
public:
    Ref<FileHolder> _fileHolder;
    float convertingRate = 0.5f; ///< Items per second.

protected:
    void StartConverting(Holder& input);
    virtual void ConvertOne() = 0;

private:
    Routine Run(Ref<Holder> input);

    RoutineHandle _run;
};

/// Makes a file of each sheet.
class PaperToFileTable final : public FileTable, public FileTransporter {
public:
    FileHolder& HolderOf(Kind<FileHolder>) override { return *_fileHolder; }
    void Transport(FileHolder& targetHolder) override;

    Ref<PaperHolderZoneReceive> _paperHolderZone;
    Ref<FileHolderZoneSend> _fileHolderZone;
    FileFactory _fileFactory;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void ConvertOne() override;
};

/// Sells each file for one token.
class FileToMoneyTable final : public FileTable {
public:
    Ref<FileHolderZoneReceive> _fileHolderZone;
    Ref<TokenHolder> _tokenHolder;
    Ref<MakeToken> makeToken;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void ConvertOne() override;
};

} // namespace Quillmont
