#include "content/scenes/office1/JoyCast.h"

#include <cmath>

#include "content/scenes/office1/Rooms.h"
#include "content/templates/Figure.h"
#include "content/templates/Guides.h"
#include "content/templates/Helpers.h"
#include "content/templates/Skins.h"
#include "content/templates/Stacks.h"
#include "content/windows/Kit.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Display.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/joyroom/JoyRoom.h"
#include "game/joyroom/JoyRoomCast.h"
#include "game/joyroom/JoyRoomTutorial.h"
#include "game/minigame/BarMinigame.h"
#include "game/settings/SettingMenu.h"
#include "game/skins/Skins.h"
#include "game/tutorial/Tutorial.h"

namespace Quillmont {
namespace {

constexpr float kCastSpeed = 2.6f;
constexpr float kPlaceTrigger = 1.6f;
constexpr float kSeatTrigger = 1.2f;
constexpr Vec3 kBubblePlace{0, 5.2f, 0};
constexpr Vec2 kBubbleSize{190, 64};
constexpr Vec3 kSeatSignPlace{0, 2.6f, 0};
/// Where a held thing sits in the right hand, in the arm's axes.
constexpr Vec3 kRightHand{0, -0.72f, 0.12f};
constexpr Vec3 kTrayPlace{0.1f, -0.78f, 0.36f};

/// The room's view sees as wide on every screen, so a screen taller than 9:16 sees more above and below the room. This
/// moves the view up the screen by a share of that extra height, so that the room sits lower and the road below it
/// shrinks, where the office's rooms beyond fill the top.
class TallScreenFraming final : public Component {
public:
    TallScreenFraming(CameraRig& rig, float share)
        : _rig(rig), _offset(rig.offset), _aim(rig.aimOffset), _share(share) {}

private:
    static constexpr float kDesignAspect = 9.f / 16;

    void OnEnabled() override { Frame(); }
    void OnLateUpdate() override { Frame(); }

    void Frame() {
        if (!_rig) return;
        const glm::vec2 screen(Display::Size());
        const float aspect = screen.y > 0 ? screen.x / screen.y : kDesignAspect;
        const Vec3 sight = _aim - _offset;
        const float taller = std::max(0.0f, kDesignAspect / aspect - 1);
        const float extra = glm::length(sight) * std::tan(glm::radians(_rig->fieldOfView) / 2) * taller;
        const Vec3 forward = glm::normalize(sight);
        const Vec3 up = glm::normalize(glm::cross(glm::cross(forward, kUp), forward));
        _rig->offset = _offset + up * (extra * _share);
        _rig->aimOffset = _aim + up * (extra * _share);
    }

