#include "play/GameState.h"

#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/core/TypeName.h"
#include "engine/platform/Device.h"
#include "packages/analytics/AnalyticsRecords.h"
#include "packages/windows/WindowController.h"

namespace Quillmont {

void DescribeGame(const Driver& driver, Answer& answer) {
    answer["scene"] = Scenes::CurrentName();
    answer["time"] = Time::Now();
    answer["timeScale"] = Time::Scale();
    answer["cash"] = driver.Cash();
    answer["gems"] = driver.Gems();
    answer["tickets"] = driver.Tickets();
    answer["windows"] = Answer::array();
    for (const Ref<Window>& window : WindowController::Dialogs()) {
        answer["windows"].push_back(window->Type() ? NameOf(*window->Type()) : window->Self().name);
    }
}

void DescribeComponent(const Component& component, Answer& entry) {
    const std::string type = TypeName(typeid(component));
    entry["class"] = type.substr(type.rfind(':', type.find('<')) + 1);
}

void TakeLogs(Answer& answer) {
    Answer& analytics = answer["analytics"] = Answer::array();
    for (const AnalyticsRecord& record : AnalyticsRecords::Take()) analytics.push_back(Answer::parse(record.ToJson()));
    answer["sounds"] = Audio::TakeLog();
    const DeviceLog device = std::exchange(Device::Log(), {});
    answer["links"] = device.links;
    answer["vibrations"] = device.vibrations;
}

} // namespace Quillmont
