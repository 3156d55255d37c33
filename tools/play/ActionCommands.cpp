// The commands that prepare a save, let time pass, or do what a player would.
#include <charconv>
#include <cmath>

#include "content/scenes/office1/MissionActions.h"
#include "engine/scene/Scenes.h"
#include "play/Command.h"
#include "play/Monkey.h"
#include "play/PaceGraph.h"
#include "play/bot/Bot.h"

namespace Quillmont {
namespace {

template <class T>
std::optional<T> ParseWhole(const std::string& text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || *end != '\0' || !std::isfinite(double(number))) return std::nullopt;
    return number;
}

Store::Value ValueByLook(const std::string& text) {
    if (const auto whole = ParseWhole<int>(text)) return *whole;
    if (const auto number = ParseWhole<float>(text)) return *number;
    return text;
}

void Set(Request& request) {
    if (request.driver.Started()) Raise("the store can be set only before the game starts");
    Store::Set(request.arguments[0], ValueByLook(request.arguments[1]));
}

void Skip(Request& request) {
    if (request.driver.Started()) Raise("the game has started");
    StoreMissionsBefore(EnumNamed<MissionID>(request.arguments[0]));
}

void AnswerTimeline(const Bot& bot, Answer& answer) {
    Answer& missions = answer["missions"] = Answer::array();
    for (const Bot::Milestone& end : bot.Timeline()) {
        missions.push_back({{"id", NameOf(end.id)}, {"endedAt", end.endedAt}, {"revenue", end.revenue}});
    }
    answer["seconds"] = bot.Seconds();
}

/// The whole game from where it stands: the first office's missions, the elevator, the store built out, the map to the
/// library, and the library built out. Draws the pace of it, also when the time runs out.
void PlayThrough(Request& request) {
    using enum MissionID;
    Bot bot(request.driver);
    const DateTime deadline = Time::WallClock() + request.Duration(1);
    const auto left = [&deadline] { return deadline - Time::WallClock(); };
    // When each step was done, such as an office built out.
    Answer& steps = request.answer["steps"] = Answer::array();
    const auto step = [&](const char* name, bool done) {
        if (done) steps.push_back({{"step", name}, {"at", bot.Seconds()}});
        return done;
    };
    const bool finished =
        step("Office1 End", bot.PlayUntil(End, left())) && step("Office2", bot.PlayUntilIn("Office2", left())) &&
        step("Office2 built", bot.PlayUntilBuilt(left())) && step("Office3", bot.PlayUntilIn("Office3", left())) &&
        step("Office3 built", bot.PlayUntilBuilt(left()));
    DrawPaceGraph(bot.Trace(), bot.Arrivals(), request.arguments[0]);
    AnswerTimeline(bot, request.answer);
    Answer& arrivals = request.answer["arrivals"] = Answer::array();
    for (const Bot::Arrival& arrival : bot.Arrivals())
        arrivals.push_back({{"scene", arrival.scene}, {"at", arrival.at}});
    if (!finished) Raise("the time ran out at {} in {}", NameOf(Survey::Mission()), Scenes::CurrentName());
}

void PlayAsBot(Request& request) {
    Bot bot(request.driver);
    // A scene's name asks it to play on until it has travelled there; "built", until nothing is left to buy.
    const std::string& goal = request.arguments[0];
    // And a milestone's, until the map's road has it.
    const auto& milestones = kEnumNames<MileStoneName>;
    const bool isMilestone = std::ranges::find(milestones, goal) != milestones.end();
    const bool arrived = goal == "built"     ? bot.PlayUntilBuilt(request.Duration(1))
                         : Scenes::Has(goal) ? bot.PlayUntilIn(goal, request.Duration(1))
                         : isMilestone       ? bot.PlayUntilDone(EnumNamed<MileStoneName>(goal), request.Duration(1))
                                             : bot.PlayUntil(EnumNamed<MissionID>(goal), request.Duration(1));
    AnswerTimeline(bot, request.answer);
    if (!arrived) Raise("the time ran out at {} in {}", NameOf(Survey::Mission()), Scenes::CurrentName());
}

} // namespace

std::vector<Command> ActionCommands() {
    return {
        {"set", "KEY VALUE", Set},
        {"skip", "MISSION", Skip},
        {"wait", "SECONDS", [](Request& r) { r.driver.Wait(r.Duration(0)); }},
        {"press", "X Y", [](Request& r) { r.driver.Press(r.Point()); }},
        {"move", "X Y", [](Request& r) { r.driver.Move(r.Point()); }},
        {"release", "", [](Request& r) { r.driver.Release(); }},
        {"tap", "X Y", [](Request& r) { r.driver.Tap(r.Point()); }},
        {"tap", "PATH", [](Request& r) { r.driver.Tap(r.arguments[0]); }},
        {"walk", "X Z",
         [](Request& r) {
             r.driver.WalkTo(Vec3{r.Number(0), 0, r.Number(1)});
         }},
        {"walk", "PATH", [](Request& r) { r.driver.WalkTo(r.arguments[0]); }},
        {"monkey", "SECONDS", [](Request& r) { Monkey(r.driver).PlayFor(r.Duration(0)); }},
        {"bot", "MISSION SECONDS", PlayAsBot},
        {"pace", "FILE SECONDS", PlayThrough},
        {"back", "", [](Request& r) { r.driver.Back(); }},
        {"type", "TEXT", [](Request& r) { r.driver.Type(r.arguments[0]); }},
        {"pause", "", [](Request& r) { r.driver.Pause(); }},
        {"resume", "", [](Request& r) { r.driver.Resume(); }},
        {"restart", "", [](Request& r) { r.driver.Restart(); }},
    };
}

} // namespace Quillmont
