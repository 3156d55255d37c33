// What the boss's messages do by themselves.
#include "game/boss/BossPopups.h"
#include "game/kernel/messages/MissionMessages.h"

namespace Quillmont {

void OpenCeoPopupEvent::Execute() {
    WindowHelper::ShowBossPopup(WindowShowType::OVER_CURRENT);
}

} // namespace Quillmont
