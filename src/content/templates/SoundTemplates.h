#pragma once

#include "engine/scene/Object.h"
#include "game/Quillmont.h"

namespace Quillmont {

class AudioManager;

/// A scene's sound: the effect table, the music, and the zone sounds that assets/data/sounds.json lists for `place`.
AudioManager& AddSound(Object& root, std::string_view place);

/// Plays a clip at `place` whenever `event` is raised. It fades out over `range` units from the middle of the view.
void SoundOn(Object& place, Notification<>& event, std::string_view clip, float range);

void AddGramophone(Object& root, const Vec3& position);

} // namespace Quillmont
