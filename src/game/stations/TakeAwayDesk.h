#pragma once

#include "game/stacks/PaperHolder.h"
#include "game/stations/Table.h"

namespace Quillmont {

/// A counter on which staff drop paper and from which customers take it.
class TakeAwayDesk final : public Table, public PaperTransporter {
public:
    void Initialized(std::string id);
    PaperHolder& HolderOf(Kind<PaperHolder>) override { return *paperHolder; }
    void Transport(PaperHolder& newHolder) override;

    Ref<PaperHolderZoneSend> sendZone;

private:
    void OnFirstFrame() override;
};

} // namespace Quillmont
