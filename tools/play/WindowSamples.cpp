/*
 * Picks out the templates whose canvas is not placed in the world, and pairs each one's key with a
 * function that opens it.
 */
#include "play/WindowSamples.h"

#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"

namespace Quillmont {
namespace {

bool IsWindow(const std::string& key) {
    const Draft draft(Templates::Get(key));
    const Ref<Canvas> canvas = draft->Find<Canvas>();
    return canvas && !canvas->InWorld();
}

} // namespace

PlayOptions SampleSave() {
    return {.cash = 1250, .gems = 12, .tickets = 3};
}

std::vector<WindowSample> WindowSamples() {
    std::vector<WindowSample> samples;
    for (const std::string& key : Templates::Keys()) {
        // The key is captured by copy, because the function is called after this loop has ended.
        if (IsWindow(key)) samples.push_back({key, [key] { Instantiate(Templates::Get(key)).Show(); }});
    }
    return samples;
}

} // namespace Quillmont
