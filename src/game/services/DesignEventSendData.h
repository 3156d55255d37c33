#pragma once

#include "engine/scene/Component.h"
#include "game/Quillmont.h"

namespace Quillmont {

/// Reports the manager's levels in the current office whenever he is upgraded.
class DesignEventSendData final : public Component {
private:
    void OnEnabled() override;
    void SendManagerLevels();
};

} // namespace Quillmont
