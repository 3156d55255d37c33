/*
 * Copies the path that SDL allocates, frees it, and falls back on the current folder if SDL gives
 * none.
 */
#include "engine/platform/ProgramFolder.h"

#include <SDL.h>

#include <memory>

namespace Engine {

std::string ProgramFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetBasePath(), &SDL_free);
    return path ? path.get() : "./";
}

} // namespace Engine
