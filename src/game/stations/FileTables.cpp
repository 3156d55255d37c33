/*
 * Turns sheets into files at one desk and files into tokens at the other. Both share one routine,
 * started by a transport message that names the desk's own holder, and each supplies only its
 * ConvertOne. The message that the first desk schedules in Transport is the kind that starts the
 * second.
 */
#include "game/stations/FileTables.h"

#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/stacks/PaperHolder.h"

namespace Quillmont {

void FileTable::StartConverting(Holder& input) {
    if (!_run.Running()) _run = StartRoutine(Run(input));
}

Routine FileTable::Run(Ref<Holder> input) {
    // A rate of 0.5 gives 2 seconds per item, so three sheets take 6. The rate must be above zero,
    // and a change to it counts from the next run.
    const Wait step = Seconds(1 / convertingRate);
    while (!input->IsEmpty()) {
        co_await step;
        ConvertOne();
    }
}

void PaperToFileTable::OnCreated() {
    _paperHolderZone->SetPaperHolder(*paperHolder);
    _fileHolderZone->SetTransporter(*this);
}

void PaperToFileTable::OnEnabled() {
    WhileEnabled(PaperTransportToHolderStart::OnExecute(), [this](const PaperTransportToHolderStart& transport) {
        if (transport.toHolder == paperHolder) StartConverting(*paperHolder);
    });
}

void PaperToFileTable::ConvertOne() {
    // The stack may have been emptied during the wait before this call, and then no file is made.
    if (paperHolder->PopDestroy()) _fileHolder->Push(_fileFactory.Create());
}

void PaperToFileTable::Transport(FileHolder& targetHolder) {
    if (!_fileHolder->HasFiles()) return;
    auto& finish = Simulation::Schedule<FileTransportToHolderFinish>();
    finish.file = _fileHolder->Top();
    finish.fromHolder = _fileHolder;
    finish.toHolder = targetHolder;
    targetHolder.Push(*_fileHolder->Pop());
}

void FileToMoneyTable::OnCreated() {
    _fileHolderZone->SetFileHolder(*_fileHolder);
    _tokenHolder->SetParent(*this);
}

void FileToMoneyTable::OnEnabled() {
    WhileEnabled(FileTransportToHolderFinish::OnExecute(), [this](const FileTransportToHolderFinish& transport) {
        if (transport.toHolder == _fileHolder) StartConverting(*_fileHolder);
    });
}

void FileToMoneyTable::ConvertOne() {
    if (!_fileHolder->PopDestroy()) return;
    _tokenHolder->AddTokenAmount(CurrentOffice().normalCurrency.Amount);
    makeToken->Creat(*_tokenHolder);
}

} // namespace Quillmont
