/*
 * Lets a worker hand books to three shelf stacks in turn. Transport looks for the shelf's genre
 * anywhere in his hands and moves nothing if the shelf is full or the genre is missing. The steps
 * share one worker, so the last one depends on the first two leaving both books with him.
 */
#include <gtest/gtest.h>

#include "content/templates/Items.h"
#include "content/templates/Stacks.h"
#include "game/staff/LibraryWorker.h"
#include "support/TestRuntime.h"

namespace Quillmont {
namespace {

using enum BookTypeOffice1;

/// A worker's hands with a science book under a magic one, and a shelf stack of each genre.
struct WorkerHandsOver : testing::Test {
    WorkerHandsOver() {
        worker._bookHolder = AddStack<BookHolder>(worker.Self(), "books", kZero, "book_column");
        for (const BookTypeOffice1 genre : {ScienceBook, MagicBook})
            worker._bookHolder->Push(run.Spawn([genre](Object& root) { BuildBook(root, genre); }).Get<BookInstance>());
    }
    BookHolder& Shelf(BookTypeOffice1 genre, int capacity) {
        auto& shelf = AddStack<BookHolder>(Scenes::Root().AddChild("shelf"), "books", kZero, "book_column", capacity);
        shelf.type = genre;
        return shelf;
    }

    // Declared before the worker, whose initializer already adds an object to the scene.
    TestRuntime run;
    LibraryShelfWorkerBrain& worker = Scenes::Root().AddChild("worker").Add<LibraryShelfWorkerBrain>();
};

TEST_F(WorkerHandsOver, TheBookOfTheShelfsGenreFromUnderTheTopAndNothingOntoAFullShelf) {
    // A capacity of 0 makes the shelf full while it is still empty, although its genre matches a
    // book in his hands.
    BookHolder& full = Shelf(ScienceBook, 0);
    worker.Transport(full);
    EXPECT_EQ(worker._bookHolder->Count(), 2) << "a full shelf takes nothing, and nothing is lost";
    EXPECT_EQ(full.Count(), 0);

    BookHolder& comic = Shelf(ComicBook, kUnlimited);
    worker.Transport(comic);
    EXPECT_EQ(comic.Count(), 0) << "he holds no comic";

    BookHolder& science = Shelf(ScienceBook, kUnlimited);
    worker.Transport(science);
    ASSERT_EQ(science.Count(), 1);
    EXPECT_EQ(science.Top()->type, ScienceBook);
    ASSERT_EQ(worker._bookHolder->Count(), 1);
    EXPECT_EQ(worker._bookHolder->Top()->type, MagicBook);
}

} // namespace
} // namespace Quillmont
