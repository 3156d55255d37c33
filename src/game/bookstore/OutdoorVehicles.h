// The cars and motorcycles that queue on the street in front of the book store, each with an order of books.
#pragma once

#include <array>
#include <deque>
#include <vector>

#include "engine/motion/Curve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/Quillmont.h"
#include "game/kernel/Kinds.h"
#include "packages/economy/EconomyItems.h"

namespace Engine {
class RectTransform;
class Text;
} // namespace Engine

namespace Quillmont {

class OutdoorVehicle;
class OutdoorVehiclePool;

/// The genres of a street order, in the order in which they are listed.
inline constexpr std::array kOrderGenres{BookTypeOffice1::ScienceBook, BookTypeOffice1::MagicBook,
                                         BookTypeOffice1::MusicBook, BookTypeOffice1::ComicBook};
/// Where a genre stands in `kOrderGenres`; -1 for a book of no order genre.
int OrderGenreIndex(BookTypeOffice1 genre);

/// One place of the queue.
struct OutdoorVehiclePoint {
    bool orderPoint = false; ///< Where orders are packed.
    Ref<Object> transform;
    Ref<OutdoorVehicle> occupiedBy; ///< Holds the place or drives to it.
};

/// The load slots on a vehicle, in layers; handed out in order, one for each packed book.
class OutdoorVehicleOrganizer final : public Component {
public:
    /// The next free slot, in the world. Past the last slot it gives the last again.
    Vec3 GetFreeSpace();
    int SlotCount() const { return int(relativePoints.size()); }

    float radius = 0.2f; ///< The size of a slot's marker.
    float spacing = 0.5f;
    float height = 0.4f;
    int x = 3; ///< Slots along the vehicle's own z.
    int z = 3; ///< Slots along its own x.
    int y = 4; ///< Layers.
    Ref<Object> startPoint;
    std::vector<Vec3> relativePoints; ///< In the vehicle's own space.
    int lastIndex = -1;

private:
    void OnCreated() override;
    void OnEnabled() override { lastIndex = -1; }
};

/// The panel above a vehicle: one row for each genre ordered, with its count.
class OutdoorVehicleOrderCanvas final : public Component {
public:
    void SetToOneOrderSize() { SetSize(0); }
    void SetToTwoOrderSize() { SetSize(1); }
    void SetToThreeOrderSize() { SetSize(2); }
    void SetToFourOrderSize() { SetSize(3); }
    /// Shows the rows of the genres ordered, each at none loaded yet.
    void SetOrderCounts(int science, int magic, int music, int comic);
    void UpdateScienceCount(int loaded, int requested) { UpdateCount(0, loaded, requested); }
    void UpdateMagicCount(int loaded, int requested) { UpdateCount(1, loaded, requested); }
    void UpdateMusicCount(int loaded, int requested) { UpdateCount(2, loaded, requested); }
    void UpdateComicCount(int loaded, int requested) { UpdateCount(3, loaded, requested); }
    void UpdateCount(int genre, int loaded, int requested);

    std::array<Vec2, 4> ordersBgSize{};          ///< For one to four genres ordered.
    std::array<Ref<Object>, 4> orderMainObjects; ///< Science, magic, music, comic.
    std::array<Ref<Text>, 4> orderCount;         ///< The same order.
    Ref<RectTransform> bgRect;

private:
    void SetSize(int index);
};

/// What a vehicle has ordered and what has been loaded onto it.
class OutdoorVehicleOrder final : public Component {
public:
    void GiveOrder(int science, int magic, int music, int comic);
    void ShowOrder();
    /// Closes the order and has the packing table pay for it.
    void EndOrder();
    bool HasOrder() const { return hasOrder; }
    /// Every genre ordered is loaded in full.
    bool HasCompletedOrder() const;

    int Requested(int genre) const { return this->*kRequested.at(size_t(genre)); }
    int Loaded(int genre) const { return this->*kLoaded.at(size_t(genre)); }
    int RequestedBooks() const;
    /// Writes a genre's loaded count, and shows it on the panel first.
    void SetLoaded(int genre, int count);
    int UpdatedScienceBookCount() const { return scienceBookCount; }
    int UpdatedMagicBookCount() const { return magicBookCount; }
    int UpdatedMusicBookCount() const { return musicBookCount; }
    int UpdatedComicBookCount() const { return comicBookCount; }
    void UpdatedScienceBookCount(int count) { SetLoaded(0, count); }
    void UpdatedMagicBookCount(int count) { SetLoaded(1, count); }
    void UpdatedMusicBookCount(int count) { SetLoaded(2, count); }
    void UpdatedComicBookCount(int count) { SetLoaded(3, count); }

