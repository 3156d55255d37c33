#pragma once

#include "engine/scene/Template.h"
#include "game/Quillmont.h"
#include "packages/events/Simulation.h"

namespace Engine {
class Collider;
class Text;
} // namespace Engine

namespace Quillmont {

class BossController;

/// Seats the boss in his room: one more each time that it is enabled.
class BossRoomController final : public Component {
public:
    static Ref<BossRoomController>& Instance() { return Simulation::GetModel<Ref<BossRoomController>>(); }

    Ref<Object> initPos; ///< His seat.
    Template bossTemplate;
    Ref<BossController> boss;

private:
    void OnCreated() override { Instance() = this; }
    void OnEnabled() override;
    void SpawnBoss();
};

/// Opens a zone when a countdown has run out.
class BossRoomTimer final : public Component {
public:
    Ref<Text> zoneText;
    Ref<Text> timerText;
    Ref<Collider> zoneColl;
    float timerValue = 0; ///< Seconds from being enabled.

private:
    void OnEnabled() override { StartRoutine(CountDown()); }
    Routine CountDown();
};

} // namespace Quillmont
