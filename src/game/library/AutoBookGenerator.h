#pragma once

#include "game/kernel/Factories.h"
#include "game/stacks/BookHolder.h"

namespace Quillmont {

/// Keeps a stack stocked: whenever it is empty, a new book is made and laid on it.
class AutoBookGenerator : public Component {
public:
    virtual bool CanCreateBook() const { return !_holder->HasBook(); }

    bool debug = false;
    Ref<BookInstance> lastBook;
    const BookFactory* _factory = nullptr;
    Ref<BookHolder> _holder;

protected:
    virtual Routine CreatLoop();
    virtual Routine CreateFlow();

private:
    void OnFirstFrame() override { StartRoutine(CreatLoop()); }
};

/// Keeps a library shelf stocked with a spare book from the fullest other shelf of its genre, where the read books come
/// back: only when none has a book to spare is a new one made. The books thus go round, rather than pile up while new
/// ones are made.
class RestockingBookGenerator final : public AutoBookGenerator {
protected:
    Routine CreateFlow() override;
};

} // namespace Quillmont
