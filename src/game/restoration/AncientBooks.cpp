/*
 * Runs the restoration of an old book as a chain of steps, from supply to display. The generator
 * registers a new book with AncientBooksMain, the pile hands it over and sets playerHasBook, and
 * the activator's trigger then starts the editing. Each step lends its tool to the shared
 * lastTool, which the input code drives frame by frame, while the step measures its own progress
 * and asks the controller for the next one. Past the last step the book counts as edited; putting
 * it on display clears the shared state, which lets the generator supply another.
 */
#include "game/restoration/AncientBooks.h"

#include <algorithm>

#include "engine/motion/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/kernel/messages/OfficeMessages.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/kernel/messages/StationMessages.h"
#include "game/localization/LocalizationManager.h"
#include "game/player/Player.h"

namespace Quillmont {
namespace {

constexpr float kCutFlightSeconds = 3;
constexpr float kCutPieceRadius = 0.03f;
constexpr float kScissorRadius = 0.005f;
constexpr float kSmallestMove = 1e-5f;

} // namespace

// Tools

void AncientBookPaintingTool::PaintOnInput(const Ray& ray) {
    if (!layers) return;
    for (const Ref<PaintableMesh>& layer : layers->FindAllInChildren<PaintableMesh>())
        layer->PaintAlongRay(ray, AncientBooksInput::kReach, channel, radius, strength);
}

void AncientBookToolBrush::AnimateOnInput(Vec2 direction) {
    // For a direction with parts between -1 and 1 the tilt stays within 24 degrees on each axis;
    // full right, (1, 0), gives -24 about z.
    if (model) model->SetLocalEuler({-direction.y * 24, 0, -direction.x * 24});
    if (!animator) return;
    animator->SetFloat(X, direction.x);
    animator->SetFloat(Y, -direction.y);
}

void AncientBookToolSpray::OnCreated() {
    leftRot = Quat(0.9531539f, 0.0468461f, 0.2113091f, 0.2113091f);
    rightRot = Quat(0.953154f, 0.046846062f, -0.21130905f, -0.21130905f);
}

void AncientBookToolSpray::AnimateOnInput(Vec2 direction) {
    if (mist) mist->SetActive(Input::PointerHeld());
    if (!model) return;
    // The blend factor must lie in 0 to 1: x = 0 or less gives leftRot, 0.5 the middle and 1
    // rightRot. Blending linearly shortens the quaternion, hence the normalising.
    const Quat desired = glm::normalize(glm::lerp(leftRot, rightRot, std::clamp(direction.x, 0.f, 1.f)));
    // Capping the share at 1 makes a long frame land on the desired rotation instead of passing
    // it.
    model->SetLocalRotation(glm::slerp(model->LocalRotation(), desired, Clamp01(Time::Delta() * rotationSpeed)));
}

void AncientBookToolScissor::AnimateOnInput(Vec2 direction) {
    if (blades) {
        // The phase advances while the tool moves and stands still otherwise, so the blades stop
        // at whatever angle they have reached. The absolute sine swings them between 0 and 12
        // degrees without ever going negative.
        _snip += Time::Delta() * 14 * (glm::length(direction) > 0.1f ? 1.f : 0.f);
        blades->SetLocalRotation(Euler({0, 12 * std::abs(std::sin(_snip)), 0}));
    }
    // Cleared ahead of the early returns, so that hits from an earlier frame do not linger once
    // the pointer is released.
    rayHits.clear();
    if (!cam) cam = Camera::Main();
    if (!cam || !Input::PointerHeld()) return;
    const Ray ray = cam->ScreenRay(Input::PointerPosition());
    rayHits = Physics::SphereCastAll(ray, kScissorRadius, AncientBooksInput::kReach, kHitSlots);
    for (const CastHit& hit : rayHits) {
        if (!hit.collider) continue;
        // Colliders without an edge are passed over, and the search ends at the first edge found,
        // so one call cuts at most one.
        if (const Ref<AncientBookToolScissorEdge> edge = hit.collider->Self().Find<AncientBookToolScissorEdge>()) {
            edge->GetCut();
            return;
        }
    }
}

// Turns the edge into a loose piece that flies up, spins and vanishes. The falling piece still
// carries this component and a collider, so another cast can find it; the flag keeps it from being
// given a second body.
void AncientBookToolScissorEdge::GetCut() {
    if (isCut) return;
    isCut = true;
    Object& piece = Self();
    if (const Ref<Collider> aim = piece.Find<Collider>()) aim->SetEnabled(false);
    // A small solid of its own lets the piece fall and bounce off the table.
    piece.Add<SphereCollider>(kCutPieceRadius);
    auto& body = piece.Add<RigidBody>();
    body.mass = 0.2f;
    body.maxAngularVelocity = 20;
    // Multiplying by the mass makes the launch speed independent of it: an impulse of 2.5 * 0.2 =
    // 0.5 on a mass of 0.2 gives a speed of 2.5.
    body.AddImpulse(kUp * Random::Range(2.5f, 3.25f) * body.mass);
    // The added spin is at most 72.365 / 4, about 18.1, which stays below the limit of 20 set
    // above.
    body.angularVelocity += Random::InsideUnitSphere() * Random::Range(12.5f, 72.365f) / 4.f;
    After(kCutFlightSeconds, [this] { Self().Destroy(); });
}

// Input

void AncientBooksInput::OnUpdate() {
    const Ref<AncientBooksMain> main = AncientBooksMain::Instance();
    if (!cam) cam = Camera::Main();
    // Between steps that use a tool lastTool is null, and input has no effect then.
    if (!main || !main->lastTool || !cam) return;

    Vec2 direction{};
    mousePosition = Input::PointerPosition();
    // Starting from the press position makes the first delta zero; otherwise the tool would jerk
    // by the distance between the last release and this press.
    if (Input::PointerPressed()) lastCachedMousePosition = mousePosition;
    if (Input::PointerHeld()) {
        mouseDelta = mousePosition - lastCachedMousePosition;
        lastCachedMousePosition = mousePosition;
        // Screen y runs down; the tool wants up.
        const Vec2 raw{mouseDelta.x, -mouseDelta.y};
        // A resting pointer gives a zero vector, which cannot be normalised, so tiny moves count
        // as none.
        direction = glm::length(raw) > kSmallestMove ? glm::normalize(raw) : Vec2{};
    }
    // Closes a share of the remaining gap each frame. With a share of 0.2 and a direction of 1,
    // the value goes 0, 0.2, 0.36 and so on; after release the direction is zero and it eases
    // back.
    lerpedDelta = glm::clamp(lerpedDelta + (direction - lerpedDelta) * Clamp01(Time::Delta() * lerpSpeed), -1.f, 1.f);

    const Ray ray = cam->ScreenRay(mousePosition);
    rayHit = Physics::SphereCast(ray, kAimRadius, kReach);
    if (rayHit && rayHit->collider) {
        // Something other than the book under the pointer ends the frame here, so the tool is
        // neither used nor animated. Hitting nothing at all still animates it.
        if (!rayHit->collider->Self().Find<AncientBookCollider>()) return;
        // The marker follows the pointer even when it is not held; painting needs it held.
        main->ActOnPlayerInputOnBook(rayHit->point);
        if (Input::PointerHeld()) main->lastTool->PaintOnInput(ray);
    }
    main->ancientBookStepController->AnimateOnInput(lerpedDelta);
}

// Display

void AncientBookDisplayDesk::DisplayPoint::SetAsReady() {
    isReady = true;
    if (displayFakeBook) displayFakeBook->Show();
}

void AncientBookDisplayDesk::DisplayPoint::SetAsEmpty() {
    isReady = false;
    if (displayFakeBook) displayFakeBook->Hide();
}

void AncientBookDisplayDesk::OnCreated() {
    if (!displayHolder) return;
    Listen(displayHolder->OnPust, [this] { OnDisplayHolderPush(); });
    Listen(displayHolder->OnPop, [this] { OnDisplayHolderPop(); });
}

AncientBookDisplayDesk::DisplayPoint* AncientBookDisplayDesk::FindReadyBook() {
    const auto found = std::ranges::find_if(displayPoint, &DisplayPoint::isReady);
    // The result points into displayPoint, so it must not be kept across a change to that list.
    // Null means no book is ready.
    return found == displayPoint.end() ? nullptr : &*found;
}

void AncientBookDisplayDesk::OnDisplayHolderPush() {
    // Fills the first free point in list order. When all are taken, the book stays in the holder
    // without a point to show it.
    const auto empty = std::ranges::find_if(displayPoint, [](const DisplayPoint& point) { return !point.isReady; });
    if (empty != displayPoint.end()) empty->SetAsReady();
}

void AncientBookDisplayDesk::OnDisplayHolderPop() {
    Log::Info("display book popped");
}

// The pop handler leaves the points alone, so the point has to be emptied here. Points hold no
// link to a particular book; whichever one the holder pops is destroyed.
void AncientBookDisplayDesk::TakeBook(DisplayPoint& point) {
    point.SetAsEmpty();
    // The eaten book leaves the desk's stack too, so that books do not gather out of sight.
    if (displayHolder && displayHolder->HasBook())
        if (const Ref<BookInstance> book = displayHolder->Pop()) book->Self().Destroy();
}

// Steps

AncientBookStepData& AncientBookStepController::AddStep(AncientBookStepBase& step, std::string name) {
    // Each entry is allocated on its own, so the returned reference stays valid when later steps
    // make the vector grow. Steps run in the order in which they are added, and each must outlive
    // its entry, as the listeners hold it by reference.
    auto& data = *steps.emplace_back(std::make_unique<AncientBookStepData>());
    data.name = std::move(name);
    data.stepBase = step;
    Listen(data.onStepStarted, [&step] { step.OnStart(); });
    Listen(data.onStepEnded, [&step] { step.OnEnd(); });
    return data;
}

// Ends the current step, if there is one, and starts the next. With three steps the index runs -1,
// 0, 1, 2, 3, and reaching 3 finishes the book.
void AncientBookStepController::GoNextStep() {
    // Requests made during the cooldown are dropped, so two in quick succession do not skip a
    // step.
    if (changeStepOnCooldown) return;
    Log::Info("simulation step change");
    if (lastStepIndex >= 0 && lastStepIndex < int(steps.size())) {
        AncientBookStepData& ending = *steps[size_t(lastStepIndex)];
        // The old step must end before the new one starts: OnEnd clears lastTool and restores
        // hidden objects, which would undo what the new step's OnStart had just set.
        ending.onStepEnded();
        ending.isActive = false;
    }
    const int next = lastStepIndex + 1;
    if (next >= int(steps.size())) {
        lastStepIndex = next;
        if (const Ref<AncientBooksMain> main = AncientBooksMain::Instance()) main->FinishEditingBook();
        return;
    }
    lastStepIndex = next;
    AncientBookStepData& starting = *steps[size_t(next)];
    starting.isActive = true;
    starting.onStepStarted();
    StartRoutine(Cooldown());
}

Routine AncientBookStepController::Cooldown() {
    changeStepOnCooldown = true;
    co_await NextFrame();
    changeStepOnCooldown = false;
}

void AncientBookStepController::AnimateOnInput(Vec2 direction) {
    if (const Ref<AncientBooksMain> main = AncientBooksMain::Instance(); main && main->lastTool)
        main->lastTool->AnimateOnInput(direction);
}

// Puts the step's text, an empty progress bar, its objects and its tool in place. Derived steps
// call this first and set isActive last, so their OnUpdate does nothing until the setup is
// complete.
void AncientBookStepBase::OnStart() {
    const Ref<AncientBooksMain> main = AncientBooksMain::Instance();
    if (main && main->ancientBookUi) {
        if (main->ancientBookUi->explainTmp)
            main->ancientBookUi->explainTmp->SetText(LocalizationManager::GetTranslatedText(explain));
        if (main->ancientBookUi->fillImg) main->ancientBookUi->fillImg->SetFill(0);
    }
    for (const Ref<Object>& object : toBeActivatedObjects)
        if (object) object->Show();
    for (const Ref<Object>& object : toBeDisabledObjects)
        if (object) object->Hide();
    if (tool && main) main->lastTool = tool;
}

// Mirrors OnStart: what was shown is hidden, and what was hidden is shown, whatever its state
// before the step.
void AncientBookStepBase::OnEnd() {
    isActive = false;
    for (const Ref<Object>& object : toBeActivatedObjects)
        if (object) object->Hide();
    for (const Ref<Object>& object : toBeDisabledObjects)
        if (object) object->Show();
    if (const Ref<AncientBooksMain> main = AncientBooksMain::Instance(); tool && main) main->lastTool = nullptr;
}

void AncientBookStepBrush::OnStart() {
    AncientBookStepBase::OnStart();
    const Ref<AncientBooksMain> main = AncientBooksMain::Instance();
    Object& layer = Instantiate(dust, main->dustGlassPoint);
    layer.SetLocalPosition(kZero).SetLocalRotation(kNoRotation).SetLocalScale(kOne);
    lastDustGlass = layer;
    // The tool paints this step's layer only, not what earlier steps left.
    if (const auto painter = dynamic_cast<AncientBookPaintingTool*>(tool.Get())) painter->layers = layer;
    counters.clear();
    // Hidden meshes are counted too, so coverage is measured over the whole layer.
    for (const Ref<PaintableMesh>& counter : layer.FindAllInChildren<PaintableMesh>(Hidden::Include))
        counters.push_back(counter);
    fillImage = main->ancientBookUi ? main->ancientBookUi->fillImg : nullptr;
    timer = 0;
    firstRatio = 0.6f;
    isActive = true;
}

float AncientBookStepBrush::Progress() const {
    std::vector<const PaintableMesh*> meshes;
    for (const Ref<PaintableMesh>& counter : counters) meshes.push_back(counter.Get());
    float ratio = PaintableMesh::Coverage(meshes, channel);
    if (inverse) ratio = 1 - ratio;
    ratio = Clamp01(ratio);
    // Rescales the range above firstRatio to 0 to 1. With 0.6, a ratio of 0.6 or less gives 0, 0.8
    // gives 0.5 and 1 gives 1; the first test avoids a division by zero.
    return firstRatio >= 1 ? 0 : Clamp01((ratio - firstRatio) / (1 - firstRatio));
}

void AncientBookStepBrush::OnUpdate() {
    if (!isActive) return;
    timer += Time::Delta();
    const float fill = Progress();
    if (fillImage) fillImage->SetFill(fill);
    // A fill of 0.95 corresponds to a ratio of 0.6 + 0.4 * 0.95 = 0.98, so a small rest may stay
    // unpainted. The timer holds the step open for a minimum time even if it is full at once.
    if (fill > 0.95f && timer > kShortest)
        if (const Ref<AncientBooksMain> main = AncientBooksMain::Instance())
            main->ancientBookStepController->GoNextStep();
}

void AncientBookStepScissor::OnStart() {
    AncientBookStepBase::OnStart();
    const Ref<AncientBooksMain> main = AncientBooksMain::Instance();
    Object& parent = Instantiate(edges, main->scissorEdgesPoint);
    parent.SetLocalPosition(kZero).SetLocalRotation(kNoRotation).SetLocalScale(kOne);
    lastEdgeParent = parent;
    edgePoints.clear();
    for (const Ref<AncientBookToolScissorEdge>& edge :
         parent.FindAllInChildren<AncientBookToolScissorEdge>(Hidden::Include))
        edgePoints.push_back(edge);
    edgesCut = 0;
    allEdges = int(edgePoints.size());
    fillImage = main->ancientBookUi ? main->ancientBookUi->fillImg : nullptr;
    timer = 0;
    isActive = true;
}

int AncientBookStepScissor::CountCut() const {
    // A null reference counts as cut because GetCut destroys its piece after a few seconds;
    // without this the count would drop again.
    return int(std::ranges::count_if(edgePoints,
                                     [](const Ref<AncientBookToolScissorEdge>& edge) { return !edge || edge->isCut; }));
}

void AncientBookStepScissor::OnUpdate() {
    if (!isActive) return;
    if (timer < kShortest) {
        timer += Time::Delta();
        return;
    }
    edgesCut = CountCut();
    if (fillImage) fillImage->SetFill(allEdges > 0 ? Clamp01(float(edgesCut) / float(allEdges)) : 0);
    // With no edges at all, 0 >= 0 holds and the step passes on once the minimum time is over.
    if (edgesCut >= allEdges)
        if (const Ref<AncientBooksMain> main = AncientBooksMain::Instance())
            main->ancientBookStepController->GoNextStep();
}

// The restoration

void AncientBooksMain::OnCreated() {
    Instance() = *this;
}

void AncientBooksMain::SetBook(BookInstance& book) {
    lastBookInstance = book;
    // Stays null if the book has no such component, and StartEditingBook then refuses it.
    lastAncientBook = book.Self().FindInChildren<AncientBookInstance>(Hidden::Include);
}

void AncientBooksMain::StartEditingBook() {
    // Makes repeated triggers harmless: nothing happens during a restoration, without a registered
    // book, or before the player has taken one from the pile.
    if (activeEditing || !lastAncientBook || !playerHasBook) return;
    // What the last restoration left on the table goes, so that layers do not pile up book after book.
    for (const Ref<Object>& point : {dustGlassPoint, scissorEdgesPoint})
        if (point)
            for (Object* left : point->Children()) left->Destroy();
    if (playerRoot && playerOnEditStartedPoint) {
        playerRoot->SetPosition(playerOnEditStartedPoint->Position());
        playerRoot->SetRotation(playerOnEditStartedPoint->Rotation());
    }
    activeEditing = true;
    if (workTableBook) workTableBook->Show();
    // From -1 the controller finds no step to end and starts at index 0.
    ancientBookStepController->lastStepIndex = -1;
    ancientBookStepController->GoNextStep();
    if (ancientBooksVcm) ancientBooksVcm->priority = 100;
    Simulation::Schedule<EditAncientBook>();
}

// Leaves activeEditing set, so stepping on the activator again cannot restart the same book;
// AfterDisplay clears it once the book is on display.
void AncientBooksMain::FinishEditingBook() {
    if (ancientBooksVcm) ancientBooksVcm->priority = -100;
    if (joyStick) joyStick->Show();
    if (lastAncientBook) lastAncientBook->isEdited = true;
    if (workTableBook) workTableBook->Hide();
    Simulation::Schedule<AncientBookMinigameEnd>();
}

void AncientBooksMain::OnLastBookPutOnDisplay() {
    StartRoutine(AfterDisplay(lastAncientBook));
}

Routine AncientBooksMain::AfterDisplay(Ref<AncientBookInstance> book) {
    if (book) book->isPlacedOnDisplay = true;
    // The references survive one more frame, so code that runs in between can still reach the book
    // and see isPlacedOnDisplay.
    co_await NextFrame();
    activeEditing = false;
    playerHasBook = false;
    lastBookInstance = nullptr;
    lastAncientBook = nullptr;
}

AncientBookDisplayDesk::DisplayPoint* AncientBooksMain::HasReadyBooks() {
    return ancientBookDisplayDesk ? ancientBookDisplayDesk->FindReadyBook() : nullptr;
}

void AncientBooksMain::RunWithTimer(float duration, std::function<void()> start, std::function<void()> end) {
    StartRoutine(Timed(duration, std::move(start), std::move(end)));
}

// Takes its functions by value, because the routine outlives the call that started it and
// references could dangle across the waits. Whatever the functions capture must last until the end
// call.
Routine AncientBooksMain::Timed(float duration, std::function<void()> start, std::function<void()> end) {
    if (start) start();
    co_await NextFrame();
    co_await Seconds(duration);
    if (end) end();
}

void AncientBooksMain::ActOnPlayerInputOnBook(const Vec3& point) {
    if (objectPlaceHolder) objectPlaceHolder->SetPosition(point);
}

void AncientBooksMain::OnPlayerJoystickInputOnBook(Vec2 direction) {
    if (lastTool) lastTool->AnimateOnInput(direction);
}

// Supply

bool AncientBookGenerator::CanCreateBook() const {
    const Ref<AncientBooksMain> main = AncientBooksMain::Instance();
    // Holds back supply until the current book has been displayed, as there is room for just one
    // registered book.
    if (main && main->lastAncientBook) return false;
    return AutoBookGenerator::CanCreateBook();
}

Routine AncientBookGenerator::CreateFlow() {
    co_await AutoBookGenerator::CreateFlow();
    // Waits for the base flow to finish, since lastBook is read after it.
    if (const Ref<AncientBooksMain> main = AncientBooksMain::Instance(); main && lastBook) main->SetBook(*lastBook);
}

void AncientBookPile::OnCreated() {
    if (sendZone) sendZone->SetTransporter(*this);
}

void AncientBookPile::OnEnabled() {
    const auto changed = [this] {
        Simulation::Schedule<UpdateStorageEvent>();
        ShowFill();
    };
    WhileEnabled(_bookHolder->OnPust, changed);
    WhileEnabled(_bookHolder->OnPop, changed);
    // The events report changes alone, so the contents already present need a first call.
    ShowFill();
}

void AncientBookPile::ShowFill() {
    if (fakeBook) fakeBook->SetActive(_bookHolder->HasBook());
}

void AncientBookPile::Transport(BookHolder& target) {
    // All checks come before the pop, so a refused book never leaves the pile.
    if (!_bookHolder->HasBook() || target.cantPush || !target.Accepts()) return;
    OnStartConverting();
    const Ref<BookInstance> book = _bookHolder->Pop();
    auto& finish = Simulation::Schedule<BookTransportToHolderFinish>();
    finish.box = book;
    finish.fromHolder = _bookHolder;
    finish.toHolder = target;
    book->ControlRenderer(false);
    target.Push(*book);
    // StartEditingBook requires this flag; it stays set until the book has gone on display.
    if (const Ref<AncientBooksMain> main = AncientBooksMain::Instance()) main->playerHasBook = true;
}

void AncientBookEditActivator::OnTriggerEnter(Collider& body) {
    // Other bodies that enter are ignored; whether the player may start is decided by
    // StartEditingBook.
    if (!body.Self().Find<Player>()) return;
    if (const Ref<AncientBooksMain> main = AncientBooksMain::Instance()) main->StartEditingBook();
}

} // namespace Quillmont
