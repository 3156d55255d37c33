#pragma once

#include "game/Quillmont.h"

namespace Quillmont {

/// A hidden child that says that a stack is full. It faces the camera, shows through the world, and has scale 1.
Object& AddFullSign(Object& parent, std::string name, const Vec3& position = kZero);
/// A hidden child that springs up with a few words of someone standing below it.
/// A coloured board in the world with a book and a few words on it, such as a genre's name over its shelves.
void AddWordSign(Object& parent, std::string name, const Vec3& position, const char* textId, Color face, Color edge);
Object& AddSpeechBubble(Object& parent, std::string name, const Vec3& position, std::string_view textId,
                        Vec2 size = {104, 38});

} // namespace Quillmont
