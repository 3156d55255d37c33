// The back room of the library, where the player restores ancient books by hand: brushing the dust off, cutting the
// frayed edges and spraying the cover, before the book goes on show.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/render/PaintableMesh.h"
#include "game/kernel/Factories.h"
#include "game/library/AutoBookGenerator.h"
#include "game/stacks/BookHolder.h"
#include "game/stations/Table.h"
#include "packages/events/Simulation.h"

namespace Engine {
class Animator;
class Camera;
class CameraRig;
class Image;
class Text;
} // namespace Engine

namespace Quillmont {

class AncientBooksMain;

/// On every ancient book: how far its restoration has come.
class AncientBookInstance final : public Component {
public:
    bool isEdited = false;
    bool isPlacedOnDisplay = false;
};

/// Marks the colliders that belong to the book on the work table: the pointer works on the book only where it meets
/// one of them.
class AncientBookCollider final : public Component {};

/// A tool in the player's hand over the book, which follows the finger.
class AncientBookTool : public Component {
public:
    /// The smoothed direction of the finger's movement, each axis within -1 and 1.
    virtual void AnimateOnInput(Vec2 direction) = 0;
    /// The finger is down on the book along `ray`. Tools that paint do so here.
    virtual void PaintOnInput(const Ray& /*ray*/) {}
};

/// Paints the current dust layers under `layers` in one channel where the finger touches them.
class AncientBookPaintingTool : public AncientBookTool {
public:
    void PaintOnInput(const Ray& ray) override;

    Ref<Object> layers; ///< Whose paintable meshes are painted.
    PaintChannel channel = PaintChannel::kRed;
    float radius = 0.22f;
    float strength = 0.6f; ///< Per frame at the brush's middle.
};

class AncientBookToolBrush final : public AncientBookPaintingTool {
public:
    void AnimateOnInput(Vec2 direction) override;

    static constexpr std::string_view X = "X", Y = "Y";
    Ref<Animator> animator;
    Ref<Object> model; ///< Leans into the stroke.
};

class AncientBookToolSpray final : public AncientBookPaintingTool {
public:
    void AnimateOnInput(Vec2 direction) override;

    float rotationSpeed = 8;
    Ref<Object> model; ///< The can's nozzle end, which leans with the finger.
    Ref<Object> mist;  ///< Shown while the finger is down.
    Quat leftRot{kNoRotation}, rightRot{kNoRotation};

private:
    void OnCreated() override;
};

/// One frayed edge of the book. Cut, it flies off and is gone 3 s later, and stays counted as cut.
class AncientBookToolScissorEdge final : public Component {
public:
    void GetCut();

    bool isCut = false;
};

class AncientBookToolScissor final : public AncientBookTool {
public:
    static constexpr int kHitSlots = 6;

    void AnimateOnInput(Vec2 direction) override;

    Ref<Camera> cam;
    std::vector<CastHit> rayHits; ///< At most `kHitSlots`.
    Ref<Object> blades;           ///< Opens and closes as the finger moves.

private:
    float _snip = 0;
};

/// Reads the finger while a tool is in hand: aims at the book and hands the movement to the tool.
class AncientBooksInput final : public Component {
public:
    static constexpr float kAimRadius = 0.25f;
    static constexpr float kReach = 15;

    Ref<Camera> cam;
    std::optional<CastHit> rayHit;
    float lerpSpeed = 10;
    Vec2 lastCachedMousePosition{}, mouseDelta{}, lerpedDelta{}, mousePosition{};

private:
    void OnUpdate() override;
};

/// The instruction and the progress bar over the work table.
class AncientBookUi final : public Component {
public:
    Ref<Text> explainTmp;
    Ref<Image> fillImg;
};

/// Where restored books stand on show until the pigman eats them.
class AncientBookDisplayDesk final : public Component {
public:
    struct DisplayPoint {
        void SetAsReady();
        void SetAsEmpty();

        Ref<Object> displayFakeBook;
        int displayId = 0;
        bool isReady = false;
    };

    /// The first point with a book on it, if any.
    DisplayPoint* FindReadyBook();
    void OnDisplayHolderPush();
    void OnDisplayHolderPop();
    /// Takes the book off a point for good.
    void TakeBook(DisplayPoint& point);

    std::vector<DisplayPoint> displayPoint;
    Ref<BookHolder> displayHolder;

private:
    void OnCreated() override;
};

class AncientBookStepBase;

struct AncientBookStepData {
    std::string name;
    bool isActive = false;
    Notification<> onStepStarted, onStepEnded;
    Ref<AncientBookStepBase> stepBase;
};

/// Runs the steps of a restoration in order, one change a frame.
class AncientBookStepController final : public Component {
public:
    void GoNextStep();
    void AnimateOnInput(Vec2 direction);
    AncientBookStepData& AddStep(AncientBookStepBase& step, std::string name);

