#pragma once

#include "game/kernel/messages/Message.h"

// Items moving from stack to stack.
namespace Quillmont {

/// A carrier started moving a sheet onto a stack.
struct PaperTransportToHolderStart final : Message<PaperTransportToHolderStart> {
    Ref<PaperInstance> paper;
    Ref<PaperHolder> fromHolder;
    Ref<PaperHolder> toHolder;
};

/// A printer or the take-away desk handed a sheet to a carrier.
struct PaperTransportToHolderFinish final : Message<PaperTransportToHolderFinish> {
    Ref<PaperInstance> paper;
    Ref<PaperHolder> fromHolder;
    Ref<PaperHolder> toHolder;
};

/// A carrier started moving a box onto a stack.
struct BoxTransportToHolderStart final : SoundMessage<BoxTransportToHolderStart> {
    Ref<BoxInstance> box;
    Ref<BoxHolder> fromHolder;
    Ref<BoxHolder> toHolder;
};

/// A desk or the storage handed a box to a carrier.
struct BoxTransportToHolderFinish final : Message<BoxTransportToHolderFinish> {
    Ref<BoxInstance> box;
    Ref<BoxHolder> fromHolder;
    Ref<BoxHolder> toHolder;
};

/// The file desk handed a file on.
struct FileTransportToHolderFinish final : Message<FileTransportToHolderFinish> {
    Ref<FileInstance> file;
    Ref<FileHolder> fromHolder;
    Ref<FileHolder> toHolder;
};

/// A carrier started moving a book onto a stack.
struct BookTransportToHolderStart final : SoundMessage<BookTransportToHolderStart> {
    Ref<BookInstance> book;
    Ref<BookHolder> fromHolder;
    Ref<BookHolder> toHolder;
};

/// A shelf, storage, truck, pile or desk handed a book on.
struct BookTransportToHolderFinish final : Message<BookTransportToHolderFinish> {
    Ref<BookInstance> box;
    Ref<BookHolder> fromHolder;
    Ref<BookHolder> toHolder;
};

/// A book zone stopped: the carrier has no more of its genre, or its stack is full.
struct EndTransportDiffrentBookType final : Message<EndTransportDiffrentBookType> {};

/// A box moved toward the truck.
struct SendToTruck final : Message<SendToTruck> {};

/// A storage or a shelf changed its stock.
struct UpdateStorageEvent final : Message<UpdateStorageEvent> {};

/// The storage shows a new fill.
struct UpdateHomePageProgressEvent final : Message<UpdateHomePageProgressEvent> {
    float maxAmount = 0;
    float currentAmount = 0;
};

} // namespace Quillmont
