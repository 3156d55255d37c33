#pragma once

#include "engine/scene/Object.h"
#include "game/Quillmont.h"

namespace Quillmont {

class AudioManager;

/// A scene's sound: the effect table, the music, and the zone sounds that assets/data/sounds.json lists for `place`.
AudioManager& AddSound(Object& root, std::string_view place);

void AddGramophone(Object& root, const Vec3& position);

} // namespace Quillmont
