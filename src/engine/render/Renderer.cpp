/*
 * Enters a renderer in the RenderWorld when enabled and removes it when disabled.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderWorld.h"

namespace Engine {

void Renderer::OnEnabled() {
    Runtime::Get<RenderWorld>().Add(*this);
}

void Renderer::OnDisabled() {
    Runtime::Get<RenderWorld>().Remove(*this);
}

} // namespace Engine