    Ref<CameraRig> _rig;
    Vec3 _offset, _aim;
    float _share;
};

void FrameForTallScreens(Object& rigObject, float share) {
    if (const Ref<CameraRig> rig = rigObject.Find<CameraRig>()) rigObject.Add<TallScreenFraming>(*rig, share);
}

Vec3 Floor(const Data& point) {
    return {point[0].As<float>(), 0, point[1].As<float>()};
}

std::vector<Vec3> Floors(const Data& points) {
    std::vector<Vec3> floors;
    for (const Data& point : points.Items()) floors.push_back(Floor(point));
    return floors;
}

std::vector<Ref<Object>> AddPlaces(Object& parent, const std::vector<Vec3>& points, WaiterPointType action) {
    std::vector<Ref<Object>> places;
    for (const Vec3& point : points) {
        Object& place = parent.AddChild(std::string(NameOf(action)), point);
        AddTrigger(place, {kPlaceTrigger, 2, kPlaceTrigger});
        place.Add<WaiterPoint>().action = action;
        places.emplace_back(place);
    }
    return places;
}

/// A figure of the room that walks: its body sets off the room's triggers.
template <class Applier>
Animator& AddWalkingFigure(Object& root, std::string_view look, std::string_view controller) {
    AddWalkerBody(root);
    root.Add<NavAgent>().speed = kCastSpeed;
    Animator& animator = AddFigure(root, look, controller);
    AddSkinApplier<Applier>(animator);
    return animator;
}

/// Hangs a thing from the right hand, where it stays through a change of skin.
Object& AddInHand(Animator& figure, std::string name, std::string_view model, const Vec3& at) {
    Object& arm = figure.Self().Get<MeshRenderer>().Part("armRight");
    Object& held = arm.AddChild(std::move(name), at).Hide();
    AddModel(held, model);
    return held;
}

void AddMaid(JoyRoomManager& manager, const Data& ring) {
    Object& root = manager.cast->AddChild("maid", Floor(ring.Items().at(0)));
    auto& maid = root.Add<Maide>();
    maid.anim = AddWalkingFigure<MaideSkin>(root, "maid", "maid");
    maid.sweep = AddInHand(*maid.anim, "broom", "items/broom", kRightHand);
    for (const Vec3& point : Floors(ring)) manager.maidePointsParent->AddChild("point", point);
    manager._maide = maid;
}

Dialoge& AddDialoge(Object& owner) {
    Object& bubble = owner.AddChild("speech", kBubblePlace).Hide();
    Canvas& canvas = AddWorldCanvas(bubble, "canvas", kZero, kBubbleSize);
    canvas.hiddenByWorld = false;
    // On a tall screen the hall's camera sees the waiter at its foot, where the banner would cut his words.
    KeepClear(canvas.Self());
    Image& tip = AddShape(canvas, "tip", Place::Bottom(0, -7, 18, 18), {.face = Theme::Get().ink, .radius = 3});
    tip.Self().SetLocalEuler({0, 0, 45});
    const Image& face = Kit::AddPanel(canvas, "plate", Place::Fill());
    auto& speech = bubble.Add<Dialoge>();
    speech.face = canvas.Self();
    speech.text = AddText(face, "text", Place::Fill(8, 2, 8, 6), "", Theme::Get().name.Wrapped().Sized(18));
    speech.happyText = {"WaiterHappy1", "WaiterHappy2"};
    speech.angryText = {"WaiterAngry1", "WaiterAngry2"};
    return speech;
}

void AddWaiter(JoyRoomManager& manager, const Data& data) {
    Object& places = *manager.waiterPointsParent;
    Object& root = manager.cast->AddChild("waiter", Floor(data["start"]));
    auto& waiter = root.Add<Waiter>();
    waiter.anim = AddWalkingFigure<WaiterSkin>(root, "waiter", "waiter");
    waiter.beer.push_back(AddInHand(*waiter.anim, "beer", "items/beer", kTrayPlace));
    waiter.speekObj = AddDialoge(root);
    waiter.beerPoint = AddPlaces(places, {Floor(data["beer"])}, WaiterPointType::GetBeer).at(0);
    waiter.massagePoint = AddPlaces(places, {Floor(data["massage"])}, WaiterPointType::Massage).at(0);
    waiter.happyPoints = AddPlaces(places, Floors(data["happy"]), WaiterPointType::HappySpeek);
    waiter.angryPoints = AddPlaces(places, Floors(data["angry"]), WaiterPointType::AngrySpeek);
    for (const Vec3& point : Floors(data["idle"])) waiter.idlePoints.emplace_back(places.AddChild("Idle", point));
    for (const auto& [name, seconds] : data["stay"].Members()) {
        waiter.pointActionList.push_back({EnumNamed<WaiterPointType>(name), seconds.As<int>()});
    }
    manager._waiter = waiter;
}

void AddMasseuse(Object& cast, const Data& at) {
    Object& root = cast.AddChild("masseuse", Floor(at)).SetLocalEuler(kUp * at[2].As<float>());
    root.Add<MassaeurGirl>().anim = AddFigure(root, "masseuse", "masseuse");
}

/// The seat is the bar's: it stands behind the counter, off every way through the room, and only once the bar does.
void AddSeat(Object& bar, Object& cast, const Data& data) {
    Object& root = bar.AddChild("barSeat", Floor(data["at"]));
    AddModel(root.AddChild("stool"), "props/bar_stool");
    auto& seat = AddZone<BarSitZone>(root, "zone", {kZero, kSeatTrigger, kSeatTrigger});
    seat.lookAtPos = cast.AddChild("barSeatFaces", Floor(data["lookAt"]));
    Canvas& sign = AddWorldCanvas(root, "sign", kSeatSignPlace, {56, 56});
    // The bar's glass, inked so that it stands out on the plate, tells it from the sofa of the visit zone close by.
    AddImage(Kit::AddPanel(sign, "plate", Place::Fill()), "icon", Place::Fill(6, 6, 6, 6), Sprite("zones/bar")).color =
        Theme::Get().ink;
    seat.interactImg = sign.Self();
}

void AddDoor(Object& room, const DoorLayout& doorway, const Data& data) {
    Object& root = room.AddChild("slidingDoor", doorway.position).SetLocalEuler(kUp * doorway.turn);
    AddModel(root, "stations/sliding_door");
    Object& way = root.AddChild("way");
    AddTrigger(way, {data[0].As<float>(), 3, data[1].As<float>()});
    auto& door = way.Add<SlidingDoor>();
    door.anim = root.Add<Animator>("sliding_door");
}

} // namespace

void BuildJoyCast(Office1Scene& scene, JoyRoomManager& manager) {
    const Data data = Data::Load("layouts/office1/joy_cast.json");
    AddMaid(manager, data["maid"]);
    AddWaiter(manager, data["waiter"]);
    AddMasseuse(*manager.cast, data["masseuse"]);
    AddSeat(*manager.minigame->Get<BarMinigameManager>().stage, *manager.cast, data["seat"]);

    const RoomLayout room = scene.layout.Room("joy");
    AddDoor(*manager.room, room.doors.at(0), data["door"]["trigger"]);

    Object& look = AddRoomCamera(*manager.room, "view", Floor(data["view"]));
    // The whole room, which is larger than the rooms that the other such cameras show.
    look.Get<CameraRig>().offset = data.Get<Vec3>("viewOffset");
    // A pack's unveiling shows the whole room from there too.
    manager.camUnlockJoyPack->Parent()->SetPosition(look.Parent()->Position());
    manager.camUnlockJoyPack->Get<CameraRig>().offset = look.Get<CameraRig>().offset;
    // The first visit shows the room from there too, before the manager is walked in.
    if (!manager.camCallToJoy) {
        manager.camCallToJoy = AddRoomCamera(*manager.room, "callView", Floor(data["view"]));
        manager.camCallToJoy->Get<CameraRig>().offset = look.Get<CameraRig>().offset;
    }
    const float share = data.Get<float>("tallScreenShift");
    for (Object* rig : {&look, manager.camUnlockJoyPack.Get(), manager.camCallToJoy.Get()})
        FrameForTallScreens(*rig, share);
    Object& inside = manager.room->AddChild("inside", room.area.center);
    AddTrigger(inside, room.area.Size(3));
    inside.Add<JoyRoomCameraChanger>().cameraJoyroom = look;

    BuildJoyRoomTutorial(scene, manager, look);
}

JoyRoomTutorial& BuildJoyRoomTutorial(Office1Scene& scene, JoyRoomManager& manager, Object& roomCamera) {
    Object& root = scene.root.AddChild("joyRoomTutorial");
    auto& tutorial = root.Add<JoyRoomTutorial>();
    auto& flash = root.AddChild("pointer", scene.layout.Zone("joyVisit", "window").center).Add<Tutorial>();
    AddPointer(flash);
    flash._point->Self().Show();
    flash._cameraBlender->follow = flash._cameraBlender->lookAt = flash._point->Self();
    flash._cameraBlender->Self().Show();
    flash.Self().Hide();
    tutorial.tutorialFlashPoint = flash;
    manager.tutorialFlash = flash.Self();
    manager.tutorialCameraBlender = flash._cameraBlender->Self();

    // The walk over the HUD's buttons has no targets here: nothing starts it.
    Object& overlay = root.AddChild("walkThrough");
    AddScreenCanvas(overlay, SettingMenu::kTutorialOrder);
    tutorial.blocker = Kit::AddDimmer(overlay, "blocker").Self().Hide();
    tutorial.parentCustomBtn = overlay;
    tutorial.hand = AddTutorialHand(overlay, SettingMenu::kTutorialOrder + 1).Hide();
    tutorial.copyButton = [](Object& parent, const Button& target) -> Button& {
        return Kit::AddIconButton(parent, "copy", target.Self().Get<RectTransform>().GetPlace(), {});
    };
    tutorial.joyCam = roomCamera;
    scene.office1.joyroomTutorial = tutorial;
    return tutorial;
}

} // namespace Quillmont
