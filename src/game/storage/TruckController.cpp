/*
 * Keeps a fixed set of trucks circling between the spawn point, the queue and the exit. Spawn
 * creates them one by one, and ResetTruck empties a truck, appends it to truckList and sends it to
 * its place. When a truck's holder raises OnEndPushing, FullTruck takes it off the list, moves the
 * rest up and drives it to the exit. Its arrival there leads back into ResetTruck, so the position
 * in truckList is what decides where a truck stops.
 */
#include "game/storage/TruckController.h"

#include "engine/motion/Tween.h"
#include "engine/ui/Text.h"
#include "game/kernel/MissionID.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/missions/MissionHandlerOffice1.h"
#include "game/storage/StorageManager.h"

namespace Quillmont {
namespace {

constexpr float kSpawnSeconds = 3;
constexpr float kDriveSeconds = 2;

} // namespace

void Truck::Initialized(int holderCapacity) {
    _bookHolder->capacity = holderCapacity;
    Self().Show();
    amountTxt->SetText(std::to_string(holderCapacity));
}

void Truck::Reset() {
    while (_bookHolder->HasBox()) _bookHolder->PopDestroy();
}

void TruckWheels::OnUpdate() {
    const Vec3 position = Self().Position();
    const float driven = glm::dot(position - std::exchange(_lastPosition, position), Self().Forward());
    if (driven == 0) return;
    // The distance over the radius is the angle in radians: 0.6 units on a 0.6 wheel is 1 radian,
    // about 57.3 degrees. Driving backwards gives a negative angle.
    const Quat roll = Euler({glm::degrees(driven / wheelRadius), 0, 0});
    for (const auto& axle : wheels) axle->SetLocalRotation(axle->LocalRotation() * roll);
}

bool TruckController::IsOnboarded() {
    return PlayerprefManager::GetMissionIsDone(NameOf(MissionID::OnBoardFillTruck)) == 1;
}

void TruckController::RestoreLoadSize() {
    if (IsOnboarded()) truckCapacity = truckCapacityAfterMission;
}

Routine TruckController::Spawn() {
    for (int i = 0; i < _truckCount; ++i) {
        Truck& truck = Simulation::GetModel<Office1Model>().truckFactory.Create(truckSpawnPosition->Position(),
                                                                                truckSpawnPosition->Rotation());
        // Subscribed here and not in ResetTruck, which runs again on each return; there, one full
        // load would be counted several times.
        truck.Listen(truck._bookHolder->OnEndPushing,
                     [self = Ref<TruckController>(this), &truck] { self->FullTruck(truck); });
        ResetTruck(truck, i == 0);
        co_await Seconds(kSpawnSeconds);
    }
}

void TruckController::ResetTruck(Truck& truck, bool firstTruck) {
    truck.Initialized(firstTruck ? truckCapacity : truckCapacityAfterMission);
    truck.Reset();
    truckList.push_back(truck);
    truck.Self().SetPosition(truckSpawnPosition->Position());
    MoveToQueu(truckList.size() - 1);
}

void TruckController::FullTruck(Truck& truck) {
    if (const auto missions = MissionHandlerOffice1::Instance()) missions->Fill4TruckMission();
    PlayerprefManager::Add("FullStorage", 1);
    truckCapacity = truckCapacityAfterMission;
    storageManager->FullTruck();
    // The truck must leave the list before UpdateQueu, or it would keep its place and the others
    // would not move up.
    std::erase(truckList, Ref<Truck>(truck));
    UpdateQueu();
    MoveOut(truck);
}

void TruckController::MoveOut(Truck& truck) {
    Drive(truck, *truckExitPosition, 0).OnComplete(*this, [this, &truck] { ResetTruck(truck, false); });
}

void TruckController::UpdateQueu() {
    for (size_t place = 0; place < truckList.size(); ++place) MoveToQueu(place);
}

void TruckController::MoveToQueu(size_t place) {
    Drive(*truckList[place], *truckStayPosition, float(place) * truckScl);
}

Tween TruckController::Drive(Truck& truck, const Object& goal, float shortBy) const {
    // Place 2 with a truckScl of 20 stops 40 short of the head's coordinate, so the queue
    // stretches towards lower values of the axis.
    const float end = (zMove ? goal.Position().z : goal.Position().x) - shortBy;
    const TweenProperty axis = zMove ? TweenProperty::Z : TweenProperty::X;
    return Tween::MoveAxis(truck.Self(), axis, end, kDriveSeconds).Ease(Ease::InOutQuad);
}

} // namespace Quillmont
