#include "content/scenes/office3/Restoration.h"

#include "content/layout/Scenery.h"
#include "content/scenes/office3/Office3Scene.h"
#include "content/templates/Figure.h"
#include "content/templates/Items.h"
#include "content/templates/Stacks.h"
#include "content/windows/Kit.h"
#include "content/windows/Localized.h"
#include "engine/motion/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "game/missions/MissionHandlerOffice3.h"
#include "game/player/PlayerMovementController.h"
#include "game/restoration/AncientBooks.h"
#include "game/restoration/Pigman.h"
#include "game/stacks/TokenZones.h"
#include "packages/particles/ParticleFlow.h"

namespace Quillmont {
namespace {

constexpr float kTableTop = 1.5f;
constexpr float kBookTop = 0.5f; ///< Of the work-table book, above the table.
constexpr Vec2 kCover{2.0f, 2.6f};
constexpr float kTexel = 0.09f;
constexpr float kRaggedRim = 0.35f;   ///< Of the brush's and the spray's reach, as bristles and droplets leave it.
constexpr int kCameraPriority = -100; ///< Until a restoration raises it.

/// Smooth noise over the cover, from 0 to 1: lumps of a few sizes and a fine grain, as dust settles.
class Mottle {
public:
    explicit Mottle(uint32_t seed) : _seed(seed) {}

    float At(Vec2 point) const {
        const float lumps = Smooth(point * 1.6f, 0) * 0.55f + Smooth(point * 3.7f, 1) * 0.3f;
        return std::clamp(lumps + Hash(point * 41.f, 2) * 0.15f, 0.f, 1.f);
    }

private:
    float Hash(Vec2 cell, uint32_t octave) const {
        uint32_t state = uint32_t(int32_t(std::floor(cell.x))) * 73856093u ^
                         uint32_t(int32_t(std::floor(cell.y))) * 19349663u ^ (_seed + octave * 83492791u);
        state ^= state >> 13;
        state *= 0x5bd1e995u;
        state ^= state >> 15;
        return float(state & 0xFFFF) / 65535.f;
    }
    float Smooth(Vec2 point, uint32_t octave) const {
        const Vec2 cell = glm::floor(point), within = point - cell;
        const Vec2 ease = within * within * (3.f - 2.f * within);
        const float bottom = Lerp(Hash(cell, octave), Hash(cell + Vec2(1, 0), octave), ease.x);
        const float top = Lerp(Hash(cell + Vec2(0, 1), octave), Hash(cell + Vec2(1, 1), octave), ease.x);
        return Lerp(bottom, top, ease.y);
    }