    std::vector<std::unique_ptr<AncientBookStepData>> steps;
    int lastStepIndex = -1;
    bool changeStepOnCooldown = false;

private:
    void OnCreated() override { lastStepIndex = -1; }
    Routine Cooldown();
};

class AncientBookStepBase : public Component {
public:
    virtual void OnStart();
    virtual void OnEnd();

    std::string explain; ///< The key of the instruction's words.
    bool isActive = false;
    Ref<AncientBookTool> tool;
    std::vector<Ref<Object>> toBeActivatedObjects, toBeDisabledObjects;
};

/// Brushing or spraying: a fresh layer is laid on the book and the step is done once enough of it is painted.
class AncientBookStepBrush : public AncientBookStepBase {
public:
    static constexpr float kShortest = 3.75f;

    void OnStart() override;
    /// The bar's share, from the painted fraction of the layer.
    float Progress() const;

    bool inverse = false;
    PaintChannel channel = PaintChannel::kRed;
    Template dust;
    float firstRatio = 0.6f;
    Ref<Object> lastDustGlass;
    std::vector<Ref<PaintableMesh>> counters;
    Ref<Image> fillImage;
    float timer = 0;

private:
    void OnUpdate() override;
};

class AncientBookStepSpray final : public AncientBookStepBrush {};

class AncientBookStepScissor final : public AncientBookStepBase {
public:
    static constexpr float kShortest = 1;

    void OnStart() override;
    /// Edges already gone count as cut: only cut edges are destroyed.
    int CountCut() const;

    Template edges;
    std::vector<Ref<AncientBookToolScissorEdge>> edgePoints;
    Ref<Object> lastEdgeParent;
    int edgesCut = 0, allEdges = 0;
    Ref<Image> fillImage;
    float timer = 0;

private:
    void OnUpdate() override;
};

/// The one restoration of the library.
class AncientBooksMain final : public Component {
public:
    static Ref<AncientBooksMain>& Instance() { return Simulation::GetModel<Ref<AncientBooksMain>>(); }

    void SetBook(BookInstance& book);
    void StartEditingBook();
    void FinishEditingBook();
    void OnLastBookPutOnDisplay();
    AncientBookDisplayDesk::DisplayPoint* HasReadyBooks();
    /// Runs `start`, waits a frame and `duration` seconds, and runs `end`, on this object, which stays shown.
    void RunWithTimer(float duration, std::function<void()> start, std::function<void()> end);
    void ActOnPlayerInputOnBook(const Vec3& point);
    void OnPlayerJoystickInputOnBook(Vec2 direction);

    Ref<AncientBooksInput> ancientBooksInput;
    Ref<AncientBookStepController> ancientBookStepController;
    Ref<AncientBookUi> ancientBookUi;
    Ref<AncientBookDisplayDesk> ancientBookDisplayDesk;
    Ref<Object> playerRoot;
    Ref<CameraRig> ancientBooksVcm;
    Ref<Object> joyStick;
    Ref<Object> objectPlaceHolder;
    Ref<BookInstance> lastBookInstance;
    Ref<AncientBookTool> lastTool;
    Ref<AncientBookInstance> lastAncientBook;
    bool activeEditing = false;
    bool playerHasBook = false;
    Ref<Object> playerOnEditStartedPoint;
    Ref<Object> dustGlassPoint;
    Ref<Object> scissorEdgesPoint;
    Ref<Object> workTableBook; ///< The book as it lies on the work table during a restoration.

private:
    void OnCreated() override;
    Routine AfterDisplay(Ref<AncientBookInstance> book);
    Routine Timed(float duration, std::function<void()> start, std::function<void()> end);
};

/// Lays a new ancient book on the pile whenever the last one has gone on show.
class AncientBookGenerator final : public AutoBookGenerator {
public:
    AncientBookGenerator() { _factory = &ancientBookFactory; }
    bool CanCreateBook() const override;

    BookFactory ancientBookFactory;

private:
    Routine CreateFlow() override;
};

/// The pile where ancient books wait for the player.
class AncientBookPile final : public Table, public BookTransporter {
public:
    BookHolder& HolderOf(Kind<BookHolder>) override { return *_bookHolder; }
    void Transport(BookHolder& target) override;

    Ref<BookHolder> _bookHolder;
    Ref<BookHolderZoneSend> sendZone;
    Ref<Object> fakeBook; ///< Shown while the pile holds a book.

private:
    void OnCreated() override;
    void OnEnabled() override;
    void ShowFill();
};

/// The spot before the work table: stepping on it with the book starts the restoration.
class AncientBookEditActivator final : public Component, public ContactListener {
private:
    void OnTriggerEnter(Collider& body) override;
};

} // namespace Quillmont
