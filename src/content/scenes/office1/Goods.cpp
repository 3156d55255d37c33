/*
 * Sets up the item pools and collect feedback, then places recycle bins through one template that
 * joins a stack to the zone using it as holder. The paper bin goes under the scene root, while the
 * book bins go under whatever parent the caller gives.
 */
#include "content/scenes/office1/Goods.h"

#include "content/layout/Scenery.h"
#include "content/scenes/office/Hud.h"
#include "content/templates/Items.h"
#include "content/templates/Stacks.h"
#include "engine/motion/Tween.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/hud/FeedBackManager.h"
#include "game/stacks/RecycleBins.h"
#include "packages/particles/ParticleFlow.h"

namespace Quillmont {
namespace {

// Returns the stack rather than the bin, so the caller can still set which books it takes.
template <class Bin, class Stack>
Stack& AddBin(Object& parent, const StationLayout& layout, std::string_view model) {
    Object& root = parent.AddChild(layout.name).SetPose(layout.position, layout.rotation);
    AddObstacle(root, "solid", layout.Local(layout.solids.at(0)));
    Object& body = AddModel(root.AddChild("model"), model).Self();

    // The node's position is relative to its own parent but is applied under root, so the two
    // match only while nothing between them is offset, turned or scaled.
    auto& mouth = AddStack<Stack>(root, "mouth", body.FindDescendant("mouth")->LocalPosition(), "one_spot");
    auto& bin = AddZone<Bin>(root, "zone", layout.LocalZone("bin"), "bin");
    bin.SetHolder(mouth);
    // Captures the model object itself, which must outlive the subscription.
    bin.Listen(mouth.OnPop, [&body] { Tween::PunchScale(body, {0.12f, -0.1f, 0.12f}, 0.14f, 0, 0); });
    return mouth;
}

} // namespace

void BuildGoods(Office1Scene& scene) {
    ProvideItems(scene.model, scene.office1);
    AddCollectFeedback(scene);
    AddBin<PaperRecycleBin, PaperHolder>(scene.root, scene.layout.Station("paperBin"), "stations/paper_bin");
}

// The player hands white books only to a stack for white books, so no one bin can take both kinds.
void AddBoxBins(Object& parent, const OfficeLayout& layout) {
    AddBin<BookRecycleBin, BoxHolder>(parent, layout.Station("whiteBoxBin"), "stations/white_box_bin")._inputBookType =
        BookTypeOffice1::WhiteBook;
    AddBin<BookRecycleBin, BoxHolder>(parent, layout.Station("bookBoxBin"), "stations/book_box_bin")._inputBookType =
        BookTypeOffice1::AllCharBooks;
}

} // namespace Quillmont
