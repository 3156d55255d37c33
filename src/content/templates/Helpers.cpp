/*
 * Builds the staff: paper, box, storage, VIP, book and library helpers, and the bubbles with which
 * some of them ask to be hired. Most follow one path: the root gets its staff component, Equip
 * adds the state graph, the fever effect and the body, and the stacks to carry are hung on the
 * hands it returns. The library worker is assembled separately, with his states on child objects.
 * Bubbles share one list, kept in order of appearance, by which they decide who gives way.
 */
#include "content/templates/Helpers.h"

#include <array>

#include "content/templates/Figure.h"
#include "content/templates/Signs.h"
#include "content/templates/Skins.h"
#include "content/templates/StaffBody.h"
#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/platform/Display.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EdgeMarker.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/WorldButton.h"
#include "game/staff/BookStorageToShelfHelper.h"
#include "game/staff/BoxZoneHelper.h"
#include "game/staff/Helper.h"
#include "game/staff/HireAnimController.h"
#include "game/staff/LibraryWorker.h"
#include "game/staff/StorageHelper.h"
#include "game/staff/TruckToStorageHelper.h"
#include "game/staff/VipHelper.h"
#include "game/stations/Juice.h"

namespace Quillmont {
namespace {

constexpr std::array<std::string_view, 4> kPaperHelperLooks{"paper_helper", "candidate1", "candidate2", "candidate3"};
constexpr Vec3 kBubbleAt{0, 5.5f, 0};
constexpr Vec2 kBubbleSize{138, 40};
constexpr Vec3 kTapSize{2.4f, 4, 2.4f};

/// Candidates wait closer behind each other than their heads allow, so every other one is shown a step to the side.
class Sidestep final : public Component {
public:
    explicit Sidestep(HireAnimController& hire) : _hire(hire) {}

private:
    static constexpr float kStep = 0.78f;
    static constexpr float kSpeed = 3;

    void OnFirstFrame() override {
        // Somebody already hired when first seen has no queue to stand in, so he stays in the
        // middle.
        if (_hire->hired) return;
        // The side follows the rounded position along Z: 4.2 becomes 4, even, and steps left,
        // while 5.1 becomes 5, odd, and steps right. Comparing with 0 and not with 1 keeps this
        // right below zero, where -3 % 2 is -1. It is decided once, so nobody changes sides while
        // the queue moves up.
        const bool odd = std::lround(Self().Position().z) % 2 != 0;
        Self().SetLocalPosition(kRight * (odd ? kStep : -kStep));
    }

    void OnUpdate() override {
        if (!_hire->hired) return;
        // At 3 units a second the step of 0.78 is undone in about a quarter of a second.
        // MoveTowards ends exactly on its target, so the comparison below comes true and the
        // component switches itself off.
        Self().SetLocalPosition(MoveTowards(Self().LocalPosition(), kZero, kSpeed * Time::Delta()));
        if (Self().LocalPosition() == kZero) SetEnabled(false);
    }

    Ref<HireAnimController> _hire;
};

class KeepsClear;

/// The bubbles that are shown, in the order in which they came up.
struct ShownBubbles {
    std::vector<Ref<KeepsClear>> all;
};

/// Fades a speech bubble out while the screen's edge would cut it, while it would cover what edge markers keep off (a
/// price or a ring on the floor, the HUD's buttons and banner), or while a bubble that came up before it stands there.
class KeepsClear final : public Component {
public:
    explicit KeepsClear(CanvasGroup& group) : _group(group) {}

private:
    static constexpr float kFadeRate = 8; ///< Of its alpha, per second.
    static constexpr float kMargin = 12;  ///< By which it keeps away, in pixels of a 540 wide screen.

    // One list for all bubbles, since each has to know which others came up before it.
    static std::vector<Ref<KeepsClear>>& Shown() { return Runtime::Get<ShownBubbles>().all; }

    /// It fades in, so that it never shows where it may not.
    void OnEnabled() override {
        _group->alpha = 0;
        // Joining at the end makes the newcomer yield to every bubble already up.
        Shown().emplace_back(this);
    }
    // A bubble that is hidden loses its turn: when shown again it goes to the end of the list.
    void OnDisabled() override { std::erase(Shown(), Ref<KeepsClear>(this)); }

