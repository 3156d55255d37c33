#include "content/scenes/map/MapScene.h"

#include "content/templates/Guides.h"
#include "content/windows/Kit.h"
#include "content/windows/Localized.h"
#include "content/windows/PopupFrame.h"
#include "content/windows/WindowRegistry.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/WorldButton.h"
#include "game/hud/MainPanel.h"
#include "game/kernel/Revenue.h"
#include "game/localization/LocalizationComponents.h"
#include "game/map/Idlemoney.h"
#include "game/map/MapCamera.h"
#include "game/map/MapController.h"
#include "game/map/MilestoneController.h"
#include "game/map/NewBranchPopup.h"

namespace Quillmont {
namespace {

// The city lies along +Z, away from the camera: the higher the camera, the further it sees.
constexpr float kStreet = 40;         ///< The line that the camera looks along.
constexpr float kAvenue = 14;         ///< From that line to each of the two avenues.
constexpr float kTowerShift = 4.5f;   ///< To one side and the other, so that no tower hides the signs of the next.
constexpr float kPitch = 40;          ///< Degrees down from the horizon.
constexpr float kFieldOfView = 46;    ///< Degrees, top to bottom.
constexpr float kFirstBuildingZ = 54; ///< Under the view's centre at the lowest height.
constexpr float kBuildingStep = 32;   ///< From one office to the next.
constexpr Vec3 kTowerSolid{9, 22, 9}; ///< What a tap on a tower hits.
constexpr float kBlock = 14;          ///< From one cross street to the next.
constexpr float kRoadWidth = 4;
constexpr float kCityLength = 200;
constexpr float kFarthestSight = 450;
/// The houses and cross streets go on past the city's end to where the camera's sight ends, so that a tall screen sees
/// no bare field above the last office.
constexpr float kBuiltLength = kFarthestSight - 20;
/// The view over an office centres this share of the way back towards the first, so that the offices already passed
/// keep their names in view, clear of the road across the bottom of the screen.
constexpr float kLookBack = 0.3f;
constexpr float kCarSeconds = 43; ///< To drive the length of the built streets.
constexpr Vec2 kBoardSize{300, 84};
constexpr Vec3 kBoardAt{0, 9, -6};
constexpr Vec3 kTitleAt{0, 4.0f, -6.5f}; ///< The building's name, below its sign.
constexpr float kArrowAboveBoard = 6;
constexpr float kArrowBob = 1.5f;
constexpr Color kSky = Color::Hex(0x8FD8F0);
constexpr float kFlagClearance = 7;       ///< From the middle of an office's plot to the first flag of its road.
constexpr float kFlagClearanceAhead = 11; ///< And from the last flag to the next office, clear of its name.
constexpr float kFlagScale = 1.4f;
constexpr Color kFlagDone = Color::Hex(0x55D344);
constexpr Color kFlagToDo = Color::Hex(0xB8BCC8);
constexpr Color kPracticeTodo{0.5f, 0.5f, 0.55f, 0.6f}; ///< The tint of the practice's tick until it is done.

const std::array<const char*, 3> kTowers{"props/city/tower_newyork", "props/city/tower_tokyo",
                                         "props/city/tower_london"};
constexpr std::array<uint32_t, 4> kCarColours{0xFF6B5B, 0xFFC93C, 0x5FA8E8, 0x7BDB5A};

float BuildingZ(int index) {
    return kFirstBuildingZ + kBuildingStep * float(index);
}

/// To the side of the boulevard that the office's tower stands on.
float TowerShift(int index) {
    return index % 2 == 0 ? -kTowerShift : kTowerShift;
}

/// The camera's height that shows the building at the view's centre.
float HeightOver(float z) {
    return (z - CameraMove::kZ) * std::tan(glm::radians(kPitch));
}

void AddRoad(Object& city, std::string name, const Vec3& at, const Vec3& size) {
    Object& road = city.AddChild(std::move(name), at);
    Object& surface = road.AddChild("surface");
    AddModel(surface, "props/city/road");
    surface.SetLocalScale(size);
}

void AddStreets(Object& city) {
    Object& ground = city.AddChild("ground", {kStreet, -0.05f, kCityLength / 2 - 10});
    AddModel(ground, "props/city/ground");
    // The avenues run on out of the city, as far as the camera sees.
    AddRoad(city, "avenue", {kStreet - kAvenue, 0, kFarthestSight / 2 - 10}, {kRoadWidth, 1, kFarthestSight});
    AddRoad(city, "avenue2", {kStreet + kAvenue, 0, kFarthestSight / 2 - 10}, {kRoadWidth, 1, kFarthestSight});
    for (int index = 0; index < int(kBuiltLength / kBlock); ++index) {
        const float z = 2 + kBlock * float(index) + kBuildingStep / 2;
        AddRoad(city, "street", {kStreet, 0, z - kBuildingStep / 2 - 2}, {90, 1, kRoadWidth * 0.75f});
    }
}

/// Houses, blocks and trees along both sides, kept off the avenues and the offices' plots.
void AddNeighbourhood(Object& city) {
    const std::array<const char*, 4> lots{"props/city/block", "props/house", "props/city/block", "props/tree"};
    int lot = 0;
    for (float z = 4; z < kBuiltLength; z += 7.5f) {
        for (const float x :
             {kStreet - kAvenue - 6, kStreet - kAvenue - 15, kStreet + kAvenue + 6, kStreet + kAvenue + 15}) {
            Object& piece = city.AddChild("lot", {x, 0, z});
            const char* model = lots[(lot++ * 7 + int(z)) % lots.size()];
            AddModel(piece, model);
            piece.SetLocalEuler({0, x < kStreet ? 90.0f : -90.0f, 0});
            if (model == std::string_view("props/house")) piece.SetLocalScale(0.7f);
        }
        // Past the city's end only the houses go on: the distance shrinks the trees to specks.
        if (z > kCityLength) continue;
        Object& tree = city.AddChild("tree", {kStreet - kAvenue - 2.6f, 0, z + 3});
        AddModel(tree, lot % 2 ? "props/pine" : "props/tree");
        Object& other = city.AddChild("tree", {kStreet + kAvenue + 2.6f, 0, z});
        AddModel(other, lot % 2 ? "props/tree" : "props/pine");
        if (int(z) % 3 == 0) AddModel(city.AddChild("lamp", {kStreet - kAvenue + 2.6f, 0, z}), "props/street_lamp");
    }
}

/// Parks on the blocks between the avenues that lie before the first office, which the camera sees from every height.
void AddParks(Object& city) {
    for (int block = 0; kBlock * float(block + 1) < kFirstBuildingZ; ++block) {
        const float z = kBlock * (float(block) + 0.5f);
        Object& park = city.AddChild("park", {kStreet, 0, z});
        AddModel(park.AddChild("lawn"), block % 2 ? "props/flower_bed" : "props/pond");
        for (const float side : {-1.0f, 1.0f}) {
            AddModel(park.AddChild("tree", {side * 9, 0, -2.5f}), block % 2 ? "props/pine" : "props/tree");
            AddModel(park.AddChild("tree", {side * 9, 0, 2.5f}), block % 2 ? "props/tree" : "props/pine");
            Object& bench = park.AddChild("bench", {side * 6, 0, 0});
            AddModel(bench, "props/bench");
            bench.SetLocalEuler({0, side * -90, 0});
        }
    }
}

/// A flag for each milestone on the ground between the two offices of its road, green once it is done.
void AddMilestoneFlags(Object& city, const OfficeMapData& map) {
    for (const MilestonesGroup& route : map.mileStoneList) {
        const int from = map.GetBuildingIndex(NameOf(route.currentOfficeName));
        const int to = map.GetBuildingIndex(NameOf(route.nextOfficeName));
        if (from < 0 || to < 0 || route.points.empty()) continue;
        const float first = BuildingZ(from) + kFlagClearance;
        const float last = BuildingZ(to) - kFlagClearanceAhead;
        const float step = (last - first) / float(std::max<size_t>(1, route.points.size() - 1));
        for (size_t index = 0; index < route.points.size(); ++index) {
            float z = first + step * float(index);
            // Off the cross streets.
            if (const float fromStreet = std::fmod(z, kBlock); fromStreet < 2 || fromStreet > kBlock - 2) z += 2.5f;
            const bool done = OfficeMapData::MileStoneIsDone(route.points[index]);
            // On the side that the first office's tower leaves free, where that tower does not hide them.
            Object& flag = city.AddChild("flag", {kStreet - 2 * TowerShift(from), 0, z});
            AddModel(flag, "props/city/flag", {{"cloth", done ? kFlagDone : kFlagToDo}});
            flag.SetLocalScale(kFlagScale);
        }
    }
}

/// Cars drive up and down the two avenues for ever.
void AddTraffic(Object& root) {
    Object& traffic = root.AddChild("traffic");
    for (int index = 0; index < 8; ++index) {
        const bool up = index % 2 == 0;
        const float x = (index < 4 ? kStreet - kAvenue : kStreet + kAvenue) + (up ? -1 : 1);
        const float share = float(index) / 8;
        const float from = up ? -10.0f : kBuiltLength - 10;
        const float to = up ? kBuiltLength - 10 : -10.0f;
        Object& car = traffic.AddChild("car", {x, 0, from + (to - from) * share});
        AddModel(car, "props/city/car", {{"body", Color::Hex(kCarColours[index % 4])}});
        car.SetLocalEuler({0, up ? 0.0f : 180.0f, 0});
        // Each starts part of the way along, finishes the run, and then drives it whole again and again.
        Tween::MoveAxis(car, TweenProperty::Z, to, kCarSeconds * (1 - share))
            .Ease(Ease::Linear)
            .OnComplete(car, [&car, from, to] {
                car.SetPosition({car.Position().x, 0, from});
                Tween::MoveAxis(car, TweenProperty::Z, to, kCarSeconds).Ease(Ease::Linear).Loops(Tween::kForever);
            });
    }
}

/// A sign that hangs before the tower's face, where the tower in front of it does not hide it.
Object& AddBoard(Object& building, std::string name, TextId words, Tone tone) {
    const Canvas& canvas = AddWorldCanvas(building, std::move(name), kBoardAt, kBoardSize);
    const Image& face = AddShape(canvas, "face", Place::Fill(), Theme::Get().ButtonShape(tone));
    AddLocalizedText(face, "label", Place::Fill(8, 4, 8, 8), std::move(words), Theme::Get().title.Sized(40));
    return canvas.Self().Hide();
}

/// In the signs' place: it shows only on an open building that the map was not opened from, which has neither sign.
Idlemoney& AddIdleButton(Object& building) {
    // Seen from afar, so drawn large.
    const Canvas& canvas = AddWorldCanvas(building, "idle", kBoardAt, {320, 116});
    auto& idle = canvas.Self().Add<Idlemoney>();
    Image& face = AddShape(canvas, "collect", Place::Fill(), Theme::Get().ButtonShape(Tone::Yellow));
    Kit::MakeButton(face).onClickAuthored.Add(idle, &Idlemoney::TapToEarn);
    AddImage(face, "icon", Place::Left(16, 3, 84, 84), Sprite("cash"));
    idle.showAmount =
        AddText(face, "amount", Place::Fill(104, 8, 16, 14), "0", Theme::Get().LabelOn(Tone::Yellow).Sized(62));
    const BarParts timer = Kit::AddBar(canvas, "timer", Place::Bottom(0, -16, 220, 24), Tone::Green);
    idle.timerFiller = timer.fill;
    canvas.Self().Hide();
    return idle;
}

OfficeBuilding& AddBuilding(Object& city, const Ref<OfficeBuildingProperties>& properties, int index) {
    const float shift = TowerShift(index);
    Object& object = city.AddChild(properties->officeName, {kStreet + shift, 0, BuildingZ(index)});
    auto& building = object.Add<OfficeBuilding>();
    building.properties = properties;
    AddModel(object.AddChild("plaza"), "props/city/plaza");
    AddModel(object.AddChild("tower"), kTowers[index % kTowers.size()]);
    // A garden on the half of the block that the tower leaves free.
    for (const float z : {-4.5f, 5.5f}) AddModel(object.AddChild("tree", {-2 * shift, 0, z}), "props/tree");
    AddModel(object.AddChild("flowers", {-2 * shift, 0, 1.5f}), "props/flower_bed");
    object.Add<BoxCollider>(kTowerSolid, Vec3(0, kTowerSolid.y / 2, 0));
    object.Add<WorldButton>().onTap.Add(building, &OfficeBuilding::OnTapped);
    const Canvas& title = AddWorldCanvas(object, "title", kTitleAt, kBoardSize);
    AddLocalizedText(title, "name", Place::Fill(), properties->title, Theme::Get().title.Sized(46));
    building.boards[0] = AddBoard(object, "here", "CaptionYouAreHere", Tone::Green);
    building.boards[1] = AddBoard(object, "closed", "CaptionClosed", Tone::Grey);
    Idlemoney& idle = AddIdleButton(object);
    idle.building = building;
    idle.officeIndex = index;
    building.idleBtn = idle;
    return building;
}

/// Points down at the building's signs, which stay in view at every height of the camera, as its crown does not.
Object& AddArrow(Object& over, std::string name) {
    const Vec3 at = kBoardAt + Vec3(0, kArrowAboveBoard, 0);
    const Canvas& canvas = AddWorldCanvas(over, std::move(name), at, {90, 90});
    AddImage(canvas, "arrow", Place::Fill(), Sprite("arrow"));
    Tween::LocalMoveAxis(canvas.Self(), TweenProperty::Y, at.y + kArrowBob, 0.6f)
        .Loops(Tween::kForever, LoopMode::Yoyo);
    return canvas.Self();
}

Object& AddCamera(Object& root) {
    Object& rig = root.AddChild("cameraRig");
    rig.Add<Animator>("map_camera");
    Object& object = rig.AddChild("camera", {CameraMove::kX, CameraMove::kLowest, CameraMove::kZ});
    object.SetLocalEuler({kPitch, 0, 0});
    auto& camera = object.Add<Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.background = kSky;
    // From its highest it looks far beyond the last office, over the houses to the horizon.
    camera.farPlane = kFarthestSight;
    auto& move = object.Add<CameraMove>();
    for (int index = 0; index < int(move.officeCameraPoints.size()); ++index) {
        const float centre = BuildingZ(index) - kLookBack * (BuildingZ(index) - BuildingZ(0));
        const float height = std::clamp(HeightOver(centre), CameraMove::kLowest, CameraMove::kHighest);
        move.officeCameraPoints[index] = {CameraMove::kX, height, CameraMove::kZ};
    }
    return object;
}

void AddRevenueBoard(UiParent hud) {
    const Image& card = Kit::AddPanel(hud, "revenue", Place::Top(0, 14, 300, 74));
    auto& board = card.Self().Add<OfficeBoard>();
    AddLocalizedText(card, "label", Place::TopBand(6, 26, 12), "MapTotalRevenue", Theme::Get().note);
    AddImage(card, "icon", Place::BottomLeft(54, 6, 38, 38), Sprite("cash"));
    board.totalRevenueTxt = AddText(card, "amount", Place::Fill(96, 32, 20, 4), "0", Theme::Get().price.Sized(28));
}

/// The road of milestones across the bottom of the screen, with the way back above it.
MilestoneController& AddMilestonePanel(Object& root, UiParent hud) {
    auto& panel = root.AddChild("milestones").Add<MilestoneController>();
    panel.missionBack = Kit::AddDimmer(hud, "missionBack").Self();
    Image& card = Kit::AddPanel(hud, "road", Place::Bottom(0, 24, 500, 168));
    // The road runs the way the language reads, from the office the player is in to the next.
    card.Rect().SetMirroring(Mirroring::WithLanguage);
    panel.mileStoneObj = card.Self();
    AddLocalizedText(card, "title", Place::TopBand(8, 30, 20), "MapRoadTitle", Theme::Get().name);
    panel.startPoint = AddImage(card, "start", Place::Left(14, 12, 64, 64), Sprite("paper"));
    panel.endPoint = AddImage(card, "end", Place::Right(14, 12, 64, 64), Sprite("book"));
    const BarParts bar = Kit::AddBar(card, "bar", Place::Bottom(0, 16, 360, 22), Tone::Green);
    panel.filler = bar.fill;
    panel.pointsParent = AddRow(card, "points", Place::Center(0, 12, 340, 70), {.spacing = 6}).Self();
    panel.pointTemplate = {"milestone", [](Object& point) {
                               point.Add<RectTransform>().SetPlace(Place::Sized(64, 64));
                               auto& button = point.Add<MilestoneButton>();
                               Button& tap =
                                   Kit::AddIconButton(point, "tile", Place::Fill(), Sprite("lock"), Tone::Blue);
                               tap.onClickAuthored.Add(button, &MilestoneButton::OnClickedMilestoneBtn);
                               const Image& tip = Kit::AddPanel(point, "tooltip", Place::Top(0, -96, 220, 84));
                               button.description = AddLocalizedText(tip, "text", Place::Fill(10, 6, 10, 6), {},
                                                                     Theme::Get().body.Sized(20));
                               button.tooltip = tip.Self().Hide();
                           }};
    panel.cashtarget = AddRect(hud, "cashTarget", Place::Top(-110, 50, 10, 10)).Self();
    panel.initPos = AddRect(hud, "cashStart", Place::Center(0, 0, 10, 10)).Self();
    panel.cAnim = AddCurrencyAnim(hud);

    Button& back = Kit::AddIconButton(hud, "back", Place::TopLeft(12, 18, 64, 64), Sprite("chevron"));
    back.onClickAuthored.Add(panel, &MilestoneController::BackButton);
    back.Self().SetLocalEuler({0, 0, 180});
    panel.backBtn = back.Self();
    return panel;
}

/// Opens the window of every office's idle income.
void AddIdleIncomeButton(UiParent hud) {
    Button& button = Kit::AddIconButton(hud, "idleIncome", Place::TopRight(12, 18, 64, 64), Sprite("cash"));
    auto& opener = button.Self().Add<ButtonShowWindow>();
    opener.button = button;
    opener.UIToShow = WindowType::PassiveIncomePopup;
    opener.UIShowType = WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING;
    AddLocalizedText(button, "label", Place::Bottom(-20, -26, 100, 24), "PassiveIncome", Theme::Get().tag);
}

void AddPractice(Object& root, UiParent hud, Object& camera) {
    const Image& card = Kit::AddPanel(hud, "practice", Place::Top(0, 100, 340, 64));
    auto& practice = root.AddChild("practice").Add<MapToturial>();
    practice.objects = {card.Self()};
    practice.cameraTransform = camera;
    practice.missionHandlerUI = AddImage(card, "tick", Place::Left(10, 0, 44, 44), Sprite("check"));
    practice.missionHandlerUI->color = kPracticeTodo; // Turns green once it is done.
    practice.missionDescription =
        AddLocalizedText(card, "text", Place::Fill(62, 6, 10, 6), "MapPractice", Theme::Get().body.Sized(20))
            .Self()
            .Get<Text>();
}

void BuildOfficeMap(Object& root) {
    Object& controller = root.AddChild("controller");
    controller.Add<MapController>();
    controller.Add<Revenue>();
    root.AddChild("sun").Add<Light>();
    Object& camera = AddCamera(root);
    AddUnderlay(root);

    Object& city = root.AddChild("city");
    AddStreets(city);
    AddNeighbourhood(city);
    AddParks(city);
    AddMilestoneFlags(city, OfficeMapData::Load());
    MakeStatic(city);
    AddTraffic(root);

    Object& offices = root.AddChild("offices");
    const OfficeMapData& map = OfficeMapData::Load();
    for (int index = 0; index < int(map.offices.size()); ++index) AddBuilding(offices, map.offices[index], index);

    Object& hud = root.AddChild("hud");
    AddScreenCanvas(hud);
    AddRevenueBoard(hud);
    AddMilestonePanel(root, hud);
    AddIdleIncomeButton(hud);
    AddPractice(root, hud, camera);

    auto& onBoarding = root.AddChild("onBoarding").Add<MapOnBoarding>();
    onBoarding.cameraMove = camera.Parent()->Add<MapCamera>();
    onBoarding.cameraMove->mapOnBoarding = onBoarding;
    onBoarding.arrow = AddArrow(*offices.FindChild("newyork"), "arrow");
    onBoarding.arrowOffice2 = AddArrow(*offices.FindChild("tokyo"), "arrowOffice2");
}

void BuildClosedOfficePopup(Object& root) {
    auto& popup = root.Add<ClosedOfficePopup>();
    const PopupFrame frame = AddPopupFrame(popup, {}, 420, 460);
    popup.titleT = frame.title.Self().Get<Text>();
    frame.title.SetEnabled(false);
    const Image& stage = Kit::AddStage(frame.body, "stage", Place::TopBand(4, 150, 20));
    popup.officeImage = AddImage(stage, "office", Place::Sized(130, 130));
    const Image& card = AddShape(frame.body, "card", Place::Fill(20, 166, 20, 90), Theme::Get().row);
    popup.description = AddText(card, "description", Place::Fill(14), "", Theme::Get().body.Sized(23));
    AddPlainButton(frame.body, "ok", Place::Bottom(0, 4, 200, 68), "Ok")
        .button->onClickAuthored.Add(popup, &ClosedOfficePopup::ClosePanel);
}

void BuildNewBranchPopup(Object& root) {
    auto& popup = root.Add<NewBranchPopup>();
    const PopupFrame frame = AddPopupFrame(popup, "NewBranchTitle", 400, 460);
    const Image& stage = Kit::AddStage(frame.body, "stage", Place::TopBand(4, 130, 20));
    AddImage(stage, "picture", Place::Sized(110, 110), Sprite("map"));
    AddLocalizedText(frame.body, "text", Place::Fill(24, 146, 24, 92), "NewBranchDesc", Theme::Get().body.Sized(23));
    popup.CancelBtn = AddPlainButton(frame.body, "cancel", Place::BottomLeft(16, 4, 190, 68), "Cancel", Tone::Red);
    popup.EnterBtn = AddPlainButton(frame.body, "enter", Place::BottomRight(16, 4, 190, 68), "NewBranchEnter");
    popup.FillPopup();
}

} // namespace

void BuildMapOnBoard(Object& root, MainPanel& hud) {
    AddButtonIntroduction(root, "map", *hud.mapBtn, Sprite("map"), Sprite("map"), "MapOnBoardDesc",
                          [&](Button& button) {
                              button.onClickAuthored.Add(root, [&root] { root.Hide(); });
                              button.onClickAuthored.Add(hud, &MainPanel::OpenMap);
                          });
}

void RegisterMapScene() {
    Scenes::Register(NameOf(SceneName::OfficeMap), BuildOfficeMap);
    RegisterWindow(WindowType::NewBranchPopup, BuildNewBranchPopup);
    RegisterWindow<ClosedOfficePopup>(WindowType::ClosedOfficePopup, BuildClosedOfficePopup, [](auto& popup) {
        const Ref<OfficeBuildingProperties> tokyo = OfficeMapData::Load().GetBuilding("tokyo");
        popup.InitData(LocalizationManager::GetTranslatedText(tokyo->title),
                       LocalizationManager::GetTranslatedText(tokyo->description), tokyo->icon);
    });
}

} // namespace Quillmont
