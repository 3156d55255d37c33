/*
 * Plays the ancient-book restoration from picking up a book to finishing it, in a small scene the
 * fixture wires by hand. TakeBook gives the main controller a book, StartEditingBook opens the
 * brush step, and PaintShare clears the dust so that the step controller can move on to the
 * scissor step. Time passes only through the runtime, and the tests then read the public state of
 * the controller and its steps. Where a message is expected, the tests call Simulation::Tick
 * before counting it.
 */
#include <gtest/gtest.h>

#include "content/templates/Items.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/kernel/messages/OfficeMessages.h"
#include "game/restoration/AncientBooks.h"
#include "support/Heard.h"
#include "support/TestRuntime.h"

namespace Quillmont {
namespace {

/// A dust layer of 1 x 1 facing up, and two frayed edges.
Template DustLayer() {
    return {
        "dust", [](Object& root) {
            // The same mesh is drawn and given to PaintableMesh, so the paint lands on the surface
            // that is seen.
            const Mesh mesh = Mesh().Add(Shape::Rectangle({1, 1}), Color::Hex(0x9C8F7A), Placement(kZero, {-90, 0, 0}));
            AddMesh(root, mesh);
            root.Add<PaintableMesh>().SetSurface(mesh, 0.1f);
        }};
}
Template TwoEdges() {
    return {"edges", [](Object& root) {
                for (int i = 0; i < 2; ++i) root.AddChild("edge", {float(i), 0, 0}).Add<AncientBookToolScissorEdge>();
            }};
}

/// The restoration with a brush step and a scissor step, and a book on the pile's side.
struct Restoration : testing::Test {
    // The steps are added in playing order: the brush gets index 0 and the scissors index 1, which
    // the tests read back through lastStepIndex.
    Restoration() {
        Object& room = Scenes::Root().AddChild("room");
        main.ancientBookStepController = room.AddChild("steps").Add<AncientBookStepController>();
        main.dustGlassPoint = room.AddChild("dust");
        main.scissorEdgesPoint = room.AddChild("edges");
        main.joyStick = room.AddChild("joystick");
        main.ancientBooksVcm = room.AddChild("rig").Add<CameraRig>();
        // The resting priority. The tests expect 100 while a book is being edited and -100 again
        // afterwards.
        main.ancientBooksVcm->priority = -100;
        main.playerRoot = room.AddChild("player");
        main.playerOnEditStartedPoint = room.AddChild("stand", {3, 0, 4});

        brush.dust = DustLayer();
        brush.toBeDisabledObjects = {main.joyStick};
        main.ancientBookStepController->AddStep(brush, "Brush");
        scissors.edges = TwoEdges();
        scissors.toBeDisabledObjects = {main.joyStick};
        main.ancientBookStepController->AddStep(scissors, "Scissors");
        run.Frames();
    }
    /// A new ancient book, taken by the player.
    BookInstance& TakeBook() {
        BookInstance& book = run.Spawn([](Object& root) {
                                    BuildBook(root, BookTypeOffice1::AncientBook);
                                    root.Add<AncientBookInstance>();
                                })
                                 .Get<BookInstance>();
        // The book and the flag are set separately, because StartEditingBook needs both; the first
        // test clears the flag to show it.
        main.SetBook(book);
        main.playerHasBook = true;
        return book;
    }
    // Looks the layer up on every call, since each book brings a new one. There must be a layer to
    // dereference, so call this only after StartEditingBook.
    PaintableMesh& Dust() const { return *main.dustGlassPoint->FindInChildren<PaintableMesh>(); }
    // Each call starts again at z = -0.45 and goes on in rows of 0.05 while z is below share -
    // 0.5. A share of 0.5 thus stops around the middle, and 1.1 runs past the far edge at 0.5, so
    // that the whole layer is covered.
    void PaintShare(float share) {
        // Full strokes over the first rows of the layer, from above.
        for (float z = -0.45f; z < -0.5f + share; z += 0.05f)
            for (float x = -0.45f; x < 0.5f; x += 0.1f) Dust().PaintAround({x, 0, z}, PaintChannel::kRed, 0.1f, 2);
    }

