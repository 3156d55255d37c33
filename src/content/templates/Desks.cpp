/*
 * Puts together a desk where workers turn paper into money, with its breakable equipment, paper
 * tray, cash pile and warning bubbles. The two public builders choose the upgrade list, the model
 * names and the seats, then share Furnish for the rest. The table component is the hub: each step
 * stores its holders, zones and workers there. The order of steps matters, since the tray and the
 * equipment take their places from slots in the upgrade list, and the mood takes the workers
 * already seated. Looks, colours and effect offsets come from data/Desk.json.
 */
#include "content/templates/Desks.h"

#include <ranges>

#include "content/layout/Scenery.h"
#include "content/templates/Figure.h"
#include "content/templates/SoundTemplates.h"
#include "content/templates/Stacks.h"
#include "content/templates/StationUpgrades.h"
#include "content/templates/TokenPiles.h"
#include "content/windows/Kit.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/ParticleSystem.h"
#include "game/joyroom/Mood.h"
#include "game/kernel/AnimationEventContainer.h"
#include "game/repair/Breakage.h"
#include "game/sound/AudioManager.h"
#include "game/stations/DeskBubbles.h"
#include "game/stations/Juice.h"
#include "game/stations/PaperToMoneyTable.h"
#include "game/stations/Worker.h"

