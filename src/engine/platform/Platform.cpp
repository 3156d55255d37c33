/*
 * Lays the overrides over the settings before input, display and store are fetched, so that
 * whatever these read already has the command line's values.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/platform/Store.h"

namespace Engine {

void StartPlatform(const Settings::Overrides& overrides) {
    Runtime::Get<DataFolder>();
    for (const auto& [key, value] : overrides) Settings::Override(key, value);
    Runtime::Get<Input>();
    Runtime::Get<Display>();
    Runtime::Get<Store>();
    Settings::Check();
}

} // namespace Engine
