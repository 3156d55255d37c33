#pragma once

#include <memory>
#include <vector>

#include "game/kernel/Office3Model.h"
#include "packages/events/Simulation.h"

namespace Quillmont {

class CashierDoubleSide;
class DeskManager;
class Office3WorkerOrganizer;

/// The library's second controller, beside the store's which drives the bus: it publishes what the library's stations,
/// customers and staff share.
class Office3Controller final : public Component {
public:
    /// Absent outside the library.
    static Ref<Office3Controller>& Instance() { return Simulation::GetModel<Ref<Office3Controller>>(); }

    /// A point of the wander area at the height of `position`.
    Vec3 GetRandomPositionInArea(const Vec3& position) const;

    const std::shared_ptr<Office3Model> office3Model = std::make_shared<Office3Model>();
    Vec3 environmentCenter;
    float environmentRadius = 1;
    Ref<DeskManager> deskManager;
    Ref<Office3WorkerOrganizer> office3WorkerOrganizer;
    std::vector<Ref<CashierDoubleSide>> cashierList; ///< In the order they were placed.

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDisabled() override;
};

} // namespace Quillmont
