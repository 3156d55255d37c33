#include "play/bot/Bot.h"

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/bookstore/Thief.h"
#include "game/kernel/Office2Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/Revenue.h"
#include "game/map/MapController.h"
#include "game/minigame/BarMinigame.h"
#include "game/minigame/FindItems.h"
#include "game/minigame/MinigameBar.h"
#include "game/missions/MissionCreator.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovementController.h"
#include "game/restoration/AncientBooks.h"
#include "game/storage/StorageManager.h"
#include "game/travel/Elevator.h"
#include "game/zones/Props.h"
#include "packages/windows/WindowController.h"

namespace Quillmont {
namespace {

constexpr double kReadingSeconds = 0.8;
constexpr double kLongestStandSeconds = 4;
constexpr double kTemptedSeconds = 90;   ///< Later in a mission it saves up, and buys no extras.
constexpr float kTowerMiddle = 8;        ///< Above a map building's foot.
constexpr float kTowerStep = 1;          ///< Down the tower, for a spot that no panel covers.
constexpr float kSteadyAim = 0.12f;      ///< How near the aim must pass a glass's middle to fire.
constexpr double kSpottingSeconds = 1.6; ///< To find the next item on the search game's board.
constexpr double kSoldOutSeconds = 10;
constexpr double kTraceSeconds = 5;

bool HasReached(MissionID goal) {
    const Ref<MissionCreator> missions = MissionCreator::Instance();
    if (!missions) return false;
    if (!missions->HasMission(goal)) Raise("this office has no mission {}", NameOf(goal));
    const auto current = missions->GetCurrentMission();
    const auto& list = missions->missionModel;
    return current && std::ranges::find(list, current) >= std::ranges::find(list, missions->GetMissionModel(goal));
}

/// Whether a tap at the pixel reaches the target, and not something drawn over it: on a canvas, the control there is
/// the target or within it; in the world, with no target, nothing on a canvas takes the tap.
bool Reaches(Vec2 pixel, const Object* target = nullptr) {
    if (!target) return !UiSystem::Blocks(pixel);
    const Ref<Control> top = UiSystem::ControlAt(pixel);
    for (Ref<Object> at = top ? Ref<Object>(top->Self()) : nullptr; at; at = at->Parent()) {
        if (&*at == target) return true;
    }
    return false;
}

/// At the middle of the object, on its canvas.
bool Reaches(const Object& target) {
    const std::optional<Area> place = UiSystem::ScreenRectOf(target);
    return place && Reaches(place->Center(), &target);
}

} // namespace

Bot::Bot(Driver& driver) : _driver(driver), _legs(driver), _chores(_legs), _thumb(driver), _start(Time::WallClock()) {}

bool Bot::PlayUntil(MissionID goal, double limitSeconds) {
    const DateTime deadline = Time::WallClock() + limitSeconds;
    for (NoteProgress(); !HasReached(goal); NoteProgress()) {
        if (Time::WallClock() > deadline) return false;
        Step(deadline);
    }
    return true;
}

bool Bot::PlayUntilIn(std::string_view scene, double limitSeconds) {
    const DateTime deadline = Time::WallClock() + limitSeconds;
    _destination = scene;
    const auto arrived = [this] {
        _destination.clear();
        _byMap = false;
        return true;
    };
    for (NoteProgress(); Scenes::CurrentName() != scene; NoteProgress()) {
        if (Time::WallClock() > deadline) return !arrived();
        Step(deadline);
    }
    return arrived();
}

bool Bot::PlayUntilDone(MileStoneName milestone, double limitSeconds) {
    const DateTime deadline = Time::WallClock() + limitSeconds;
    const MilestonePoint point{.mileStoneName = milestone};
    for (NoteProgress(); !OfficeMapData::MileStoneIsDone(point); NoteProgress()) {
        if (Time::WallClock() > deadline) return false;
        Step(deadline);
    }
    return true;
}

bool Bot::PlayUntilBuilt(double limitSeconds) {
    const DateTime deadline = Time::WallClock() + limitSeconds;
    // Zones come in one after another, so the office is built only once nothing has been for sale for a while.
    DateTime soldOutSince = Time::WallClock();
    for (NoteProgress();
         !HasReached(MissionID::End) || Wishes::Cheapest() || Time::WallClock() - soldOutSince < kSoldOutSeconds;
         NoteProgress()) {
        if (Time::WallClock() > deadline) return false;
        if (!HasReached(MissionID::End) || Wishes::Cheapest()) soldOutSince = Time::WallClock();
        Step(deadline);
    }
    return true;
}

void Bot::NoteProgress() {
    const Ref<MissionCreator> missions = MissionCreator::Instance();
    if (missions && missions->IsDone(_pursued)) {
        _timeline.push_back({_pursued, Seconds(), Revenue::GetTotalRevenue()});
        _pursued = MissionID::None;
    }
    if (missions && (_arrivals.empty() || _arrivals.back().scene != Scenes::CurrentName())) {
        _arrivals.push_back({std::string(Scenes::CurrentName()), Seconds()});
    }
    if (_trace.empty() || Seconds() - _trace.back().at >= kTraceSeconds) {
        _trace.push_back({Seconds(), _driver.Cash(), Revenue::GetTotalRevenue(), int(_timeline.size())});
    }
    if (Survey::Mission() == MissionID::None || Survey::Mission() == _pursued) return;
    _pursued = Survey::Mission();
    _pursuedSince = Time::WallClock();
}

void Bot::Step(DateTime deadline) {
    _driver.Frames();
    if (MapController::Instance()) return LeaveMap();
    if (!MissionCreator::Instance() || PlayBarGame() || PlaySearchGame() || PlayRestoration()) return;
    if (Legs::IsCovered()) {
        _driver.Wait(std::min(kReadingSeconds, deadline - Time::WallClock()));
        if (Legs::IsCovered()) _thumb.Answer();
        return;
    }
    const MissionID mission = Survey::Mission();
    _legs.SetOut(deadline);
    if (!CurrentOffice().player->canControllByUser || ChaseThief()) return;
    if (mission == Survey::Mission()) Pursue(mission);
}

/// Looks at the city for a moment, puts away what another left open, and goes back: by the back button, or, on the
/// first visit, which has none, by the trip in the window of the building that it came from.
void Bot::LeaveMap() {
    _driver.Wait(kReadingSeconds);
    if (!MapController::Instance() || WindowController::IsDialogShowing(WindowType::LoadingMap)) return;
    if (WindowController::IsDialogShowing(WindowType::OfficePropertiesPopUp) &&
        _driver.Find("OfficePropertiesPopUp/panel/body/travel").IsActiveInHierarchy()) {
        return _driver.Tap("OfficePropertiesPopUp/panel/body/travel");
    }
    if (WindowController::IsDialogShowing()) return _driver.Back();
    std::string heading = _byMap ? OpenDestination() : "";
    if (heading.empty()) {
        if (_driver.Find("hud/back").IsActiveInHierarchy()) return _driver.Tap("hud/back");
        const Ref<OfficeBuildingProperties> home = MapController::Instance()->GetCurrentBuilding();
        heading = home ? home->officeName : "newyork";
    }
    // A panel over the city may lie across the tower's middle: the finger goes lower down the tower, where it is clear.
    const Ref<Object> building = Scenes::Root().FindChild("offices/" + heading);
    Vec2 spot{};
    for (float height = kTowerMiddle; height >= 0; height -= kTowerStep) {
        spot = Vec2(Camera::Main()->WorldToScreen(building->Position() + Vec3(0, height, 0)));
        if (!UiSystem::Blocks(spot)) break;
    }
    _driver.Tap(spot);
}

std::string Bot::OpenDestination() const {
    const OfficeMapData& map = OfficeMapData::Load();
    for (const Ref<OfficeBuildingProperties>& building : map.offices) {
        if (building->officeScene == _destination && map.IsUnlockNextOffice(building->officeName))
            return building->officeName;
    }
    return {};
}

bool Bot::ChaseThief() {
    const Ref<ThiefBrain> thief = Scenes::Find<ThiefBrain>();
    const auto away = [thief] {
        return !thief ||
               (thief->currentStateName != ThiefAiState::Steal && thief->currentStateName != ThiefAiState::Run);
    };
    // With a guard at his post the thief is the guard's.
    if (away() || Simulation::GetModel<Office2Model>().sumo) return false;
    // He always runs out past the guard's post first: he is met there.
    if (_legs.WalkTo(thief->sumoPoint->Position())) _legs.Stand(kLongestStandSeconds, away);
    return true;
}

void Bot::Pursue(MissionID mission) {
    using enum MissionID;
    // Tired staff earn nothing: they are whistled to the joy room first.
    if (const Ref<Object> call = Survey::JoyRoomCall()) {
        if (_legs.Enter(*call)) _legs.Stand(kLongestStandSeconds, [] { return !Survey::JoyRoomCall(); });
        return;
    }
    switch (mission) {
        case None: return;
        case CollectMoney: return _chores.Earn(1);
        case DeliverPapers2Times:
        case DeliverPapers1:
        case DeliverPapers2: return _chores.CarryPaperTo(Survey::Desks());
        case DeliverPaperToCustomerDesk1:
        case DeliverPaperToCustomerDesk2: return _chores.CarryPaperTo(Survey::CustomerDesks());
        case DropPaperToBindingMachine: return _chores.CarryPaperTo(Survey::BinderInputs());
        case CollectRawBook:
        case DropRawBook:
        case CollectBook:
        case DropBook: return _chores.MakeBooks(1);
        case DeliverBooksToStorage: return _chores.MakeBooks(Survey::LeftToCount());
        case OnBoardFillTruck: return FillTrucks(1);
        case Fill4Truck: return FillTrucks(Survey::LeftToCount());
        case DeliverBookToScienceShelfOff2: return _chores.StockShelves();
        case DeliverBookToPigOff3: return RestoreABook();
        case End: return TakeTheElevator();
        default: break;
    }
    if (MissionCreator::Instance()->GetCurrentMission()->missionSo->isSubTask) return Earn(Survey::LeftToCount());
    FollowPointer();
}

void Bot::FollowPointer() {
    const std::optional<Vec3> pointer = Survey::Goal();
    if (!pointer) return;
    const std::optional<Wish> wish = Wishes::At(*pointer);
    if (!wish) {
        if (_legs.WalkTo(*pointer)) _legs.Stand(kLongestStandSeconds);
    } else if (wish->price <= _driver.Cash()) {
        Buy(*wish);
    } else {
        Earn(wish->price - _driver.Cash());
    }
}

void Bot::Buy(const Wish& wish) {
    if (!_legs.Enter(*wish.zone)) return;
    _legs.Stand(kLongestStandSeconds, [&wish] { return !wish.zone->IsActiveInHierarchy(); });
}

void Bot::Earn(int lacking) {
    const std::optional<Wish> extra =
        Time::WallClock() - _pursuedSince < kTemptedSeconds ? Wishes::Extra() : std::nullopt;
    if (!extra) return _chores.Earn(lacking);
    if (extra->price <= _driver.Cash()) return Buy(*extra);
    _chores.Earn(std::min(lacking, extra->price - _driver.Cash()));
}

bool Bot::PlaySearchGame() {
    const Ref<Office2Minigame::MiniGameManager> game = Scenes::Find<Office2Minigame::MiniGameManager>();
    // A window over the game, such as an advert's offer, is answered first as any other.
    if (!game || !WindowController::IsDialogShowing(WindowType::Office2MinigamePopup)) return false;
    _driver.Wait(kSpottingSeconds);
    if (!game) return true;
    // What covers the board without being a window, such as the rest at the day's end, is answered as any other.
    if (game->gameEnd) {
        if (!game->rewardPopup->IsActiveInHierarchy() || !game->claimBtn->interactable) return true;
        if (!Reaches(game->claimBtn->Self())) return false;
        _driver.Tap(game->claimBtn->Self().Path());
        return true;
    }
    const auto found = std::ranges::find_if(game->inGameItems, [](const auto& item) { return bool(item); });
    if (found == game->inGameItems.end()) return true;
    if (!Reaches((*found)->Self())) return false;
    _driver.Tap((*found)->Self().Path());
    return true;
}

bool Bot::PlayBarGame() {
    const Ref<BarMinigameManager> game = Scenes::Find<BarMinigameManager>();
    if (!game || !game->Playing()) return false;
    // A window that another opened over the game takes the taps that the aim is meant to have.
    if (WindowController::IsDialogShowing()) {
        _driver.Back();
        return true;
    }
    const Ref<Button> claim = game->minigameBar->claimBtn;
    if (game->minigameBar->RewardShown()) {
        if (claim->interactable) _driver.Tap(claim->Self().Path());
        return true;
    }
    if (!game->canTap) return true;
    const float aim = game->aim->Position().x;
    for (const Object* glass : game->bottleParent->Children()) {
        if (glass->IsActive() && std::abs(glass->Position().x - aim) < kSteadyAim) {
            _driver.Tap(game->aim->Path());
            break;
        }
    }
    return true;
}

bool Bot::PlayRestoration() {
    const Ref<AncientBooksMain> main = AncientBooksMain::Instance();
    if (!main || !main->activeEditing || !main->lastTool || !main->workTableBook ||
        !main->workTableBook->IsActiveInHierarchy())
        return false;
    const Ref<Camera> camera = Camera::Main();
    const auto screen = [&camera](const Vec3& point) { return Vec2(camera->WorldToScreen(point)); };
    // A window over the work, such as the day's reward, or the rest at the day's end, is answered as any other.
    if (WindowController::IsDialogShowing() || !Reaches(screen(main->dustGlassPoint->Position()))) return false;
    if (camera->IsBlending()) {
        _driver.Frames();
        return true;
    }
    if (dynamic_cast<const AncientBookToolScissor*>(main->lastTool.Get())) {
        // Each frayed edge in turn: down on it, a short snip across it, and up.
        for (const auto& edge : main->scissorEdgesPoint->FindAllInChildren<AncientBookToolScissorEdge>()) {
            if (edge->isCut) continue;
            const Vec2 at = screen(edge->Self().Position());
            _driver.Press(at + Vec2(-12, 0));
            _driver.Move(at);
            _driver.Move(at + Vec2(12, 0));
            _driver.Release();
            return true;
        }
        _driver.Frames();
        return true;
    }
    // Brush and spray: strokes to and fro over the cover, row by row, as far as the layer reaches.
    const Object& layer = *main->dustGlassPoint;
    constexpr int kRows = 10, kSteps = 8;
    constexpr Vec2 kHalfCover{0.95f, 1.25f};
    const auto over = [&](float across, float along) {
        return screen(layer.ToWorld(
            {glm::mix(-kHalfCover.x, kHalfCover.x, across), 0, glm::mix(-kHalfCover.y, kHalfCover.y, along)}));
    };
    _driver.Press(over(0, 0));
    for (int row = 0; row < kRows; ++row) {
        const float along = float(row) / (kRows - 1);
        for (int step = 0; step <= kSteps; ++step) {
            const float share = float(step) / kSteps;
            _driver.Move(over(row % 2 ? 1 - share : share, along));
        }
    }
    _driver.Release();
    return true;
}

void Bot::RestoreABook() {
    const Ref<AncientBooksMain> main = AncientBooksMain::Instance();
    if (!main) return;
    const Ref<Object> room = main->Self();
    const auto zone = [&room](std::string_view name) { return room->FindChild(name); };
    if (main->lastAncientBook && main->lastAncientBook->isEdited) {
        if (const Ref<Object> display = zone("displayZone"); display && _legs.Enter(*display))
            _legs.Stand(kLongestStandSeconds, [&main] { return !main->lastAncientBook; });
        return;
    }
    // Read books that it was carrying back go onto their shelves first, so that the ancient book is alone in hand.
    if (!main->playerHasBook && !Survey::Manager()._bookHolder->IsEmpty()) return _chores.StockShelves();
    if (main->playerHasBook) {
        if (const Ref<Object> spot = zone("editSpot"); spot && _legs.Enter(*spot))
            _legs.Stand(2, [&main] { return main->activeEditing; });
        return;
    }
    if (const Ref<Object> pile = zone("pileZone"); pile && main->lastAncientBook && _legs.Enter(*pile))
        _legs.Stand(kLongestStandSeconds, [&main] { return main->playerHasBook; });
}

void Bot::FillTrucks(int count) {
    const int load = Scenes::Find<StorageManager>(Hidden::Include)->TruckCapacity();
    const int wanted = count * load - Survey::Storage().amount;
    if (wanted > 0) _chores.MakeBooks(wanted);
}

void Bot::TakeTheElevator() {
    const Ref<Elevator> elevator = Scenes::Find<Elevator>(Hidden::Include);
    // From an office with no elevator the map leads on, once the building sought is open; until then the office is
    // built out, and then played on for its own sake.
    if (!elevator) {
        _byMap = !OpenDestination().empty() && _driver.Find("buttons/map").IsActiveInHierarchy();
        if (_byMap) return _driver.Tap("buttons/map");
        return BuildOut();
    }
    if (elevator->canUseElavator) {
        if (_legs.Enter(elevator->Self())) {
            _legs.Stand(elevator->timeToActive + 1, [] { return Legs::IsCovered(); });
        }
        return;
    }
    // The way is offered once the company's revenue has opened the next office: until then it earns.
    const Ref<Object> way = elevator->_nextOfficeUnlockZone->unlockZone;
    const std::optional<Wish> wish = way->IsActiveInHierarchy() ? Wishes::At(way->Position()) : std::nullopt;
    if (!wish) return _chores.Earn(1);
    if (wish->price <= _driver.Cash()) return Buy(*wish);
    Earn(wish->price - _driver.Cash());
}

void Bot::BuildOut() {
    const std::optional<Wish> wish = Wishes::Cheapest();
    if (!wish) return _chores.Earn(1);
    if (wish->price <= _driver.Cash()) return Buy(*wish);
    _chores.Earn(wish->price - _driver.Cash());
}

} // namespace Quillmont
