/*
 * Each generator runs one endless loop that checks its stack every frame and refills it when
 * empty. The restocking kind replaces only the refill step, and falls back on the base one to make
 * a new book.
 */
#include "game/library/AutoBookGenerator.h"

#include "game/bookstore/BookShelf.h"
#include "game/kernel/Office2Model.h"

namespace Quillmont {

Routine AutoBookGenerator::CreatLoop() {
    for (;;) {
        if (debug) Log::Info("trying to create book");
        // Awaiting the refill keeps a second one from starting before the first has laid its book.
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
    // The book may have gone during the frame's wait.
    if (lastBook) _holder->Push(*lastBook);
}

Routine RestockingBookGenerator::CreateFlow() {
    Ref<BookHolder> spare;
    for (const Ref<BookShelf>& shelf : Simulation::GetModel<Office2Model>().shelfList) {
        const Ref<BookHolder>& stack = shelf ? shelf->_bookHolder : nullptr;
        // Only a spare: that shelf would take its last book straight back, and this one would stay empty.
        if (!stack || stack == _holder || stack->type != _holder->type || stack->Count() < 2) continue;
        // Of stacks with 3, 5 and 5 books, the first 5 wins.
        if (!spare || stack->Count() > spare->Count()) spare = stack;
    }
    if (!spare) {
        co_await AutoBookGenerator::CreateFlow();
        co_return;
    }
    if (const Ref<BookInstance> book = spare->Pop()) _holder->Push(*book);
    co_await NextFrame();
}

} // namespace Quillmont
