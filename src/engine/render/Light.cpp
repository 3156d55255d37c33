/*
 * Hands the light to RenderWorld each time it is enabled.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderWorld.h"

namespace Engine {

void Light::OnEnabled() {
    Runtime::Get<RenderWorld>().SetLight(*this);
}

} // namespace Engine