    void OnLateUpdate() override {
        const std::optional<Engine::Area> rect = UiSystem::ScreenRectOf(_group->Self());
        // Without a rectangle on the screen it counts as not clear and fades out.
        const bool clear = rect && IsClear(rect->Grown(kMargin * UiSystem::Scale()));
        // At 8 a second a full fade takes an eighth of a second. Only the alpha changes, so a
        // faded bubble stays in the list, keeps its turn and can return once there is room.
        _group->alpha = MoveTowards(_group->alpha, clear ? 1.0f : 0.0f, kFadeRate * Time::Delta());
    }

    bool IsClear(const Engine::Area& rect) const {
        if (glm::any(glm::lessThan(rect.min, Vec2(0))) || glm::any(glm::greaterThan(rect.max, Vec2(Display::Size()))))
            return false;
        if (CoversAMarkerObstacle(rect)) return false;
        for (const Ref<KeepsClear>& other : Shown()) {
            // Only older bubbles are looked at. If both of an overlapping pair gave way, both
            // would vanish, find the place free and come back, over and over.
            if (other.Get() == this) break;
            // An older bubble that is fully faded holds no place, but one still fading does.
            if (other->_group->alpha == 0) continue;
            // The other's rectangle is taken without a margin because `rect` has already been
            // grown by it.
            if (const auto words = UiSystem::ScreenRectOf(other->_group->Self()); words && words->Overlaps(rect)) {
                return false;
            }
        }
        return true;
    }

