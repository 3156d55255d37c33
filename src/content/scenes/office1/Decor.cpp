/*
 * Loads the decor packs from data and gives them to a CustomManager, which the HUD button, the
 * offers and the introduction are then connected to. Each pack carries a recipe for its model, so
 * nothing of it is built while loading. Beside this stand a hidden floor zone and a turning stand
 * whose colour and piece can change by level. The HUD's main panel must exist before BuildDecor
 * runs.
 */
#include "content/scenes/office1/Decor.h"

#include "content/templates/Guides.h"
#include "content/templates/Stacks.h"
#include "content/templates/ZoneViews.h"
#include "content/windows/Kit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Data.h"
#include "engine/motion/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EdgeMarker.h"
#include "engine/ui/LayoutGroup.h"
#include "game/custom/CustomePopup.h"
#include "game/custom/DecorProps.h"
#include "game/hud/MainPanel.h"
#include "game/offers/OfferPopupSo.h"
#include "packages/economy/Configuration.h"

namespace Quillmont {
namespace {

EnvironmentPack ReadPack(const Data& data) {
    EnvironmentPack pack;
    pack.Title = data.Get<std::string>("Title");
    pack.Description = data.Get<std::string>("Description");
    // One name in the data gives three pictures: "decor/garden" leads to "decor/garden",
    // "decor/garden_owned" and "decor/garden_preview".
    const std::string icon = data.Get<std::string>("icon");
    pack.ActivePackIcon = icon;
    pack.DeactivePackIcon = icon + "_owned";
    pack.PreviewIcon = icon + "_preview";
    // Both the item and the purchase are optional, and a pack without them keeps the defaults. An
    // entry with a "Type" must also have a "price", since the two are read together.
    if (data.Has("item"))
        pack.inventoryItem = Configuration::Load().GetPlayerInventoryItem(data.Get<std::string>("item"));
    if (data.Has("Type")) {
        pack.purchaseData = {EnumNamed<PurchaseType>(data.Get<std::string>("Type")), data.Get<float>("price")};
    }
    // Decor is only seen: it lies over the floor and has no solids, so walking and the floor's colliders never
    // depend on it, though it appears a frame after it is asked for.
    const std::string model = "decor/" + data.Get<std::string>("model");
    // The recipe keeps its own copy of the model's path, as it outlives this call.
    pack.modelPack.recipe = {model, [model](Object& root) {
                                 root.Add<CustomModelPack>();
                                 AddModel(root.AddChild("model"), model);
                             }};
    return pack;
}

std::shared_ptr<EnvironmentSO> LoadPacks() {
    const Data& data = Data::Load("data/Environment.json");
    auto packs = std::make_shared<EnvironmentSO>();
    packs->defaultPack = ReadPack(data["defaultPack"]);
    for (const Data& entry : data["list"].Items()) packs->list.push_back(ReadPack(entry));
    // Runs after the list is filled, because the ids are looked up among the loaded packs. The
    // offers keep the order of the ids in the data, and an id that no pack answers to is left out
    // without an error.
    for (const std::string& id : data.Get<std::vector<std::string>>("offers")) {
        if (const EnvironmentPack* pack = packs->Find(id)) packs->offerList.push_back(*pack);
    }
    return packs;
}

std::shared_ptr<Material> Tint(uint32_t colour) {
    return std::make_shared<Material>(Material{.color = Color::Hex(colour)});
}

/// A rug that takes the decor's colour, and on it a slowly turning stand with the decor's piece, which ticks once a
/// turn.
void AddDecorStand(Object& root, const Vec3& at) {
    constexpr float kRugScale = 0.55f;
    constexpr float kHearing = 8;
    Object& corner = root.AddChild("decorStand", at);
    MeshRenderer& rug =
        AddModel(corner.AddChild("rug").SetLocalScale({kRugScale, 1, kRugScale}), "props/round_rug",
                 {{"edge", Color::Hex(0xFFFFFF)}, {"rug", Color::Hex(0xF4F4F4)}, {"middle", Color::Hex(0xFFFFFF)}});
    // Starts from the default tint and has one further tint for each of three levels, as many as
    // there are pieces below.
    auto& colours = corner.Add<LevelUpMaterial>();
    colours.mesh = rug;
    colours.defaultMaterial = Tint(0xFFE2B8);
    colours.levelMaterials = {Tint(0x9BE39A), Tint(0xFFB27A), Tint(0x8FD3F5)};

    AddSolid(corner, {1.9f, 3, 1.9f});
    MeshRenderer& stand = AddModel(corner.AddChild("stand"), "props/decor_stand");
    // The pieces hang on the stand's moving part, so they turn with it.
    Object& top = stand.Part("top");
    auto& pieces = corner.Add<LevelUpObjectInRoom>();
    // Each model has its own scale, to suit the one stand. The names count from 1 while the slots
    // count from 0, so "piece1" goes into levelObjects[0].
    const std::pair<const char*, float> models[] = {
        {"props/floor_lamp", 0.8f}, {"props/aquarium", 0.42f}, {"props/crown", 1}};
    for (size_t i = 0; i < std::size(models); ++i) {
        Object& piece = top.AddChild(fmt::format("piece{}", i + 1)).SetLocalScale(Vec3(models[i].second));
        AddModel(piece, models[i].first);
        pieces.levelObjects[i] = piece;
    }
    Object& plant = top.AddChild("plain").SetLocalScale(Vec3(0.9f));
    AddModel(plant, "props/plant");
    // The plant is both the fallback and the piece on show at first, so the first change of level
    // has something to replace.
    pieces.defaultLevelObject = pieces.currentObject = plant;

    auto& cue = corner.Add<PlayAudioClip>();
    // The cue follows the stand's own animator, which keeps the tick in step with the turning.
    cue.animator = stand.Self().Add<Animator>("turntable");
    cue.state = "Turn";
    cue.modulus = 1;
    cue.clip = AudioClip("wheel_tick");
    cue.source = corner.Add<AudioSource>();
    cue.source->range = kHearing;
}

} // namespace

Object& BuildDecor(Office1Scene& scene) {
    auto& manager = scene.root.AddChild("decor").Add<CustomManager>();
    manager.environmentSO = LoadPacks();
    manager.environmentParticle = {{"decorEffect", [](Object& root) { AddModel(root, "effects/star"); }}};
    scene.office1.customManager = manager;

    // Dereferenced at once, which is why the HUD has to come first.
    MainPanel& panel = *scene.model.mainPanel;
    Button& button = Kit::AddIconButton(*panel.btns, "custom", Place::Sized(57, 60), Sprite("decor/default"));
    button.onClickAuthored.Add(manager, &CustomManager::OpenWindow);
    button.Self().Add<MarkerObstacle>();
    panel.customBtn = button.Self();
    // Moves the button to the front of its row, ahead of those added earlier.
    button.Self().SetSiblingIndex(0);

    // Its ring on the floor, which the decor's mission shows.
    const Area area = scene.layout.Zone("decor", "window");
    auto& zone = AddZone<ShowJoyPackZone>(scene.root, "decorZone", area);
    zone.collidePermission = true;
    zone.tabIndex = 0;
    zone.filler = AddWindowRing(zone.Self(), area.size.x, "sofa")._borderFiller;
    zone.Self().Hide();
    AddDecorStand(scene.root, scene.layout.Prop("decorStand").center);

    // The offers are optional, but they get the packs only if "upgradeOffers" is already in the
    // scene. They share the manager's set and do not load a second one.
    if (const auto offers = scene.root.FindChild("upgradeOffers"))
        offers->Get<OfferManager>().envSo = manager.environmentSO;

    // Stays hidden here. The manager keeps it, and the caller gets it as the return value, to show
    // it when its turn comes.
    Object& intro = scene.root.AddChild("decorOnBoard").Hide();
    auto& onBoard = intro.Add<CustomOnBoard>();
    AddButtonIntroduction(intro, "custom", button.Self(), Sprite("decor/default"), Sprite("decor/garden_preview"),
                          "EnvironmentOnBoardDesc", [&](Button& tapped) {
                              tapped.onClickAuthored.Add(onBoard, &CustomOnBoard::EndCommandGameFlow);
                          });
    manager.customOnBoard = intro;
    return intro;
}

} // namespace Quillmont
