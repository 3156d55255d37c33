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

} // namespace Quillmont