    Ref<CanvasGroup> _group;
};

Object& AddHireBubble(Object& parent) {
    Object& bubble = AddSpeechBubble(parent, "bubble", kBubbleAt, "HireMe", kBubbleSize);
    // Relies on the speech bubble having a child named "canvas"; the group that fades goes there
    // and not on the outer object.
    KeepClear(*bubble.FindChild("canvas"));
    return bubble;
}

/// The helper's body, graph and fever effect. Returns his hands.
template <class Graph, class Staff>
Object& Equip(Staff& helper, std::string_view look) {
    Object& root = helper.Self();
    auto& graph = root.Add<Graph>();
    // The graph and the helper are given to each other before the body is built.
    graph._helper = helper;
    helper.stateMachine = graph;
    helper.feverModeParticle = AddEffect(root.AddChild("fever").Hide(), "fever").Self();
    return AddStaffBody(helper, look);
}

PaperHolder& AddPaper(Object& hands) {
    return AddStack<PaperHolder>(hands, "paper", kZero, "paper_column", 0);
}

BoxHolder& AddBoxes(Object& hands, BookTypeOffice1 kind) {
    auto& boxes = AddStack<BoxHolder>(hands, "boxes", kZero, "box_column", 0);
    boxes._inputBookType = kind;
    return boxes;
}

BookHolder& AddBooks(Object& hands) {
    return AddStack<BookHolder>(hands, "books", kZero, "book_column", 0);
}

Helper& AddHelper(Object& root, std::string_view look) {
    auto& helper = root.Add<Helper>();
    helper._paperHolder = AddPaper(Equip<HelperStateMachine>(helper, look));
    return helper;
}

} // namespace

void KeepClear(Object& canvas) {
    // The group is created first, as the argument, because KeepsClear sets its alpha as soon as it
    // is enabled.
    canvas.Add<KeepsClear>(canvas.Add<CanvasGroup>());
}

void BuildPaperHelper(Object& root) {
    // The animation controller can be read only after AddHelper, which builds the body. The same
    // holds for the VIP's cloak below.
    Animator& animator = *AddHelper(root, Random::Pick(kPaperHelperLooks))._animationController->anim;
    animator.Self().Add<SpringUp>();
    AddSkinApplier<HelperSkin>(animator);
    auto& hire = root.Add<HireAnimController>();
    hire.outAnimatorController = "candidate";
    hire.inAnimatorController = "staff";
    hire.animator = animator;

    // An extra object between the root and the figure. The sidestep moves it alone, so the root
    // keeps its true place in the queue, and the bubble hung on it stays over the figure's head.
    Object& stance = root.AddChild("stance");
    stance.Add<Sidestep>(hire);
    // The stance has no offset or turn of its own yet, so the figure keeps its place and facing
    // under the new parent.
    animator.Self().SetParent(stance);
    hire.Dialoge = AddHireBubble(stance);
}

void BuildTakeAwayHelper(Object& root) {
    AddHelper(root, "take_away_helper");
}

void BuildBoxZoneHelper(Object& root) {
    auto& helper = root.Add<BoxZoneHelper>();
    Object& hands = Equip<BoxZoneHelperStateMachine>(helper, "box_zone_helper");
    helper._paperHolder = AddPaper(hands);
    // Paper and boxes start from the same point in the hands.
    helper._boxHolder = AddBoxes(hands, BookTypeOffice1::WhiteBook);
}

void BuildStorageHelper(Object& root) {
    auto& helper = root.Add<StorageHelper>();
    helper._boxHolder = AddBoxes(Equip<StorageHelperStateMachine>(helper, "storage_helper"), BookTypeOffice1::Notting);
}

void BuildVipHelper(Object& root) {
    auto& helper = root.Add<VipHelper>();
    helper.isVIP = true;
    helper._paperHolder = AddPaper(Equip<VIPHelperStateMachine>(helper, "vip_helper"));
    helper.cloak = helper._animationController->Self().Get<MeshRenderer>().Part("cloak");
    helper.pouffe = AddModel(root.AddChild("pouffe"), "props/pouffe").Self().Hide();
    helper.pouffe->Add<SpringUp>();
    // Equip returns only the hands, so the graph is fetched from the root to receive its bubble.
    root.Get<VIPHelperStateMachine>().dialog = AddHireBubble(root);

    Object& tapArea = root.AddChild("tap");
    // Taps need a solid to hit, so an invisible box 2.4 wide and 4 high stands around him, on a
    // child that also carries the button.
    AddSolid(tapArea, kTapSize, Layer::Walker);
    helper.Listen(tapArea.Add<WorldButton>().onTap, [&helper] { helper.OnTapped(); });
}

void BuildBookStorageToShelfHelper(Object& root, BookTypeOffice1 genre) {
    auto& helper = root.Add<BookStorageToShelfHelper>();
    // The genre is set before the graph and the body are added, and it also picks the look by its
    // word.
    helper.Initialized(genre);
    const std::string look = fmt::format("book_shelf_helper_{}", GenreWord(genre));
    helper._bookHolder = AddBooks(Equip<BookStorageToShelfHelper_StateMachine>(helper, look));
}

void BuildTruckToStorageHelper(Object& root) {
    auto& helper = root.Add<TruckToStorageHelper>();
    helper._bookHolder = AddBooks(Equip<TruckToStorageHelper_StateMachine>(helper, "book_truck_helper"));
    // One trip takes a whole load off the truck: he alone supplies the store.
    helper.leastLoad = Data::Load("data/Storage.json")["bookTruck"].Get<int>("load");
}

void BuildLibraryWorker(Object& root) {
    auto& worker = root.Add<LibraryShelfWorkerBrain>();
    worker.feverModeParticle = AddEffect(root.AddChild("fever").Hide(), "fever").Self();
    static const std::array<std::string_view, 2> kLooks = {"librarian1", "librarian2"};
    worker._bookHolder = AddBooks(AddStaffBody(worker, Random::Pick(kLooks)));
    root.Add<Office3WorkerHelper>();
    // Each state is a component alone on its own named child, unlike the other helpers, whose
    // graph is a single component on the root.
    Object& states = root.AddChild("states");
    states.AddChild("findShelf").Add<FindShelfState>();
    states.AddChild("findBook").Add<FindBookState>();
    states.AddChild("idle").Add<ShelfWorkerIdleState>();
    states.AddChild("wander").Add<WanderState>();
    states.AddChild("moveToBook").Add<MoveToBookState>();
    states.AddChild("moveToShelf").Add<MoveToShelfState>();
    states.AddChild("takeBook").Add<TakeBookState>();
    states.AddChild("giveBook").Add<GiveBookState>();
}

} // namespace Quillmont