    Ref<Object> orderBox; ///< The panel, shown while the order is open.
    bool hasOrder = false;
    int requestedScienceBook = 0; ///< Books ordered.
    int requestedMagicBook = 0;
    int requestedMusicBook = 0;
    int requestedComicBook = 0;
    Ref<OutdoorVehicleOrderCanvas> orderCanvas;
    int scienceBookCount = 0; ///< Books loaded.
    int magicBookCount = 0;
    int musicBookCount = 0;
    int comicBookCount = 0;

private:
    using Count = int OutdoorVehicleOrder::*;
    static constexpr std::array<Count, 4> kRequested{
        &OutdoorVehicleOrder::requestedScienceBook, &OutdoorVehicleOrder::requestedMagicBook,
        &OutdoorVehicleOrder::requestedMusicBook, &OutdoorVehicleOrder::requestedComicBook};
    static constexpr std::array<Count, 4> kLoaded{
        &OutdoorVehicleOrder::scienceBookCount, &OutdoorVehicleOrder::magicBookCount,
        &OutdoorVehicleOrder::musicBookCount, &OutdoorVehicleOrder::comicBookCount};

    void OnCreated() override;
};

/// A car or a motorcycle of the street queue. It drives along the road to its place, brakes with a nod and waits;
/// at the order point it is loaded, then drives away with its boxes.
class OutdoorVehicle : public Component {
public:
    void ActivateAndMoveToPoint(int point, OutdoorVehiclePool& owner);
    void MoveToNextPoint(int point);
    /// Draws an order for the genres owned, unless one is open.
    void Order();
    /// Books of that genre to order: none for a genre not owned.
    static int GetOrderCount(const Ref<PlayerInventoryItem>& item);
    /// Drives away, moves the queue up and has the order paid.
    void Leave();
    OutdoorVehicleOrder& GetOrder() const { return *vehicleBookOrder; }
    Vec3 GetEmptySpace() { return organizer->GetFreeSpace(); }
    bool HasCompletedOrder() const { return vehicleBookOrder->HasCompletedOrder(); }
    /// Takes a packed box along.
    void Load(Object& box);
    bool Driving() const { return _driving; }

    Ref<OutdoorVehicleOrder> vehicleBookOrder;
    int assignedPoint = -1; ///< In the pool's places.
    Ref<OutdoorVehicleOrganizer> organizer;
    Ref<OutdoorVehiclePool> pool;
    float speed = 0;
    RoutineHandle speedRoutine;

private:
    void OnCreated() override;
    void ReleasePoint();
    void Drive(Routine routine);
    Routine MoveToPoint(int point);
    Routine MoveToExit();
    void ControlSpeedRoutine();
    Routine SlowDown();
    /// Idle again: its boxes are thrown away and it waits in the pool.
    void GoIdle();

    RoutineHandle _drive;
    bool _driving = false;
    std::vector<Ref<Object>> _boxes;
};

class OutdoorVehicleCar final : public OutdoorVehicle {};
class OutdoorVehicleMotorcycle final : public OutdoorVehicle {};

/// Makes the street's vehicles once, keeps the idle ones and fills the queue's places, the order point first.
class OutdoorVehiclePool final : public Component {
public:
    static constexpr int kVehicles = 30;
    static constexpr float kStartSeconds = 1.23345f;

    void ActivateVehicles();
    void SpawnOneVehicle();
    void OnVehicleLeft(OutdoorVehicle&) { SpawnOneVehicle(); }
    void ReturnToPool(OutdoorVehicle& vehicle);

    OutdoorVehiclePoint& Point(int index) { return vehiclePoints.at(size_t(index)); }
    int Idle() const { return int(_outdoorVehicles.size()); }

    Template car;
    Template motorcycle;
    std::vector<OutdoorVehiclePoint> vehiclePoints; ///< The last is the order point.
    Ref<Object> spawnPoint;
    Ref<Object> leavePoint;
    float maxVehiclesSpeed = 9;
    float minVehiclesSpeed = 1.5f;
    Curve accelerationRotationCurve; ///< The tilt about z, in degrees, over the second of braking.
    Ref<Object> devObject;

private:
    void OnCreated() override;
    void OnFirstFrame() override { StartRoutine(Start()); }
    Routine Start();
    Routine SpawnFirstVehicles();
    /// Null when none is idle.
    Ref<OutdoorVehicle> TakeIdle();

    std::deque<Ref<OutdoorVehicle>> _outdoorVehicles;
};

} // namespace Quillmont
