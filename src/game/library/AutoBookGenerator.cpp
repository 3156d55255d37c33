#include "game/library/AutoBookGenerator.h"

namespace Quillmont {

Routine AutoBookGenerator::CreatLoop() {
    for (;;) {
        if (debug) Log::Info("trying to create book");
        if (CanCreateBook()) co_await CreateFlow();
        co_await NextFrame();
    }
}

Routine AutoBookGenerator::CreateFlow() {
    if (debug) Log::Info("book created");
    BookInstance& book = _factory->Create(Self().Position());
    book.ControlRenderer(false);
    lastBook = book;
    co_await NextFrame();
    if (lastBook) _holder->Push(*lastBook);
}

} // namespace Quillmont
