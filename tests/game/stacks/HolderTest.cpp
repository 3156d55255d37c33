/*
 * Checks where stacks put their items, when they refuse them and how they give them back. The
 * organizer test computes grid slots directly, while the Stacks fixture builds holders from named
 * layouts and notes each notification in heard under a short name. Pushed items travel or grow for
 * a moment, so most tests let the clock run before they compare positions.
 */
#include <gmock/gmock.h>

#include "content/templates/Items.h"
#include "game/stacks/BookHolder.h"
#include "game/stacks/ToyHolder.h"
#include "support/StackRig.h"
#include "support/TestRuntime.h"

namespace Quillmont {
namespace {

using testing::ElementsAre;

// Allows for rounding by accepting any point within 0.001, and prints the actual one on failure.
MATCHER_P(IsAt, point, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return Distance(arg, point) < 1e-3f;
}

template <class Layout>
Layout Grid(std::string_view json) {
    return Layout(Data::Parse(json, "grid"));
}

TEST(Organizer, FillsColumnsThenRowsThenLayers) {
    constexpr Vec3 kSize{0.2f, 0.02f, 0.4f};
    // With 3 columns and 2 rows a layer holds 6, so index 7 is column 1 of layer 1: {0.2, 0.02,
    // 0}. The offset is added to the item size, giving 1 + 0.02 for one layer up. A count of 0
    // means no limit in that direction: index 5 lies at 5 * 0.2 = 1 along x, or at 5 * (0.4 - 1.4)
    // = -5 along z.
    const struct {
        const char* grid;
        int index;
        Vec3 slot;
    } cases[] = {
        {R"({"row": 2, "col": 3, "page": 10})", 3, {0, 0, 0.4f}},
        {R"({"row": 2, "col": 3, "page": 10})", 7, {0.2f, 0.02f, 0}},
        {R"({"offset": [0, 1, 0]})", 3, {0, 1.02f, 0}},
        {R"({"col": 0})", 5, {1, 0, 0}},
        {R"({"row": 0, "offset": [0, 0, -1.4]})", 5, {0, 0, -5}},
    };
    for (const auto& [grid, index, slot] : cases) {
        SCOPED_TRACE(grid);
        EXPECT_THAT(Grid<PaperOrganizer>(grid).Get3DGridPositionAtIndex(kSize, kOne, index), IsAt(kOne + slot));
        // Boxes use the same slots mirrored in x and y, so {0.2, 0.02, 0} becomes {-0.2, -0.02,
        // 0}.
        EXPECT_THAT(Grid<BoxOrganizer>(grid).Get3DGridPositionAtIndexx(kSize, kOne, index),
                    IsAt(kOne + slot * Vec3(-1, -1, 1)));
    }
}

struct Stacks : testing::Test {
    Stacks() { ProvideItemsOutsideAnOffice(); }

    template <class Stack>
    Stack& NewStack(std::string_view organizer, int capacity = kUnlimited) {
        auto& stack = AddStack<Stack>(Scenes::Root(), "stack", kZero, organizer, capacity);
        const std::pair<Notification<>&, const char*> watched[] = {
            {stack.OnStartPush, "start"},    {stack.OnHolderGetFull, "full"},   {stack.OnPop, "pop"},
            {stack.OnEndPushing, "refused"}, {stack.OnHolderGetEmpty, "empty"}, {stack.OnEndPop, "end"}};
        // The listener copies the name, as it outlives this loop and the array.
        for (const auto& each : watched)
            stack.Listen(each.first, [this, name = each.second] { heard.push_back(name); });
        return stack;
    }
    static BoxInstance& NewBox() { return Simulation::GetModel<Office1Model>().boxFactory.Create(); }