namespace Quillmont {
namespace {

constexpr Vec2 kBubbleSize{50, 50};
constexpr float kFanTurnSeconds = 0.6f;
constexpr float kSeatedHeight = 2.2f; ///< Of a worker at a desk, head and all.

Data Look() {
    return Data::Load("data/Desk.json");
}

Object& AddEffectAt(Object& parent, std::string name, const Vec3& position) {
    return AddEffect(parent.AddChild(name, position), name).Self();
}

Worker& AddWorker(PaperToMoneyTable& table, const Vec3& seat) {
    const Data look = Look()["worker"];
    AddModel(table.Self().AddChild("chair", seat), "stations/chair");
    Object& object = table.Self().AddChild("worker", seat).Hide();
    object.Add<SpringUp>();

    auto& worker = object.Add<Worker>();
    worker._paperToMoneyTable = table;
    // The index is the number of workers seated so far, so the first gets 0 and the second 1. The
    // caller must push each worker into the table before adding the next, or two would share an
    // index.
    worker.seat = int(table.worker.size());
    worker.looks = look.Get<std::vector<std::string>>("looks");
    worker.angryColor = look.Get<Color>("angryColor");
    worker._idleParticle = AddEffectAt(object, "sleep", look.Get<Vec3>("sleep"));
    worker.feverModeParticle = AddEffectAt(object, "fever", kZero).Hide();

    Animator& animator = AddFigure(object, "worker1", "worker");
    // The relay sits beside the animator and passes on the clip's "HitTable" event, so listeners
    // can wait on the relay without knowing about clips.
    auto& relay = animator.Self().Add<AnimationEventContainer>();
    animator.OnEventNamed("HitTable", relay, [&relay] { relay.RaiseAnimationEvent(); });
    worker._animator = animator;
    // Off while seated: it carries the worker to the joy room and back.
    auto& agent = object.Add<NavAgent>();
    agent.SetEnabled(false);
    worker.agent = agent;
    // A marker of its own under the table, because the worker's object walks away while this one
    // keeps the place of the seat.
    worker.initPoint = table.Self().AddChild("seat", seat);
    worker._rendrer = animator.Self().Get<MeshRenderer>();
    return worker;
}

struct Bubble {
    Object& root;
    Image& icon;
};

// The spring and the visibility belong to the outer object, while the canvas under it holds the
// picture. Callers get that outer object to show or hide, and the icon in case it has to change.
Bubble AddBubble(Object& parent, std::string name, const Vec3& position, Sprite icon) {
    Object& root = parent.AddChild(std::move(name), position);
    root.Add<SpringUp>();
    Object& canvas = AddWorldCanvas(root, "canvas", kZero, kBubbleSize).Self();
    canvas.Add<MarkerObstacle>();
    AddImage(canvas, "tip", Place::Bottom(0, -14, 22, 22), Sprite("marker_tip")).Self().SetLocalEuler({0, 0, 180});
    Image& disc = Kit::AddPanel(canvas, "disc", Place::Fill());
    // The insets leave 50 - 7 - 7 = 36 across and 50 - 5 - 9 = 36 down, so the icon stays square
    // while sitting a little above the middle.
    return {root, AddImage(disc, "icon", Place::Fill(7, 5, 7, 9), std::move(icon))};
}

// Both states are built at once and the broken one is hidden, so a break needs only a switch
// between them. A key such as "items/fan1" must therefore have a partner, "items/fan1_broken".
void BuildPieceModel(Object& root, const std::string& key) {
    auto& model = root.Add<TableItemModel>();
    model.normalModel = AddModel(root.AddChild("whole"), key).Self();
    model.brokenModel = AddModel(root.AddChild("broken").Hide(), key + "_broken").Self();
    root.Add<SpringUp>();
    // Models without a part of this name are left still. Only the whole model is searched, so the
    // blades of a broken one do not turn. The linear ease keeps the speed even where one 0.6
    // second turn joins the next.
    if (const Ref<Object> blades = model.normalModel->FindDescendant("blades")) {
        Tween::Spin(*blades, {0, 0, 360}, kFanTurnSeconds).Ease(Ease::Linear).Loops(Tween::kForever);
    }
}

/// One piece on its stack, with what the desk's bubble needs to tell of it.
template <class Stack, class Piece>
Stack& AddPiece(WorkerUI& bubble, const BaseUpgradableItemsList& list, const std::string& kind) {
    const Data look = Look()["equipment"];
    // The slot's local position and rotation are used unchanged under the equipment object, so the
    // upgrade list and the equipment must share the same frame.
    const Object& slot = SlotOf(list, kind + "Slot");
    auto& stack = AddStack<Stack>(bubble.Self(), kind, slot.LocalPosition(), "one_spot", 1);
    stack.Self().SetLocalRotation(slot.LocalRotation());

    auto& piece = stack.Self().AddChild("item").template Add<Piece>();
    piece.smokePartcle = AddEffectAt(piece.Self(), "smoke", look.Get<Vec3>("smoke")).Hide();
    // Levels count from 1 and the list from 0: level 2 of "fan" is entry 1 and builds
    // "items/fan2". The builder keeps its own copy of the key, since the loop's string is gone by
    // the time a later call runs.
    for (int level = 1; level <= look.Get<int>("levels"); ++level) {
        const std::string key = fmt::format("items/{}{}", kind, level);
        piece.levelData.itemData.push_back({"model", [key](Object& root) { BuildPieceModel(root, key); }});
    }

    // Both maps are keyed by the type of the piece, so each kind needs its own class; a second
    // piece of the same class would replace the first one's entry. The whole sprite comes first,
    // the broken one second.
    bubble.spriteMap[typeid(Piece)] = {Sprite(kind), Sprite(kind + "_broken")};
    bubble.positionMap[typeid(Piece)] = slot.LocalPosition() + look.Get<Vec3>("bubble");
    return stack;
}

void AddEquipment(PaperToMoneyTable& table, const StationLayout& layout, const BaseUpgradableItemsList& list) {
    Object& object = table.Self().AddChild("equipment");
    auto& controller = object.Add<TableObjectController>();
    controller._parentTable = table;
    controller.Listen(controller.OnAnyItemBreak, [] { AudioManager::PlaySoundEffect(AudioType::GlassSmash1); });

    auto& status = object.Add<WorkerUI>();
    // One bubble serves all three pieces. It starts without a place or an icon because the
    // position and sprite maps, filled by AddPiece, hold those for each piece.
    const Bubble bubble = AddBubble(object, "broken bubble", kZero, {});
    status.tableController = controller;
    status.paperUi = bubble.root.Hide();
    status.iconImage = bubble.icon;
    status.targetIndicator = Kit::AddEdgeMarker(object, Sprite("wrench"));
    status.targetIndicator->SetEnabled(false);

    Object& zone = AddZoneObject(table.Self(), "repair", layout.LocalZone("repair"), "repair");
    // The mark is of use to nobody while all is well.
    Object& mark = zone.FindChild("mark")->Hide();
    mark.Add<SpringUp>();
    // The event's flag is true when things are whole, so false brings the mark up and true puts it
    // away.
    controller.Listen(table.OnBreackItem, [&mark](bool whole) { mark.SetActive(!whole); });
    table._brokenTableItemHolderZone = zone.Add<BrokenTableItemHolderZoneSend>();
    auto& returns = zone.Add<TableItemHolderZoneReceive>();
    // A braced list is evaluated from left to right, so the pieces are built in the order fan,
    // keyboard, monitor. The table and the controller are then given the same stacks in that
    // order.
    returns._holders = {AddPiece<FanHolder, FanInstance>(status, list, "fan"),
                        AddPiece<KeyboardHolder, KeyboardInstance>(status, list, "keyboard"),
                        AddPiece<MonitorHolder, MonitorInstance>(status, list, "monitor")};
    table._ItemHolders.assign(returns._holders.begin(), returns._holders.end());
    controller.itemHolders = table._ItemHolders;
}

void AddPaperTray(PaperToMoneyTable& table, const StationLayout& layout, const Vec3& slot) {
    Object& root = table.Self();
    // Sheets beyond the column's height lie on its top, so that a desk that helpers overfill stays on the screen.
    table.paperHolder = AddStack<PaperHolder>(root, "paper", slot, "desk_paper");
    table.recieveZone = AddZone<PaperHolderZoneReceive>(root, "receive", layout.LocalZone("receive"), "receive_paper");
    table.recieveZone->Self().FindChild("mark")->Add<SpringUp>();

    SoundOn(root, table.paperHolder->OnPop, "typing", Look().Get<float>("soundRange"));

    auto& need = root.Add<TableUI>();
    need.holder = table.paperHolder;
    // The icon stays a sheet of paper for good, so only the bubble's outer object is kept.
    need.paperUi = AddBubble(root, "paper bubble", slot + Look().Get<Vec3>("paperBubble"), Sprite("paper")).root;
}

// Expects the upgrade list to be finished, with its slots in place. `kind` completes the model
// names: "four_desk" leads to "marks/four_desk_rug" and "stations/four_desk_planters".
void Furnish(PaperToMoneyTable& table, const StationLayout& layout, const BaseUpgradableItemsList& list,
             std::string_view kind, const std::vector<Vec3>& seats) {
    Object& root = table.Self();
    AddModel(root.AddChild("rug"), fmt::format("marks/{}_rug", kind));
    AddModel(root.AddChild("planters"), fmt::format("stations/{}_planters", kind));
    // Edge markers keep off the workers and off the pad where paper is dropped, as off a printer's.
    Bounds seated = layout.LocalZone("receive").Raised(1);
    // The box grows by a 1 by 1 patch around each seat, raised to a worker's height, so it ends up
    // holding every worker as well as the pad.
    for (const Vec3& seat : seats) seated.Include(Area(layout.Local(seat), 1, 1).Raised(kSeatedHeight));
    // The layout must list the desk's body as its first solid. Whatever follows is taken for
    // planters, which get plain obstacles.
    AddBodySolid(root, layout.Local(layout.solids.at(0)), seated);
    for (const Area& planter : layout.solids | std::views::drop(1)) AddObstacle(root, "solid", layout.Local(planter));
    for (const Vec3& seat : seats) table.worker.push_back(AddWorker(table, layout.Local(seat)));
    auto& mood = root.Add<EmployeeMood>();
    mood.table = table;
    // Taken after the loop above, when the list of workers is complete.
    mood.worker = table.worker;

    AddPaperTray(table, layout, SlotOf(list, "paperSlot").LocalPosition());
    AddEquipment(table, layout, list);
    const CashPile cash = AddCashPile(root, layout, table);
    table._tokenHolder = cash.holder;
    table.makeToken = cash.maker;
    table.profitPs = AddEffectAt(root, "profit", layout.LocalZone("cash").center).Hide();
    table.upgradeZoneView = list.Self();
}

} // namespace

void PrepareWorkerLooks() {
    // Reads the same list that AddWorker hands to each worker, so a look added to the data is
    // prepared without a change here.
    Model::Prepare(Look()["worker"].Get<std::vector<std::string>>("looks"));
}

PaperToMoneyTable& BuildDesk(Object& root, const StationLayout& layout) {
    auto& table = root.Add<PaperToMoneyTable>();
    // The upgrades are an argument, so they are built before Furnish starts and looks for their
    // slots.
    Furnish(table, layout, AddDeskUpgrades(root, layout, table), "desk", {layout.Point("seat")});
    return table;
}

PaperToMoneyTable& BuildFourDesk(Object& root, const StationLayout& layout) {
    auto& table = root.Add<PaperToMoneyTable>();
    Furnish(table, layout, AddFourDeskUpgrades(root, layout, table), "four_desk", layout.Points("seats"));
    return table;
}

} // namespace Quillmont
