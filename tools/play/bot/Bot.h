#pragma once

#include "game/kernel/MapRecords.h"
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
    /// Where the play stood at a moment, for a graph of its pace.
    struct Sample {
        double at; ///< Seconds since the bot was made.
        int cash;
        int revenue;
        int missions; ///< Ended so far.
    };
    /// The bot set foot in an office.
    struct Arrival {
        std::string scene;
        double at;
    };

    explicit Bot(Driver& driver);

    /// Plays until that mission is current or passed. False if the game time ran out first.
    [[nodiscard]] bool PlayUntil(MissionID goal, double limitSeconds);
    /// Plays the missions and then takes the elevator, or, from an office with no elevator, the map once the building
    /// of that scene is open, until that scene is the current one. False if the game time ran out first.
    [[nodiscard]] bool PlayUntilIn(std::string_view scene, double limitSeconds);
    /// Plays on, past the office's last mission too, until that milestone of the map's road is done. False if the
    /// game time ran out first.
    [[nodiscard]] bool PlayUntilDone(MileStoneName milestone, double limitSeconds);
    /// Plays the missions and then, in an office with no way on, buys all that is still for sale. False if the game
    /// time ran out before nothing was left to buy.
    [[nodiscard]] bool PlayUntilBuilt(double limitSeconds);
    /// The missions that have ended while it played.
    const std::vector<Milestone>& Timeline() const { return _timeline; }
    /// The cash, the revenue and the missions every few game seconds while it played.
    const std::vector<Sample>& Trace() const { return _trace; }
    /// Each office it came into while it played, the first one too, in turn.
    const std::vector<Arrival>& Arrivals() const { return _arrivals; }
    /// Game seconds since the bot was made.
    double Seconds() const { return Time::WallClock() - _start; }

private:
    void NoteProgress();
    void Step(DateTime deadline);
    void LeaveMap();
    /// The map name of the building that `PlayUntilIn` heads for by the map, once it is open; empty for none.
    std::string OpenDestination() const;
    /// Meets a thief who steals or runs, unless a guard will. False if there is none.
    bool ChaseThief();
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
    /// While the search game's window is open: taps the items one by one as it spots them, then claims. False if it
    /// is not open.
    bool PlaySearchGame();
    /// While a restoration holds the player: works the book with the finger, stroke by stroke. False if none runs.
    bool PlayRestoration();
    /// Takes the ancient book from its pile, restores it and puts it on show, one step of that at a time.
    void RestoreABook();

    Driver& _driver;
    Legs _legs;
    Chores _chores;
    Thumb _thumb;
    DateTime _start;
    std::string _destination; ///< The scene that `PlayUntilIn` is after, while it plays.
    bool _byMap = false;      ///< Whether it went to the map to travel there, from an office with no elevator.
    MissionID _pursued = MissionID::None;
    DateTime _pursuedSince;
    std::vector<Milestone> _timeline;
    std::vector<Sample> _trace;
    std::vector<Arrival> _arrivals;
};

} // namespace Quillmont