    // Declared first, so it is built before the members below add their objects to the scene, and
    // destroyed after them.
    TestRuntime run;
    AncientBooksMain& main = Scenes::Root().AddChild("main").Add<AncientBooksMain>();
    AncientBookStepBrush& brush = Scenes::Root().AddChild("brush").Add<AncientBookStepBrush>();
    AncientBookStepScissor& scissors = Scenes::Root().AddChild("scissors").Add<AncientBookStepScissor>();
    Heard<EditAncientBook> started;
    Heard<AncientBookMinigameEnd> ended;
};

TEST_F(Restoration, StartsOnlyWithTheBookAndOnlyOnce) {
    main.StartEditingBook();
    EXPECT_FALSE(main.activeEditing) << "no book yet";
    TakeBook();
    main.playerHasBook = false;
    main.StartEditingBook();
    EXPECT_FALSE(main.activeEditing) << "the book still lies on the pile";

    main.playerHasBook = true;
    main.StartEditingBook();
    // The repeated call must neither send a second EditAncientBook nor move the step index on from
    // 0.
    main.StartEditingBook();
    run.Frames();
    Simulation::Tick();
    EXPECT_TRUE(main.activeEditing);
    EXPECT_EQ(started.messages.size(), 1u);
    EXPECT_EQ(main.ancientBookStepController->lastStepIndex, 0);
    EXPECT_EQ(main.ancientBooksVcm->priority, 100);
    EXPECT_FALSE(main.joyStick->IsActive());
    EXPECT_EQ(main.playerRoot->Position(), Vec3(3, 0, 4));
}

TEST_F(Restoration, TheBrushBarCountsFromSixtyPercentAndTheStepLastsAtLeastItsTime) {
    TakeBook();
    main.StartEditingBook();
    run.Frames();
    PaintShare(0.5f);
    run.Frames();
    EXPECT_EQ(brush.Progress(), 0) << "half the dust gone shows nothing yet";
    // On a straight scale from 0.6 to 1, a share of 0.8 would give (0.8 - 0.6) / 0.4 = 0.5. The
    // bounds are wide because the strokes do not end exactly at the share asked for.
    PaintShare(0.8f);
    run.Frames();
    EXPECT_GT(brush.Progress(), 0.2f);
    EXPECT_LT(brush.Progress(), 0.8f);

    PaintShare(1.1f);
    // No frame runs in between, so Progress has to follow the paint at once.
    EXPECT_FLOAT_EQ(brush.Progress(), 1);
    run.Wait(3);
    EXPECT_EQ(main.ancientBookStepController->lastStepIndex, 0) << "cleared at once, yet not before 3.75 s";
    run.Wait(1);
    EXPECT_EQ(main.ancientBookStepController->lastStepIndex, 1);
}

TEST_F(Restoration, EdgesThatFlewOffStillCountAndTheLastCutFinishesTheBook) {
    BookInstance& book = TakeBook();
    main.StartEditingBook();
    PaintShare(1.1f);
    // Longer than the 3.75 s minimum of the brush step, so the scissors are next.
    run.Wait(4);
    ASSERT_EQ(main.ancientBookStepController->lastStepIndex, 1);
    ASSERT_EQ(scissors.allEdges, 2);

    scissors.edgePoints[0]->GetCut();
    // Cutting the same edge twice must count once; otherwise edgesCut would reach 2 and end the
    // book with one edge uncut.
    scissors.edgePoints[0]->GetCut();
    run.Wait(3.5);
    EXPECT_FALSE(scissors.edgePoints[0]) << "a cut edge is gone after 3 s";
    // The count survives the edge object, so finishing does not depend on how many edges still
    // exist.
    EXPECT_EQ(scissors.edgesCut, 1);
    EXPECT_TRUE(main.activeEditing);
    EXPECT_TRUE(ended.messages.empty());

    scissors.edgePoints[1]->GetCut();
    run.Frames(2);
    Simulation::Tick();
    EXPECT_EQ(ended.messages.size(), 1u);
    EXPECT_TRUE(book.Self().Get<AncientBookInstance>().isEdited);
    EXPECT_TRUE(main.joyStick->IsActive());
    EXPECT_EQ(main.ancientBooksVcm->priority, -100);
}

TEST_F(Restoration, OnlyARestoredBookGoesOnShowAndTheNextBookStartsOnAClearTable) {
    BookHolder& hands = Scenes::Root().AddChild("hands").Add<BookHolder>();
    hands.IsUnlimite = true;
    BookInstance& book = TakeBook();
    hands.Push(book);
    ASSERT_TRUE(hands.HasAncientBook());
    main.StartEditingBook();
    // Leaves a partly cleaned layer behind, which the second half of the test expects to be gone.
    PaintShare(0.7f);
    run.Frames();
    EXPECT_FALSE(hands.CanTransportAncientBook()) << "not restored yet";

    // Marks the book as restored by hand, so the test can finish without playing both steps.
    book.Self().Get<AncientBookInstance>().isEdited = true;
    main.FinishEditingBook();
    EXPECT_TRUE(hands.CanTransportAncientBook());
    EXPECT_TRUE(book.Self().Get<AncientBookInstance>().isPlacedOnDisplay);
    run.Frames(2);
    EXPECT_FALSE(main.activeEditing);
    EXPECT_FALSE(main.lastAncientBook);

    // The next book: what the last one left on the table is gone.
    TakeBook();
    main.StartEditingBook();
    run.Frames();
    // Exactly one child means that the old layer was removed and not merely covered by the new
    // one.
    EXPECT_EQ(main.dustGlassPoint->Children().size(), 1u);
    EXPECT_EQ(Dust().Coverage(PaintChannel::kRed), 0);
}

} // namespace
} // namespace Quillmont
