// The sign over the place behind a counter, shown while customers wait there and nobody serves them.
#pragma once

#include "engine/scene/Component.h"
#include "game/Quillmont.h"

namespace Quillmont {

class CashierCounterHelper;
class CustomerQueue;

/// Shows `sign` while the line has customers and nobody stands behind its counter, hired or the player.
class ServeHint final : public Component {
public:
    Ref<CustomerQueue> line;
    Ref<CashierCounterHelper> counter;
    Ref<Object> sign;

private:
    void OnUpdate() override;
};

} // namespace Quillmont
