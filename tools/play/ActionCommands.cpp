// The commands that prepare a save, let time pass, or do what a player would.
#include <charconv>
#include <cmath>

#include "content/scenes/office1/MissionActions.h"
#include "engine/scene/Scenes.h"
#include "play/Command.h"
#include "play/Monkey.h"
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

void PlayAsBot(Request& request) {
    Bot bot(request.driver);
    // A scene's name asks it to play on until it has travelled there; "built", until nothing is left to buy.
    const std::string& goal = request.arguments[0];
    const bool arrived = goal == "built"     ? bot.PlayUntilBuilt(request.Duration(1))
                         : Scenes::Has(goal) ? bot.PlayUntilIn(goal, request.Duration(1))
                                             : bot.PlayUntil(EnumNamed<MissionID>(goal), request.Duration(1));
    Answer& missions = request.answer["missions"] = Answer::array();
    for (const Bot::Milestone& end : bot.Timeline()) {
        missions.push_back({{"id", NameOf(end.id)}, {"endedAt", end.endedAt}, {"revenue", end.revenue}});
    }
    request.answer["seconds"] = bot.Seconds();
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
        {"back", "", [](Request& r) { r.driver.Back(); }},
        {"type", "TEXT", [](Request& r) { r.driver.Type(r.arguments[0]); }},
        {"pause", "", [](Request& r) { r.driver.Pause(); }},
        {"resume", "", [](Request& r) { r.driver.Resume(); }},
        {"restart", "", [](Request& r) { r.driver.Restart(); }},
    };
}

} // namespace Quillmont
