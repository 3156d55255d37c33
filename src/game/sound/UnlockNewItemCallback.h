#pragma once

#include "engine/scene/Component.h"
#include "game/kernel/messages/UnlockMessages.h"

namespace Quillmont {

/// Passes every unlock on to the reactions that a scene has bound to it.
class UnlockNewItemCallback final : public Component {
public:
    Notification<const UnlockNewItem&> onItemUnlocked;

private:
    void OnEnabled() override {
        WhileEnabled(UnlockNewItem::OnExecute(), [this](const UnlockNewItem& message) { onItemUnlocked(message); });
    }
};

} // namespace Quillmont