    TestRuntime run;
    std::vector<std::string> heard;
};

TEST_F(Stacks, PaperOverfillsAndGoesBackToItsPool) {
    auto& stack = NewStack<PaperHolder>("paper_column", 1);
    PaperPoolSO& pool = *Simulation::GetModel<Office1Model>().paperPool;
    PaperInstance& bottom = pool.Request();
    stack.Push(bottom);
    // Goes one over the capacity of 1: paper reports that it is full but still accepts the sheet,
    // whereas boxes are refused.
    stack.Push(pool.Request());
    run.Wait(0.3);
    EXPECT_THAT(stack.ObjectAt(1).Position(), IsAt(Vec3(0, 0.25f, 0)));
    EXPECT_TRUE(stack.ReachMaxPaper());

    // Takes the upper of the two sheets, so the next PopDestroy uses up the last one and the one
    // after it finds nothing.
    stack.PopAddToPlayer();
    EXPECT_TRUE(stack.PopDestroy());
    EXPECT_FALSE(stack.PopDestroy());
    EXPECT_EQ(stack.fakeCountAfterTransport, -1);
    EXPECT_THAT(heard, ElementsAre("start", "full", "pop", "empty", "end", "empty"));
    // The pool hands out the very sheet that was used up, so it was returned and not destroyed.
    EXPECT_EQ(&pool.Request(), &bottom);
}

TEST_F(Stacks, ADesksPaperStopsGrowingAtAHeightThatStaysOnTheScreen) {
    auto& stack = NewStack<PaperHolder>("desk_paper");
    PaperPoolSO& pool = *Simulation::GetModel<Office1Model>().paperPool;
    for (int i = 0; i < 100; ++i) stack.Push(pool.Request());
    run.Wait(0.5);
    // All the sheets are counted even though the pile has stopped rising.
    EXPECT_EQ(stack.Count(), 100);
    EXPECT_LT(stack.ObjectAt(99).Position().y, 6.5f);
    EXPECT_GT(stack.ObjectAt(99).Position().y, 5.5f);
}

TEST_F(Stacks, PaperThatNoPoolHandedOutIsDestroyedWhenUsedUp) {
    auto& stack = NewStack<PaperHolder>("paper_column", 1);
    Object& loose = Scenes::Root().AddChild("loose");
    BuildSheet(loose);
    const Ref<Object> sheet = loose;
    stack.Push(loose.Get<PaperInstance>());
    EXPECT_TRUE(stack.PopDestroy());
    // The sheet is destroyed by the end of a frame, not within PopDestroy, so the reference is
    // read afterwards.
    run.Frames();
    EXPECT_FALSE(sheet);
}

TEST_F(Stacks, BoxesPileUpRefuseWhenFullAndGiveUpAMovedBox) {
    auto& stack = NewStack<BoxHolder>("box_column", 3);
    const Ref<BoxInstance> boxes[] = {NewBox(), NewBox(), NewBox(), NewBox()};
    for (const auto& box : boxes) stack.Push(*box);
    run.Wait(0.3);
    // The third box fills the stack and the fourth is refused without changing it.
    EXPECT_THAT(heard, ElementsAre("start", "full", "refused"));
    // The third box lies on two others, each 0.9 high: 2 * 0.9 = 1.8.
    EXPECT_THAT(boxes[2]->Self().Position(), IsAt(Vec3(0, 1.8f, 0)));

    stack.PopMovedBox(boxes[0]);
    run.Frames();
    // PopMovedBox destroys the box it removes, while Pop hands the box over.
    EXPECT_FALSE(boxes[0]);
    EXPECT_THAT(stack.Items(), ElementsAre(boxes[1], boxes[2]));
    EXPECT_EQ(stack.Pop(), boxes[2]);
}

TEST_F(Stacks, ABoxTakenFromARackWhileItGrowsArrivesAtFullSize) {
    auto& rack = NewStack<BoxHolder>("box_rack");
    rack.isStorage = true;
    BoxInstance& box = NewBox();
    const Vec3 size = box.Size();
    rack.Push(box);
    run.Frames(2);
    // Two frames in, the box is still under half its width; the next holder has to bring it to
    // full size, or it would stay small.
    EXPECT_LT(box.Size().x, size.x / 2);
    NewStack<BoxHolder>("box_column").Push(*rack.Pop());
    run.Wait(1);
    EXPECT_THAT(box.Size(), IsAt(size));
}

TEST_F(Stacks, ABookLeavesFromTheMiddleAndThoseAboveCloseUp) {
    using enum BookTypeOffice1;
    auto& stack = NewStack<BookHolder>("book_column");
    for (const BookTypeOffice1 genre : {MagicBook, ScienceBook, ComicBook}) {
        stack.Push(run.Spawn([genre](Object& root) { BuildBook(root, genre); }).Get<BookInstance>());
    }
    run.Wait(0.3);
    const Vec3 middle = stack.ObjectAt(1).Position();
    EXPECT_GT(middle.y, 0.2f);
    // A genre that is not in the stack gives an empty reference and takes nothing.
    EXPECT_FALSE(stack.Pop(MusicBook));
    EXPECT_EQ(stack.Pop(ScienceBook)->type, ScienceBook);
    // No frame has run since the pop, so the upper book drops into the gap at once.
    EXPECT_NEAR(stack.Top()->Self().Position().y, middle.y, 0.02f);
    // None stands for any genre and takes the top book.
    EXPECT_EQ(stack.Pop(None)->type, ComicBook);
}

TEST_F(Stacks, ToysStandOnARingFacingItsMiddle) {
    auto& stack = NewStack<ToyHolder>("toy_column", 8);
    stack.isCircle = true;
    stack.holderSpace = HolderSpace::World;
    // Two places on the ring put the second toy half a turn from the first, from (2, 0, 0) to (-2,
    // 0, 0), where facing the middle means looking along +x.
    stack.organizer._page = 2;
    stack.firstItemPosition = stack.Self().AddChild("first", {2, 0, 0});
    for (int i = 0; i < 2; ++i) stack.Push(run.Spawn(BuildToy).Get<ToyInstance>());
    run.Wait(0.3);
    EXPECT_THAT(stack.ObjectAt(1).Position(), IsAt(Vec3(-2, 0, 0)));
    EXPECT_THAT(stack.ObjectAt(1).Forward(), IsAt(kRight));
}

TEST_F(Stacks, AFullPileOfCashGrowsAndItsTokensComeBackSmall) {
    auto& pile = NewStack<TokenHolder>("cash_pile");
    auto& maker = pile.Self().Add<MakeToken>();
    for (int i = 0; i < 10; ++i) maker.Creat(pile);
    run.Wait(1);
    // The tenth token does not raise the count; instead the first token is stretched.
    EXPECT_EQ(pile.TokensCount(), 9);
    EXPECT_GT(pile.ObjectAt(0).LocalScale().y, 1);
    EXPECT_FLOAT_EQ(pile.ObjectAt(1).LocalScale().y, 1);

    // Collected in mid-bounce, and used again by another pile at once.
    while (pile.PopDestroy()) {
    }
    maker.Creat(pile);
    run.Frames(3);
    pile.PopDestroy();
    // Far from the first pile, so a token still following its old movement would clearly miss its
    // place, and a leftover bounce would show in its scale.
    auto& other = AddStack<TokenHolder>(Scenes::Root(), "other", {20, 0, 0}, "cash_pile");
    maker.Creat(other);
    run.Wait(1);
    EXPECT_THAT(other.ObjectAt(0).Position(), IsAt(other.firstItemPosition->Position()));
    EXPECT_THAT(other.ObjectAt(0).LocalScale(), IsAt(kOne));
}

} // namespace
} // namespace Quillmont
