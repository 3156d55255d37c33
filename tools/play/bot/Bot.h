#pragma once

#include "play/bot/Chores.h"
#include "play/bot/Thumb.h"
#include "play/bot/Wishes.h"

namespace Quillmont {

/// Plays the missions as an attentive newcomer would. It reads the scene and acts only through input. It keeps no plan,
/// so the game may be restarted, or played by another, between two calls.
class Bot {
public:
    struct Milestone {
        MissionID id;
        double endedAt; ///< Seconds since the bot was made.
        int revenue;
    };

    explicit Bot(Driver& driver);

    /// Plays until that mission is current or passed. False if the game time ran out first.
    [[nodiscard]] bool PlayUntil(MissionID goal, double limitSeconds);
    /// Plays the missions and then takes the elevator, until that scene is the current one. False if the game time ran
    /// out first.
    [[nodiscard]] bool PlayUntilIn(std::string_view scene, double limitSeconds);
    /// Plays the missions and then, in an office with no way on, buys all that is still for sale. False if the game
    /// time ran out before nothing was left to buy.
    [[nodiscard]] bool PlayUntilBuilt(double limitSeconds);
    /// The missions that have ended while it played.
    const std::vector<Milestone>& Timeline() const { return _timeline; }
    /// Game seconds since the bot was made.
    double Seconds() const { return Time::WallClock() - _start; }

private:
    void NoteProgress();
    void Step(DateTime deadline);
    void LeaveMap();
    void Pursue(MissionID mission);
    void FollowPointer();
    void Buy(const Wish& wish);
    void Earn(int lacking);
    void FillTrucks(int count);
    /// Once the office's missions are done: buys the elevator's way, earning what that takes, and rides it.
    void TakeTheElevator();
    /// Buys the cheapest of what is left, earning what it takes.
    void BuildOut();
    /// While the bar game holds the player: fires as the aim passes a glass, and takes the gift. False if none runs.
    bool PlayBarGame();

    Driver& _driver;
    Legs _legs;
    Chores _chores;
    Thumb _thumb;
    DateTime _start;
    MissionID _pursued = MissionID::None;
    DateTime _pursuedSince;
    std::vector<Milestone> _timeline;
};

} // namespace Quillmont
