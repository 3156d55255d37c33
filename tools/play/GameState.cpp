/*
 * Reads the running game and writes what it finds into the JSON answer of a command. One function
 * covers the game as a whole, one a single component, and one the logs gathered since they were
 * last taken. The first two only look, while taking the logs empties the device's.
 */
#include "play/GameState.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/platform/Device.h"
#include "game/missions/MissionCreator.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovementController.h"
#include "game/stations/Table.h"
#include "packages/analytics/AnalyticsRecords.h"
#include "packages/windows/WindowController.h"

namespace Quillmont {
namespace {

Answer DescribePlayer() {
    const Ref<Player> player = Scenes::Find<Player>();
    // A scene without a player gives a JSON null, so the field is there either way.
    if (!player) return nullptr;
    return {{"position", Coordinates(player->Self().Position())},
            {"control", player->_playerMovementController->canControllByUser},
            {"paper", player->_paperHolder->Count()},
            {"boxes", player->_boxHolder->Count()},
            {"books", player->_bookHolder->Count()}};
}

} // namespace

void DescribeGame(const Driver& driver, Answer& answer) {
    answer["scene"] = Scenes::CurrentName();
    answer["time"] = Time::Now();
    answer["timeScale"] = Time::Scale();
    answer["cash"] = driver.Cash();
    answer["gems"] = driver.Gems();
    answer["tickets"] = driver.Tickets();
    answer["windows"] = Answer::array();
    for (const Ref<Window>& window : WindowController::Dialogs()) {
        // A window without a type goes by the name of its object.
        answer["windows"].push_back(window->Type() ? NameOf(*window->Type()) : window->Self().name);
    }
    const auto mission = MissionCreator::Instance() ? MissionCreator::Instance()->GetCurrentMission() : nullptr;
    answer["mission"] = mission ? Answer(NameOf(mission->ID)) : Answer(nullptr);
    answer["player"] = DescribePlayer();
}

void DescribeComponent(const Component& component, Answer& entry) {
    const std::string type = TypeName(typeid(component));
    // The last colon is sought only up to the first "<", so "A::B<A::C>" becomes "B<A::C>".
    // Without a colon the search gives npos, which plus one is 0, and the whole name stays.
    entry["class"] = type.substr(type.rfind(':', type.find('<')) + 1);
    if (const auto* stack = dynamic_cast<const Holder*>(&component)) entry["count"] = stack->Count();
    if (const auto item = component.Self().Find<IinventoryItem>()) entry["id"] = item->ItemInventoryID();
}

void TakeLogs(Answer& answer) {
    Answer& analytics = answer["analytics"] = Answer::array();
    // Parsed again so that a record is nested as an object and not as a quoted string.
    for (const AnalyticsRecord& record : AnalyticsRecords::Take()) analytics.push_back(Answer::parse(record.ToJson()));
    answer["sounds"] = Audio::TakeLog();
    const DeviceLog device = std::exchange(Device::Log(), {});
    answer["links"] = device.links;
    answer["vibrations"] = device.vibrations;
}

} // namespace Quillmont