    uint32_t _seed;
};

struct LayerLook {
    Color thin, thick; ///< Where the mottle is lowest and highest; a thin place may show the cover through.
    uint32_t seed = 1;
};

/// A flat layer over the cover, facing up, `lift` above it, mottled from corner to corner as old dust or worn leather
/// is: a fine grid whose corners carry the colours, so that the painting shades smoothly over it.
Mesh Layer(const LayerLook& look, float lift) {
    constexpr int kColumns = 18, kRows = 24;
    const Mottle mottle(look.seed);
    Mesh::Layers layers;
    Mesh::Layer& layer = layers[look.thin.a < 1 || look.thick.a < 1 ? Mesh::kTranslucent : Mesh::kShadowless];
    for (int row = 0; row <= kRows; ++row)
        for (int column = 0; column <= kColumns; ++column) {
            const Vec2 at{kCover.x * (float(column) / kColumns - 0.5f), kCover.y * (float(row) / kRows - 0.5f)};
            const Color colour = Lerp(look.thin, look.thick, mottle.At(at));
            layer.vertices.push_back({Vec3(at, 0), kForward, ToBytes(colour), {255, 255, 0, 0}});
        }
    const auto corner = [](int column, int row) { return uint32_t(row * (kColumns + 1) + column); };
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const uint32_t a = corner(column, row), b = corner(column + 1, row), c = corner(column + 1, row + 1),
                           d = corner(column, row + 1);
            layer.indices.insert(layer.indices.end(), {a, b, c, a, c, d});
        }
    return Mesh().Add(Mesh(std::move(layers)), Placement({0, lift, 0}, {-90, 0, 0}));
}

Template LayerTemplate(std::string name, LayerLook look, float lift, PaintChannel channel, PaintLook paint) {
    return {std::move(name), [look, lift, channel, paint](Object& root) {
                const Mesh mesh = Layer(look, lift);
                AddMesh(root, mesh);
                auto& paintable = root.Add<PaintableMesh>();
                paintable.SetSurface(mesh, kTexel);
                paintable.SetLook(channel, paint);
                paintable.raggedRim = kRaggedRim;
            }};
}

/// Frayed scraps of page and leather around the cover, each one to cut.
Template EdgesTemplate() {
    return {
        "edges", [](Object& root) {
            constexpr int kPerLongSide = 4, kPerShortSide = 3;
            const auto add = [&root](Vec3 at, float turn, int index) {
                Object& edge = root.AddChild("edge", at).SetLocalEuler({0, turn, 0});
                const float width = 0.34f + 0.06f * float(index % 3);
                const Vec2 jagged[] = {{-width / 2, 0},       {width / 2, 0},          {width * 0.35f, 0.2f},
                                       {width * 0.12f, 0.1f}, {-width * 0.05f, 0.26f}, {-width * 0.3f, 0.12f}};
                AddMesh(edge, Mesh().Add(Shape::Outline(jagged, 0.03f),
                                         index % 2 ? Color::Hex(0xE8D3A2) : Color::Hex(0xC9A877),
                                         Placement(kZero, {-90, 0, 0}), {.castsShadow = false}));
                // Larger than the scrap, so that a finger finds it; the pointer's aim takes it as the book's.
                edge.Add<BoxCollider>(Vec3(width + 0.1f, 0.16f, 0.4f), Vec3(0, 0.04f, 0.1f)).SetLayer(Layer::Walker);
                edge.Add<AncientBookCollider>();
                edge.Add<AncientBookToolScissorEdge>();
            };
            int index = 0;
            for (int i = 0; i < kPerLongSide; ++i) {
                const float z = -kCover.y / 2 + kCover.y * (float(i) + 0.5f) / kPerLongSide;
                add({kCover.x / 2 + 0.02f, 0.02f, z}, 90, index++);
            }
            for (int i = 0; i < kPerShortSide; ++i) {
                const float x = -kCover.x / 2 + kCover.x * (float(i) + 0.5f) / kPerShortSide;
                add({x, 0.02f, kCover.y / 2 + 0.02f}, 0, index++);
                add({x, 0.02f, -kCover.y / 2 - 0.02f}, 180, index++);
            }
        }};
}

/// A coin that the pigman drops, worth a few tokens, which a walk over it collects.
void BuildPigmanCoin(Object& root) {
    auto& zone = AddZone<TokenPrintedZone>(root, "zone", Area(kZero, 1.8f, 1.8f), "cash");
    auto& coin = root.Add<PigmanCoin>();
    coin.pile = AddStack<TokenHolder>(zone.Self(), "pile", kZero, "cash_pile");
    zone._tokenHolder = coin.pile;
    auto& controller = zone.Self().Add<TokenController>();
    controller._tokenHolderZone = zone;
    controller.particleFlow = AddFlow(zone.Self(), kUp, "cash_collect", "collect");
}

Object& AddTool(Object& holder, std::string name, std::string_view model, float scale) {
    Object& tool = holder.AddChild(std::move(name)).SetLocalScale(Vec3(scale)).Hide();
    AddModel(tool.AddChild("lean"), model);
    return tool;
}

struct Screen {
    Object& panel;
    AncientBookUi& ui;
};

Screen AddScreen(Object& parent) {
    const Theme& theme = Theme::Get();
    Object& canvas = parent.AddChild("restorationScreen");
    AddScreenCanvas(canvas);
    auto& ui = canvas.Add<AncientBookUi>();
    Image& panel = Kit::AddPanel(canvas, "panel", Place::TopLeft(12, 150, 446, 120));
    panel.Self().Hide();
    ui.explainTmp = AddText(panel, "explain", Place::TopBand(12, 48, 18), "", theme.title.Sized(28));
    const BarParts bar = Kit::AddBar(panel, "progress", Place::Top(0, 70, 380, 26), Tone::Green);
    bar.label.Self().Hide();
    ui.fillImg = bar.fill;
    return {panel.Self(), ui};
}

AncientBooksMain& BuildRestorationRoom(Office3Scene& scene) {
    const OfficeLayout& layout = scene.layout;
    const StationLayout workTable = layout.Station("workTable");
    const StationLayout displayDesk = layout.Station("displayDesk");
    // In the world's axes, so that the camera over the table looks along +z, as the office's own does.
    Object& room = scene.root.AddChild("restoration");

    // The work table, with the book that is restored on it.
    Object& table = room.AddChild("table", workTable.position);
    AddModel(table.AddChild("model"), "props/restoration_table");
    AddSolid(table, {4.4f, kTableTop, 2.8f});
    Object& book = table.AddChild("book", {0, kTableTop, 0}).Hide();
    AddModel(book.AddChild("model"), "props/restoration_book");
    // The cover is the only thing the pointer meets on the book; it blocks nothing that walks.
    book.AddChild("cover", {0, kBookTop / 2, 0})
        .Add<BoxCollider>(Vec3(kCover.x + 0.1f, kBookTop, kCover.y + 0.1f))
        .SetLayer(Layer::Walker)
        .Self()
        .Add<AncientBookCollider>();

    auto& main = room.Add<AncientBooksMain>();
    main.workTableBook = book;
    main.dustGlassPoint = book.AddChild("dust", {0, kBookTop, 0});
    main.scissorEdgesPoint = book.AddChild("edges", {0, kBookTop, 0});
    main.playerRoot = scene.model.player->Self();
    main.joyStick = scene.model.player->variableJoystick->Self();
    main.playerOnEditStartedPoint = room.AddChild("stand", layout.Point("restoreStand"));
    main.playerOnEditStartedPoint->SetLocalEuler({0, 90, 0});

    // The view over the table, shown only while a restoration runs.
    // Steeply down on the book, which fills the width left of the HUD's buttons down the right, between the step's
    // panel at the top and the markers along the bottom edge: a little right of the book's middle.
    Object& aim = table.AddChild("aim", {0.13f, kTableTop + kBookTop, 0.31f});
    auto& rig = aim.AddChild("rig").Add<CameraRig>();
    rig.follow = rig.lookAt = aim;
    rig.offset = {0, 4.96f, -1.83f};
    rig.aimOffset = kZero;
    rig.fieldOfView = 52;
    rig.priority = kCameraPriority;
    main.ancientBooksVcm = rig;

    // The tools ride on a point that follows the finger over the book.
    Object& holder = book.AddChild("toolPoint", {0, kBookTop, 0});
    main.objectPlaceHolder = holder;
    const Screen screen = AddScreen(room);
    main.ancientBookUi = screen.ui;

    // The camera is found on first use: the scene's own is made later.
    auto& input = room.AddChild("input").Add<AncientBooksInput>();
    main.ancientBooksInput = input;
    auto& steps = room.AddChild("steps").Add<AncientBookStepController>();
    main.ancientBookStepController = steps;

    // Stepping up to the table with the book starts the work. Its ring would lie in the view over the table.
    Object& editSpot = AddZone<Zone>(room, "editSpot", workTable.Zone("activate"), "ring").Self();
    editSpot.Add<AncientBookEditActivator>();
    const std::vector<Ref<Object>> hidden = {main.joyStick, editSpot.FindChild("mark")};
    const auto setUp = [&](AncientBookStepBase& step, Object& tool) {
        step.tool = tool.FindInChildren<AncientBookTool>(Hidden::Include);
        step.toBeActivatedObjects = {tool, screen.panel};
        step.toBeDisabledObjects = hidden;
    };

    Object& brushTool = AddTool(holder, "brush", "props/tool_brush", 0.55f);
    auto& brush = brushTool.Add<AncientBookToolBrush>();
    brush.animator = brushTool.Add<Animator>("brush");
    brush.model = brushTool.FindChild("lean");
    brush.channel = PaintChannel::kRed;
    auto& brushing = steps.Self().AddChild("brush").Add<AncientBookStepBrush>();
    brushing.explain = "RestoreBrush";
    brushing.channel = PaintChannel::kRed;
    brushing.dust = LayerTemplate(
        "dust", {.thin = Color::Hex(0x8A7F6C).WithAlpha(0.88f), .thick = Color::Hex(0xC2B8A2), .seed = 17}, 0.012f,
        PaintChannel::kRed, {.colour = Color::Hex(0x6E4A33), .erases = true});
    setUp(brushing, brushTool);
    steps.AddStep(brushing, "Brush");

    Object& scissorTool = AddTool(holder, "scissors", "props/tool_scissors", 0.9f);
    auto& scissors = scissorTool.Add<AncientBookToolScissor>();
    scissors.blades = scissorTool.FindDescendant("blade");
    auto& cutting = steps.Self().AddChild("scissors").Add<AncientBookStepScissor>();
    cutting.explain = "RestoreScissors";
    cutting.edges = EdgesTemplate();
    setUp(cutting, scissorTool);
    steps.AddStep(cutting, "Scissors");

    Object& sprayTool = AddTool(holder, "spray", "props/tool_spray", 0.6f);
    auto& spray = sprayTool.Add<AncientBookToolSpray>();
    spray.model = sprayTool.FindDescendant("model");
    spray.channel = PaintChannel::kGreen;
    spray.radius = 0.3f;
    spray.strength = 0.5f;
    spray.mist = sprayTool.AddChild("mist", {0, 1.2f, 0.3f}).Hide();
    AddEffect(*spray.mist, "spray_mist");
    auto& spraying = steps.Self().AddChild("spray").Add<AncientBookStepSpray>();
    spraying.explain = "RestoreSpray";
    spraying.channel = PaintChannel::kGreen;
    spraying.dust = LayerTemplate("varnish", {.thin = Color::Hex(0x5E4638), .thick = Color::Hex(0x82654F), .seed = 29},
                                  0.006f, PaintChannel::kGreen, {.colour = Color::Hex(0xB5473A)});
    setUp(spraying, sprayTool);
    steps.AddStep(spraying, "Spray");

    // The pile where ancient books wait, which only the player takes from.
    Object& pileObject = room.AddChild("pile", layout.Zone("ancientPile", "pile").center);
    const MeshRenderer& pileModel = AddModel(pileObject.AddChild("model"), "props/ancient_pile");
    AddSolid(pileObject, {1.9f, 1.2f, 1.4f});
    auto& pile = pileObject.Add<AncientBookPile>();
    pile._bookHolder = AddStack<BookHolder>(pileObject, "stack", {0, 1.14f, 0}, "book_column", 1);
    pile._bookHolder->type = BookTypeOffice1::AncientBook;
    pile._bookHolder->hideLanded = true;
    pile.fakeBook = pileModel.Part("fakeBook");
    pile.sendZone = AddZone<BookHolderZoneSend>(room, "pileZone", layout.Zone("ancientPile", "send"), "send_box");
    pile.sendZone->canSendTo = {BookCarrierKind::Player};
    auto& generator = pileObject.AddChild("generator", {0, 1.14f, 0}).Add<AncientBookGenerator>();
    generator._holder = pile._bookHolder;
    generator.ancientBookFactory.recipe = {"ancientBook", [](Object& root) {
                                               BuildBook(root, BookTypeOffice1::AncientBook);
                                               root.Add<AncientBookInstance>();
                                           }};

    // The display desk: its stack keeps its books out of sight, and each push lights a point.
    Object& deskObject = room.AddChild("display", displayDesk.position);
    deskObject.SetLocalEuler({0, 180, 0});
    const MeshRenderer& deskModel = AddModel(deskObject.AddChild("model"), "props/ancient_display");
    AddSolid(deskObject, {3.0f, 1.4f, 1.2f});
    auto& display = deskObject.AddChild("stack", {0, 1.3f, 0}).Add<BookHolder>();
    display.type = BookTypeOffice1::AncientBook;
    display.IsUnlimite = true;
    display.hideLanded = true;
    auto& desk = deskObject.Add<AncientBookDisplayDesk>();
    desk.displayHolder = display;
    for (int i = 1; i <= 3; ++i) {
        Object& point = deskModel.Part("point" + std::to_string(i));
        point.Hide();
        desk.displayPoint.push_back({.displayFakeBook = point, .displayId = i});
    }
    main.ancientBookDisplayDesk = desk;
    auto& receive = AddZone<BookHolderZoneReceive>(room, "displayZone", displayDesk.Zone("receive"), "receive_box");
    receive.SetBoxHolder(display);
    receive.canReceiveFrom = {BookCarrierKind::Player};
    return main;
}

PigmanBrain& BuildPigman(Office3Scene& scene) {
    const OfficeLayout& layout = scene.layout;
    Object& pigman = scene.root.AddChild("pigman", layout.Point("pigmanStart"));
    auto& brain = pigman.Add<PigmanBrain>();
    brain.anim = AddFigure(pigman.AddChild("figure"), "pigman", "pigman");
    brain.foodBookObject = pigman.FindDescendant("book");
    auto& agent = pigman.Add<NavAgent>();
    agent.speed = 3.2f;
    brain.agent = agent;
    pigman.Add<CapsuleCollider>(0.6f, 3, Vec3(0, 1.5f, 0)).SetLayer(Layer::Walker);
    pigman.Add<RigidBody>().SetKinematic(true);

    Object& points = scene.root.AddChild("pigmanPoints");
    brain.waitPoint = points.AddChild("wait", layout.Point("pigWait"));
    brain.eatPoint = points.AddChild("eat", layout.Point("pigEat"));
    brain.eatPoint->SetLocalEuler({0, 180, 0});
    for (const Vec3& exit : layout.Points("pigExits")) brain.exitPoints.push_back(points.AddChild("exit", exit));

    Object& states = pigman.AddChild("states");
    states.AddChild("enter").Add<PigmanAiStateEnter>();
    states.AddChild("exit").Add<PigmanAiStateExit>();
    states.AddChild("wait").Add<PigmanAiStateWait>();
    states.AddChild("sit").Add<PigmanAiStateSit>();

    auto& coins = pigman.Add<PigmanTokenPool>();
    coins.coin.recipe = {"pigmanCoin", [](Object& root) { BuildPigmanCoin(root); }};
    brain.tokenPool = coins;
    return brain;
}

} // namespace

void BuildRestoration(Office3Scene& scene) {
    BuildRestorationRoom(scene);
    BuildPigman(scene);
    auto& trigger = AddZone<Zone>(scene.root, "pigMission", scene.layout.Zone("pigMission", "trigger")).Self();
    auto& meeting = trigger.Add<PigMissionTrigger>();
    meeting.player = scene.model.player->Self().Find<Collider>();
    meeting.missionHandlerOffice3 = scene.missions.Self().Find<MissionHandlerOffice3>();
}

} // namespace Quillmont
