// Helpers for plays on the map of the offices.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/kernel/MapRecords.h"
#include "play/Driver.h"

namespace Quillmont {

/// Lets the road to tokyo open with what can be done before the joy room exists, and starts the first office again,
/// as a restart would, so that it is open from the start. Tokyo's road must have all else done: "hr" and "bookPart"
/// owned and four trucks filled.
inline void OpenTokyo(Driver& play) {
    OfficeMapData::Load().mileStoneList[0].ReachToMilestoneNum = 3;
    Scenes::Load("Office1");
    play.Frames(2);
}

/// On the map: taps a building's tower that high above its foot, where a nearer tower does not hide it.
inline void TapBuilding(Driver& play, std::string_view mapName, float height = 8) {
    const Vec3 middle = play.Find("offices/" + std::string(mapName)).Position() + Vec3(0, height, 0);
    play.Tap(Vec2(Camera::Main()->WorldToScreen(middle)));
}

/// On the map: drags the camera up the city until tokyo's idle button is in view.
inline void LookAtTokyo(Driver& play) {
    play.Press({40, 300});
    play.Wait(0.3);
    for (int y = 400; y <= 800; y += 100) {
        play.Move({40, float(y)});
        play.Wait(0.2);
    }
    play.Release();
    play.Wait(1);
}

} // namespace Quillmont
