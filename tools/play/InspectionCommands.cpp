// The commands that read the game and change nothing in it.
#include "engine/scene/Component.h"
#include "engine/ui/UiSystem.h"
#include "play/Command.h"
#include "play/GameState.h"
#include "play/ObjectPaths.h"

namespace Quillmont {
namespace {

// A key that is not in the store answers with a default Answer instead of raising an error.
// Otherwise the visit turns whichever type the variant holds into an Answer.
void Get(Request& request) {
    const Store::Value* value = Store::Find(request.arguments[0]);
    request.answer["value"] = value ? std::visit([](const auto& held) { return Answer(held); }, *value) : Answer();
}

void Find(Request& request) {
    Answer objects = Answer::array();
    for (const auto& [object, path] : AllObjects()) {
        const auto& components = object->Components();
        // The search stops at the first component that fits, so an object with two such components
        // is listed once, described by the earlier one.
        const auto match = std::ranges::find_if(
            components, [&](const Component* component) { return IsOfClass(*component, request.arguments[0]); });
        if (match == components.end()) continue;
        Answer entry = {
            {"path", path}, {"active", object->IsActiveInHierarchy()}, {"position", Coordinates(object->Position())}};
        DescribeComponent(**match, entry);
        objects.push_back(std::move(entry));
    }
    // Set even when nothing matched, so the reader gets an empty list and not a missing key.
    request.answer["objects"] = std::move(objects);
}

void ListUi(Request& request) {
    // Visible items carry an object but no path, so the paths are looked up by the object's
    // address.
    std::map<const Object*, std::string> paths;
    for (auto& [object, path] : AllObjects()) paths[object] = std::move(path);
    Answer& items = request.answer["items"] = Answer::array();
    for (const VisibleItem& item : UiSystem::VisibleItems()) {
        // Corner and size are rounded apart: a left edge of 10.4 and a width of 20.4 give 10 and
        // 20, though the right edge at 30.8 would round to 31.
        const glm::ivec2 corner = glm::round(item.rect.min), size = glm::round(item.rect.Size());
        // `at` throws for an unknown object, so each visible item must lie under one of the roots
        // that AllObjects walks.
        items.push_back({{"path", paths.at(item.object.Get())},
                         {"rect", {corner.x, corner.y, size.x, size.y}},
                         {"text", item.text},
                         {"button", item.button},
                         {"clipped", item.clipped}});
    }
}

} // namespace

// Each entry holds a name, its arguments and a handler; the handlers take arguments by position,
// in the order written here.
std::vector<Command> InspectionCommands() {
    return {
        {"get", "KEY", Get},
        {"state", "", [](Request& r) { DescribeGame(r.driver, r.answer); }},
        {"find", "CLASS", Find},
        {"ui", "", ListUi},
        {"log", "", [](Request& r) { TakeLogs(r.answer); }},
    };
}

} // namespace Quillmont
