/*
 * Keeps a queue of vehicles moving along the street, from a hidden stock to the packing table and
 * back. The pool makes the vehicles once and fills the places from the highest index down; a
 * vehicle draws its order as it sets off and reports to OutdoorPackingSystem on reaching an order
 * point. Leave frees the place, has the pool move the others up and send a new one to place 0,
 * then closes the order. Past the exit the vehicle drops its boxes and rejoins the idle ones at
 * the back. A place's occupiedBy and the vehicle's assignedPoint must change together.
 */
#include "game/bookstore/OutdoorVehicles.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bookstore/OutdoorPackingSystem.h"
#include "game/kernel/Office2Model.h"
#include "game/storage/StorageManagerOffice2.h"

namespace Quillmont {
namespace {

constexpr float kArrived = 0.15f; ///< Closer than this, a vehicle is at its place.
constexpr float kBrakeRange = 3;  ///< It starts braking once this close.
constexpr float kNoOrder = 0.78f; ///< A draw above this orders none of an owned genre.
constexpr int kFewestBooks = 3;   ///< Of a genre ordered.
constexpr int kMostBooks = 9;
constexpr float kBetweenArrivals = 1; ///< Seconds, while the queue first fills.

} // namespace

int OrderGenreIndex(BookTypeOffice1 genre) {
    const auto found = std::ranges::find(kOrderGenres, genre);
    return found == kOrderGenres.end() ? -1 : int(found - kOrderGenres.begin());
}

// Organizer

void OutdoorVehicleOrganizer::OnCreated() {
    const Vec3 start = startPoint ? startPoint->LocalPosition() : kZero;
    relativePoints.clear();
    // Fills a row along z first, then the next row along x, then the next layer. With the default
    // sizes that is 36 slots: slot 1 lies 0.5 further along z, slot 3 0.5 along x, slot 9 0.4
    // higher.
    for (int c = 0; c < y; ++c)
        for (int e = 0; e < z; ++e)
            for (int g = 0; g < x; ++g)
                relativePoints.emplace_back(start.x + float(e) * spacing, start.y + float(c) * height,
                                            start.z + float(g) * spacing);
}

Vec3 OutdoorVehicleOrganizer::GetFreeSpace() {
    // Without slots the clamp below would leave the index at -1, and at() would throw.
    if (relativePoints.empty()) return Self().Position();
    lastIndex = std::min(lastIndex + 1, SlotCount() - 1);
    return Self().ToWorld(relativePoints.at(size_t(lastIndex)));
}

// Panel

void OutdoorVehicleOrderCanvas::SetSize(int index) {
    if (bgRect) bgRect->SetSize(ordersBgSize.at(size_t(index)));
}

void OutdoorVehicleOrderCanvas::SetOrderCounts(int science, int magic, int music, int comic) {
    const std::array counts{science, magic, music, comic};
    for (size_t genre = 0; genre < counts.size(); ++genre) {
        // A genre with a count of 0 loses its whole row, so its text can stay as it was.
        if (orderMainObjects[genre]) orderMainObjects[genre]->SetActive(counts[genre] != 0);
        if (counts[genre] != 0 && orderCount[genre])
            orderCount[genre]->SetText(fmt::format("{}{}", OutdoorPackingSystem::Prefix, counts[genre]));
    }
}

void OutdoorVehicleOrderCanvas::UpdateCount(int genre, int loaded, int requested) {
    if (const Ref<Text>& count = orderCount.at(size_t(genre)))
        count->SetText(fmt::format("{}{}{}", loaded, OutdoorPackingSystem::Seperator, requested));
}

// Order

void OutdoorVehicleOrder::OnCreated() {
    if (!orderCanvas) orderCanvas = Self().FindInChildren<OutdoorVehicleOrderCanvas>();
}

// Overwrites all four genres and sets the loaded counts back to 0, so nothing of the vehicle's
// previous round carries over. ShowOrder reads these fields and has to come after it.
void OutdoorVehicleOrder::GiveOrder(int science, int magic, int music, int comic) {
    if (orderBox) orderBox->Show();
    hasOrder = true;
    const std::array counts{science, magic, music, comic};
    for (size_t genre = 0; genre < counts.size(); ++genre) {
        this->*kRequested[genre] = counts[genre];
        this->*kLoaded[genre] = 0;
    }
}

void OutdoorVehicleOrder::ShowOrder() {
    if (!orderCanvas) return;
    int ordered = 0;
    // Counts genres, not books: 5 science and 7 music books make 2, the panel size for two rows.
    for (int genre = 0; genre < 4; ++genre) ordered += Requested(genre) > 0 ? 1 : 0;
    switch (ordered) {
        case 1: orderCanvas->SetToOneOrderSize(); break;
        case 2: orderCanvas->SetToTwoOrderSize(); break;
        case 3: orderCanvas->SetToThreeOrderSize(); break;
        default: orderCanvas->SetToFourOrderSize(); break;
    }
    orderCanvas->SetOrderCounts(requestedScienceBook, requestedMagicBook, requestedMusicBook, requestedComicBook);
}

// The pay follows the books requested, not those loaded. The counts stay until the next GiveOrder;
// clearing hasOrder is what lets Order draw again.
void OutdoorVehicleOrder::EndOrder() {
    if (orderBox) orderBox->Hide();
    hasOrder = false;
    if (const Ref<OutdoorPackingSystem>& table = OutdoorPackingSystem::Instance())
        table->EndOrder(RequestedBooks() * OutdoorPackingSystem::kTokensPerBook);
}

bool OutdoorVehicleOrder::HasCompletedOrder() const {
    // Loaded must match requested exactly. Genres not ordered are passed over, so an order of
    // nothing counts as complete.
    for (int genre = 0; genre < 4; ++genre)
        if (Requested(genre) != 0 && Requested(genre) != Loaded(genre)) return false;
    return true;
}

int OutdoorVehicleOrder::RequestedBooks() const {
    return requestedScienceBook + requestedMagicBook + requestedMusicBook + requestedComicBook;
}

// Takes the new total, not an increase.
void OutdoorVehicleOrder::SetLoaded(int genre, int count) {
    if (orderCanvas) orderCanvas->UpdateCount(genre, count, Requested(genre));
    this->*kLoaded.at(size_t(genre)) = count;
}

// Vehicle

void OutdoorVehicle::OnCreated() {
    if (!vehicleBookOrder) vehicleBookOrder = Self().Find<OutdoorVehicleOrder>();
    if (!organizer) organizer = Self().Find<OutdoorVehicleOrganizer>();
}

void OutdoorVehicle::ActivateAndMoveToPoint(int point, OutdoorVehiclePool& owner) {
    // Placed at the start while still hidden, as a reused vehicle otherwise appears at the exit
    // where its last round ended.
    Self().SetPosition(owner.spawnPoint->Position());
    owner.Point(point).occupiedBy = this;
    assignedPoint = point;
    // Has to be set before the drive, which looks up its place and speeds through the pool.
    pool = owner;
    Self().Show();
    Order();
    Drive(MoveToPoint(point));
}

void OutdoorVehicle::MoveToNextPoint(int point) {
    // Must run before assignedPoint is overwritten, or the old place would stay marked as taken.
    ReleasePoint();
    pool->Point(point).occupiedBy = this;
    assignedPoint = point;
    Drive(MoveToPoint(point));
}

void OutdoorVehicle::ReleasePoint() {
    if (!pool || assignedPoint < 0) return;
    Ref<OutdoorVehicle>& holder = pool->Point(assignedPoint).occupiedBy;
    // Clears the place only if this vehicle still holds it; another may have been written there
    // since.
    if (holder.Get() == this) holder = nullptr;
}

void OutdoorVehicle::Drive(Routine routine) {
    // A new drive replaces one that has not arrived yet, so that two never pull the vehicle at once.
    _drive.Stop();
    _driving = true;
    _drive = StartRoutine(std::move(routine));
}

void OutdoorVehicle::Order() {
    if (vehicleBookOrder->HasOrder()) return;
    const auto& store = Simulation::GetModel<Office2Model>();
    std::array counts{GetOrderCount(store.scienceInventory), GetOrderCount(store.magicInventory),
                      GetOrderCount(store.musicInventory), GetOrderCount(store.comicInventory)};
    // A vehicle never comes with an empty order: if all four draws give 0, it asks for 3 science
    // books, whether or not that genre is owned.
    if (std::ranges::all_of(counts, [](int count) { return count == 0; })) counts[0] = kFewestBooks;
    vehicleBookOrder->GiveOrder(counts[0], counts[1], counts[2], counts[3]);
    vehicleBookOrder->ShowOrder();
}

int OutdoorVehicle::GetOrderCount(const Ref<PlayerInventoryItem>& item) {
    if (!item || !StorageManager_Office2::CanShowStorage(*item)) return 0;
    if (Random::Value() > kNoOrder) return 0;
    return Random::Range(kFewestBooks, kMostBooks + 1);
}

Routine OutdoorVehicle::MoveToPoint(int point) {
    pool->Point(point).occupiedBy = this;
    assignedPoint = point;
    speed = pool->maxVehiclesSpeed;
    bool braked = false;
    // The place was claimed before arrival, so a vehicle still on the road already blocks it for
    // others.
    const Ref<Object> place = pool->Point(point).transform;
    while (Distance(Self().Position(), place->Position()) >= kArrived) {
        const Vec3 at = MoveTowards(Self().Position(), place->Position(), speed * Time::Delta());
        Self().SetPosition(at);
        // The flag starts the braking once per drive; without it each frame inside the range would
        // restart it from t = 0.
        if (!braked && Distance(at, place->Position()) < kBrakeRange) {
            braked = true;
            ControlSpeedRoutine();
        }
        co_await NextFrame();
    }
    Self().SetPosition(place->Position());
    // Lowered before the table is told, so that the table meets a vehicle that already counts as
    // standing.
    _driving = false;
    if (pool->Point(point).orderPoint) {
        if (const Ref<OutdoorPackingSystem>& table = OutdoorPackingSystem::Instance())
            table->OnVehicleEnteredOrderPoint(*this);
    }
}

void OutdoorVehicle::ControlSpeedRoutine() {
    speedRoutine.Stop();
    speedRoutine = StartRoutine(SlowDown());
}

// Runs beside MoveToPoint, which reads the shared speed field each frame.
Routine OutdoorVehicle::SlowDown() {
    const Vec3 euler = Self().LocalEuler();
    for (float t = 0; t <= 1;) {
        t += Time::Delta();
        Self().SetLocalEuler({euler.x, euler.y, pool->accelerationRotationCurve.Evaluate(t)});
        // Closes a growing share of the gap to the lowest speed: at t = 0.5, a speed of 9 with a
        // minimum of 1.5 becomes 5.25. The last pass has t above 1, hence the clamp.
        speed += (pool->minVehiclesSpeed - speed) * Clamp01(t);
        co_await NextFrame();
    }
    speed = pool->minVehiclesSpeed;
}

void OutdoorVehicle::Leave() {
    // Freed before the pool moves the queue up; a vehicle still listed at a place short of the
    // last would be ordered on to the next one instead of leaving.
    ReleasePoint();
    assignedPoint = -1;
    Drive(MoveToExit());
    const Ref<OutdoorVehiclePool> owner = pool;
    owner->OnVehicleLeft(*this);
    vehicleBookOrder->EndOrder();
}

Routine OutdoorVehicle::MoveToExit() {
    // A braking still under way would pull the full speed set here down again.
    speedRoutine.Stop();
    speed = pool->maxVehiclesSpeed;
    const Vec3 exit = pool->leavePoint->Position();
    while (Distance(Self().Position(), exit) >= kArrived) {
        Self().SetPosition(MoveTowards(Self().Position(), exit, speed * Time::Delta()));
        co_await NextFrame();
    }
    GoIdle();
}

void OutdoorVehicle::Load(Object& box) {
    // Keeps the box where it was put in the world; from then on it rides along as a child.
    box.SetParent(Self(), Keep::WorldPose);
    _boxes.emplace_back(box);
}

void OutdoorVehicle::GoIdle() {
    _driving = false;
    for (const Ref<Object>& box : _boxes) Destroy(box);
    _boxes.clear();
    const Vec3 euler = Self().LocalEuler();
    // Braking leaves its last tilt about z in place, and a later round must start level.
    Self().SetLocalEuler({euler.x, euler.y, 0});
    Self().Hide();
    pool->ReturnToPool(*this);
}

// Pool

void OutdoorVehiclePool::OnCreated() {
    if (devObject) devObject->Hide();
}

Routine OutdoorVehiclePool::Start() {
    co_await Seconds(kStartSeconds);
    ActivateVehicles();
}

void OutdoorVehiclePool::ActivateVehicles() {
    _outdoorVehicles.clear();
    for (int made = 0; made < kVehicles; ++made) {
        // An even draw between the two kinds, made anew for each vehicle.
        const Template& kind = Random::Value() > 0.5f ? car : motorcycle;
        Object& vehicle = Instantiate(kind, Self());
        vehicle.SetPosition(spawnPoint->Position());
        vehicle.Hide();
        _outdoorVehicles.emplace_back(vehicle.Find<OutdoorVehicle>());
    }
    StartRoutine(SpawnFirstVehicles());
}

Routine OutdoorVehiclePool::SpawnFirstVehicles() {
    // With four places the order is 3, 2, 1, 0, so the earlier vehicles never have to pass a later
    // one.
    for (int place = int(vehiclePoints.size()) - 1; place >= 0; --place) {
        // A vehicle may leave during the pauses, and SpawnOneVehicle then fills places on its own.
        if (Point(place).occupiedBy) continue;
        const Ref<OutdoorVehicle> next = TakeIdle();
        if (!next) co_return;
        next->ActivateAndMoveToPoint(place, *this);
        co_await Seconds(kBetweenArrivals);
    }
}

void OutdoorVehiclePool::SpawnOneVehicle() {
    // Goes from the front of the queue to its back, so each vehicle moves into a place just given
    // up: with four places 2 goes to 3, 1 to 2, 0 to 1. The cast to int matters for an empty list,
    // where the start is -2 and the loop is skipped; unsigned it would wrap around.
    for (int place = int(vehiclePoints.size()) - 2; place >= 0; --place) {
        if (const Ref<OutdoorVehicle> standing = Point(place).occupiedBy) standing->MoveToNextPoint(place + 1);
    }
    if (vehiclePoints.empty() || Point(0).occupiedBy) return;
    if (const Ref<OutdoorVehicle> next = TakeIdle()) next->ActivateAndMoveToPoint(0, *this);
}

Ref<OutdoorVehicle> OutdoorVehiclePool::TakeIdle() {
    // Empty references are dropped for good on the way to the first usable vehicle.
    while (!_outdoorVehicles.empty()) {
        const Ref<OutdoorVehicle> next = _outdoorVehicles.front();
        _outdoorVehicles.pop_front();
        if (next) return next;
    }
    return nullptr;
}

void OutdoorVehiclePool::ReturnToPool(OutdoorVehicle& vehicle) {
    _outdoorVehicles.emplace_back(vehicle);
}

} // namespace Quillmont
