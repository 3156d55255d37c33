#include "content/scenes/office1/JoyRoom.h"

#include "game/joyroom/JoyRoom.h"
#include "game/joyroom/Mood.h"

namespace Quillmont {

JoyRoomManager& BuildJoyRoom(Office1Scene& scene) {
    Object& root = scene.root.AddChild("joyRoom");
    auto& manager = root.Add<JoyRoomManager>();
    manager.room = root;
    manager.cast = root.AddChild("cast");
    manager.minigame = root.AddChild("minigame");
    scene.office1.joyRoomManager = manager;
    scene.office1.moodController = root.Add<MoodController>();
    return manager;
}

} // namespace Quillmont
