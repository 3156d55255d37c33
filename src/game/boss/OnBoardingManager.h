#pragma once

#include "engine/scene/Object.h"
#include "game/Quillmont.h"
#include "game/kernel/Declarations.h"
#include "packages/events/Simulation.h"

#include <vector>

namespace Quillmont {

struct ComingBossEvent;

/// Stages a visit of the boss: calls him, keeps the camera on him, and walks the player after him.
class OnBoardingManager final : public Component {
public:
    static Ref<OnBoardingManager>& Instance() { return Simulation::GetModel<Ref<OnBoardingManager>>(); }

    Ref<CameraRig> bossCamera;
    // By `BossTarget`.
    std::vector<Ref<Object>> playerTargetPosition;
    std::vector<Ref<Object>> bossPositionTarget;
    Ref<PlayerMovementController> player;

private:
    void OnCreated() override { Instance() = this; }
    void OnEnabled() override;
    void StartOnboarding();
    void OnSpawnBoss(const ComingBossEvent& coming);
    void MoveBossToPlayer();
    void MovePlayerTowardStorage();
    void MovePlayerTowardTarget(int targetIndex);
    /// Walks the player alone to an onboarding target; into the room, that ends the staff's introduction.
    void PlayerTowardTarget(int targetIndex);
    /// Other windows send the messages that end the narration too.
    bool NarrationRuns() const;

    Ref<BossController> boss;
};

} // namespace Quillmont
