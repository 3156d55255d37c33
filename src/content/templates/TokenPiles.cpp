#include "content/templates/TokenPiles.h"

#include "content/templates/Stacks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/hud/FeedBackManager.h"
#include "game/kernel/OfficeModel.h"
#include "game/stacks/TokenZones.h"
#include "packages/particles/ParticleFlow.h"

namespace Quillmont {
namespace {

FeedBackManager::Labels AddLabels(Object& canvas, const Data& look) {
    FeedBackManager::Labels labels;
    const auto at = look.Get<Vec2>("at");
    const TextStyle style{.size = look.Get<float>("size"), .outline = look.Get<Color>("outline"), .outlineWidth = 4};
    for (int i = 0; i < look.Get<int>("count"); ++i) {
        RectTransform& holder = AddRect(canvas, look.Get<std::string>("name"), Place::Center(at.x, at.y, 240, 60));
        Text& text = AddText(holder, "label", Place::Fill(), "", style);
        text.blocksPointer = false;
        auto& label = text.Self().Hide().Add<TokenCollectFeedback>();
        label._tokenText = text;
        label.finalPosition = look.Get<float>("rise");
        labels.push_back(label);
    }
    return labels;
}

FeedBackManager& AddCollectLabels(Object& root) {
    const Data looks = Data::Load("data/CollectLabels.json");
    AddScreenCanvas(root, -1);
    auto& manager = root.Add<FeedBackManager>();
    manager.listCashTokenCollect = AddLabels(root, looks["cash"]);
    manager.listGemTokenCollect = AddLabels(root, looks["gems"]);
    return manager;
}

template <class Stack, class CollectZone, class Controller>
Stack& AddPile(Object& root, const StationLayout& layout, IinventoryItem& station, std::string_view organizer,
               std::string_view effect) {
    auto& zone = AddZone<CollectZone>(root, "cash", layout.LocalZone("cash"), "cash");
    auto& pile = AddStack<Stack>(zone.Self(), "pile", kZero, organizer);
    // Its slots run along the world's axes, whichever way the station faces.
    pile.Self().SetLocalRotation(glm::conjugate(layout.rotation));
    pile.SetParent(station);
    zone._tokenHolder = pile;

    auto& controller = zone.Self().template Add<Controller>();
    controller._tokenHolderZone = zone;
    controller.particleFlow = AddFlow(zone.Self(), kUp, effect, "collect");
    return pile;
}

} // namespace

CashPile AddCashPile(Object& root, const StationLayout& layout, IinventoryItem& station) {
    auto& pile =
        AddPile<TokenHolder, TokenHohlderZone, TokenController>(root, layout, station, "cash_pile", "cash_collect");
    return {pile, pile.Self().Add<MakeToken>()};
}

TokenHolder_Gem& AddGemPile(Object& root, const StationLayout& layout, IinventoryItem& station) {
    return AddPile<TokenHolder_Gem, TokenHohlderZone_Gem, TokenController_Gem>(root, layout, station, "gem_pile",
                                                                               "gem_collect");
}

void AddTokenCollection(Object& root, OfficeModel& office) {
    office.particleFlow = AddFlow(root, kZero, "cash_collect", "collect");
    office.feedBackManager = AddCollectLabels(root.AddChild("collected"));
}

} // namespace Quillmont
