#pragma once

#include "engine/core/Time.h"
#include "game/kernel/MissionID.h"
#include "play/Walker.h"

namespace Quillmont {

/// Walks and waits for the bot, and breaks off at once when something else needs its attention.
class Legs {
public:
    explicit Legs(Driver& driver) : _driver(driver), _walker(driver) {}

    /// Whether a window, an advert or a walkthrough covers the office.
    static bool IsCovered();

    /// Begins an errand, which lasts until the mission changes, the office is covered or the deadline has come.
    void SetOut(DateTime deadline);
    bool WalkTo(const Vec3& point);
    /// Zones answer only to one who comes in, so this steps out first if need be.
    bool Enter(const Object& zone);
    /// Stands still until `done` holds, at most that long.
    void Stand(double seconds, const std::function<bool()>& done = {});

private:
    bool Interrupted() const;
    void StepOutOf(const Object& zone);

    Driver& _driver;
    Walker _walker;
    MissionID _mission = MissionID::None;
    DateTime _deadline;
};

} // namespace Quillmont
