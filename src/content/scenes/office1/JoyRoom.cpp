#include "content/scenes/office1/JoyRoom.h"

#include "content/layout/Scenery.h"
#include "content/scenes/office/Roster.h"
#include "content/scenes/office1/JoyGates.h"
#include "content/scenes/office1/Rooms.h"
#include "content/templates/Stacks.h"
#include "content/templates/ZoneViews.h"
#include "content/windows/Kit.h"
#include "content/windows/Localized.h"
#include "engine/core/Data.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hud/MainPanel.h"
#include "game/joyroom/JoyRoom.h"
#include "game/joyroom/JoyroomZone.h"
#include "game/joyroom/Mood.h"
#include "game/zones/UnlockZoneKinds.h"
#include "packages/economy/Configuration.h"

namespace Quillmont {
namespace {

constexpr std::array<const char*, 4> kPlots{"bar", "arcade", "dance", "spa"};
constexpr Vec3 kCrateOffset{0, 0, 1.3f}; ///< From a plot's centre, toward the back wall and clear of its zone.

Vec3 Floor(const Data& point) {
    return {point[0].As<float>(), 0, point[1].As<float>()};
}

/// A pack's model: its furniture, and below each step the parents of its free and its reserved points.
void BuildPack(Object& root, const Data& data) {
    root.Add<CustomModelPack>();
    auto& pack = root.Add<Joypack>();
    AddPieces(root, data["furniture"]);
    int index = 0;
    for (const Data& step : data["steps"].Items()) {
        Object& free = root.AddChild(fmt::format("step{}", index));
        Object& reserved = root.AddChild(fmt::format("step{}Reserved", index));
        const auto action = EnumNamed<JoyroomActionType>(step.Get<std::string>("action"));
        for (const Data& at : step["points"].Items()) {
            Object& point = free.AddChild("point", Floor(at)).SetLocalEuler(kUp * at[2].As<float>());
            point.tag = "JoyPoint";
            point.Add<JoyRoomPoint>().action = action;
        }
        pack.moveActionList.push_back({EnumNamed<JoyroomActionType>(step.Get<std::string>("move")), free, reserved});
        ++index;
    }
    for (const auto& [name, seconds] : data["stay"].Members()) {
        pack.pointActionList.push_back({EnumNamed<JoyroomActionType>(name), seconds.As<int>()});
    }
}

EnvironmentPack ReadPack(const Data& data) {
    EnvironmentPack pack;
    pack.Title = data.Get<std::string>("Title");
    pack.Description = data.Get<std::string>("Description");
    pack.ActivePackIcon = pack.DeactivePackIcon = pack.PreviewIcon = data.Get<std::string>("icon");
    pack.inventoryItem = Configuration::Load().GetPlayerInventoryItem(data.Get<std::string>("item"));
    // The floor zone has charged for the pack, which then costs nothing more.
    pack.purchaseData = {EnumNamed<PurchaseType>(data.Get<std::string>("type")), 0};
    pack.modelPack.recipe = {"joypack_" + pack.inventoryItem->Id, [data](Object& root) { BuildPack(root, data); }};
    return pack;
}

/// Stands on a plot until its pack is placed: a covered crate with a ribbon.
Joypack& AddPlaceholder(Object& room, const std::string& plot, const Vec3& at) {
    Object& root = room.AddChild(plot + "Placeholder", at);
    AddModel(root, "props/joy_placeholder");
    return root.Add<Joypack>();
}

void AddClips(JoyRoomManager& manager, const Data& clips) {
    const auto read = [&clips](const char* action) { return clips.Get<std::vector<std::string>>(action); };
    manager.sitClip = read("DrinkSit");
    manager.danceClip = read("Dance");
    manager.walkClip = read("Walk");
    manager.drunkWalkClip = read("DrunkWalk");
    manager.drunkIdleClip = read("DrunkIdle");
    manager.idleClip = read("Idle");
    manager.sitPlayClip = read("SitPlay");
    manager.standPlayClip = read("StandPlay");
    manager.MassageClip = read("Massage");
}

void AddPackZones(Office1Scene& scene, JoyRoomManager& manager) {
    Roster roster(scene);
    using Icon = UnlockZoneIcon;
    constexpr std::array kIcons{Icon::Bar, Icon::Arcade, Icon::Dance, Icon::Spa};
    const std::array<Ref<PlayerInventoryItem>, 4> items{manager.bar, manager.arcade, manager.dance, manager.spa};
    std::array<Ref<Unlockzone>, 4> zones;
    for (int i = 0; i < 4; ++i) {
        auto& zone = roster.Other<JoypackUnlockzone>({kPlots[size_t(i)],
                                                      kIcons[size_t(i)],
                                                      i == 0 ? MissionID::UnlockBar : MissionID::None,
                                                      {},
                                                      items[size_t(i)]->Id});
        zone.jpypackType = i;
        zones[size_t(i)] = zone;
        // The later packs wait for the bar, whose zone shows the next one.
        if (i > 0) zone.Self().Parent()->Parent()->Hide();
    }
    manager.barZone = zones[0];
    manager.arcadeZone = zones[1];
    manager.danceZone = zones[2];
    manager.spaZone = zones[3];
}

void AddVisitZone(Office1Scene& scene, JoyRoomManager& manager) {
    const Area area = scene.layout.Zone("joyVisit", "window");
    Object& root = scene.root.AddChild("joyVisit", area.center);
    auto& look = root.Add<JoyroomZoneObject>();
    manager.joyroomZoneObj = look;

    Object& ready = root.AddChild("ready");
    auto& zone = AddZone<JoyroomZone>(ready, "zone", {kZero, area.size.x, area.size.x});
    zone.view = AddWindowRing(zone.Self(), area.size.x, "sofa");
    look.goToJoyroom = ready;
    look.unlockMode = zone.view->icon->Self();
    look.adImg = AddImage(zone.view->Self(), "advert", Place::Center(0, 0, 40, 40), Sprite("ad")).Self().Hide();

    Object& countdown = AddWorldCanvas(root, "countdown", {0, 0.1f, 0}, {120, 44}, CanvasSpace::Floor).Self();
    auto& timer = countdown.Add<JoyRoomTimer>();
    timer.timerValue = 100;
    timer.timerText = AddText(countdown, "time", Place::Fill(), "", Theme::Get().heading);
    countdown.Hide();
    look.timer = timer;

    Object& locked = root.AddChild("locked");
    AddZone<JoyRoomLockZone>(locked, "zone", {kZero, area.size.x, area.size.x});
    // Narrow enough to lie between the coffee bar and the room's glass door, whose post would cross its right end when
    // seen from the room's door: its left edge stays at the coffee bar, its right end stops short of the post.
    constexpr float kGaugeWidth = 164;
    constexpr float kFromTheLeft = 50; // Past the lock.
    constexpr float kFigureWidth = (kGaugeWidth - kFromTheLeft - 10) / 2;
    constexpr float kLeftEdge = -90; // Canvas pixels from the zone's middle, where the coffee bar ends.
    const float middle = (kLeftEdge + kGaugeWidth / 2) * kWorldCanvasScale;
    Object& gauge = AddWorldCanvas(locked, "gauge", {middle, 0.1f, 0}, {kGaugeWidth, 60}, CanvasSpace::Floor).Self();
    look.lockImg = AddImage(gauge, "lock", Place::Left(0, 0, 44, 44), Sprite("lock")).Self();
    const BarParts bar = Kit::AddBar(gauge, "bar", Place::Fill(kFromTheLeft, 34, 0, 4), Tone::Green);
    bar.label.Self().Hide();
    look.unlockFiller = bar.fill;
    // The two figures stand as far from the slash on either side, however long each is: the revenue ends where the
    // target begins, mirrored about the bar's middle, in both languages.
    const TextStyle figures = Theme::Get().name;
    Text& current = AddText(gauge, "current", Place::TopLeft(kFromTheLeft, 0, kFigureWidth, 30), "",
                            figures.Aligned(TextAlign::End));
    current.Rect().SetMirroring(Mirroring::Never);
    look.currentRevenue = current;
    // As wide as the bar, so that "Completed" fits where the slash stood between the two figures.
    look.dashText = AddLocalizedText(gauge, "dash", Place::TopLeft(kFromTheLeft, 0, kGaugeWidth - kFromTheLeft, 30),
                                     "JoyRoomRevenueDash", figures.Fitted());
    Text& target = AddText(gauge, "target", Place::TopLeft(kGaugeWidth - kFigureWidth, 0, kFigureWidth, 30), "",
                           figures.Aligned(TextAlign::Start));
    target.Rect().SetMirroring(Mirroring::Never);
    look.targetRevenue = target;
    look.lockZone = locked;
}

void AddMoodBar(Office1Scene& scene) {
    MainPanel& panel = *scene.model.mainPanel;
    Object& root = AddRect(*panel.allBtns, "mood", Place::TopLeft(12, 212, 200, 44)).Self();
    auto& status = root.Add<MoodStatus>();
    Image& shown = Kit::AddPanel(root, "bar", Place::Fill());
    // In Persian the face comes last and the bar fills from the right, as the loading bar does.
    shown.Rect().SetMirroring(Mirroring::WithLanguage);
    status.moodUi = shown.Self();
    const BarParts bar = Kit::AddBar(shown, "track", Place::Fill(44, 12, 10, 12), Tone::Green);
    status.filler = bar.fill;
    status.icon = AddImage(shown, "face", Place::Left(2, 0, 40, 40), Sprite("mood_3"));
    status.facesIcon = {Sprite("mood_0"), Sprite("mood_1"), Sprite("mood_2"), Sprite("mood_3")};
    status.fillerColors = {Color::Hex(0xFF6B5B), Color::Hex(0xFFA53A), Color::Hex(0xFFD23F), Color::Hex(0x5FD35B)};
    status.powerUpSign = AddImage(shown, "power", Place::Right(-18, 0, 30, 30), Sprite("bolt")).Self().Hide();
    status.notification.push_back(
        AddImage(shown, "tired", Place::Right(-18, 0, 30, 30), Sprite("angry")).Self().Hide());
    shown.Self().Add<MarkerObstacle>();
    shown.Self().Hide();
    panel.moodStatus = status;
}

} // namespace

JoyRoomManager& BuildJoyRoom(Office1Scene& scene) {
    const Data& data = Data::Load("data/JoyRoom.json");
    Object& root = scene.root.AddChild("joyRoom");
    auto& manager = root.Add<JoyRoomManager>();
    manager.room = root;
    manager.cast = root.AddChild("cast");
    manager.minigame = root.AddChild("minigame");
    manager.maidePointsParent = manager.cast->AddChild("maidePoints");
    manager.waiterPointsParent = manager.cast->AddChild("waiterPoints");
    scene.office1.joyRoomManager = manager;
    scene.office1.moodController = root.Add<MoodController>();

    auto packs = std::make_shared<JoyroomSO>();
    const Data& list = data["packs"];
    packs->bar = ReadPack(list["bar"]);
    packs->arcade = ReadPack(list["arcade"]);
    packs->dance = ReadPack(list["dance"]);
    packs->spa = ReadPack(list["spa"]);
    manager.joyRoomSO = packs;
    manager.bar = packs->bar.Item();
    manager.arcade = packs->arcade.Item();
    manager.dance = packs->dance.Item();
    manager.spa = packs->spa.Item();
    AddClips(manager, data["clips"]);
    // Framed as the room's own view, which the cast adds.
    manager.camUnlockJoyPack = AddRoomCamera(root, "unveilCam", scene.layout.Room("joy").area.center);
    manager.joypackParticle = {{"joypackEffect", [](Object& effect) { AddModel(effect, "effects/star"); }}};

    for (int i = 0; i < 4; ++i) {
        const Vec3 plot = scene.layout.Zone(kPlots[size_t(i)], "plot").center;
        manager.currentJoyPackList.push_back(
            {JoypackType(i), AddPlaceholder(root, kPlots[size_t(i)], plot + kCrateOffset), plot + kUp * 0.5f, false});
    }
    AddPackZones(scene, manager);
    AddJoyGates(scene, manager);
    AddVisitZone(scene, manager);
    AddMoodBar(scene);
    return manager;
}

} // namespace Quillmont
