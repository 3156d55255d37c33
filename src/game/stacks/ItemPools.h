// The pools of the items that come and go all the time. They last the run.
#pragma once

#include "game/stacks/PaperHolder.h"
#include "game/stacks/TokenHolder.h"
#include "packages/pools/ComponentPoolSO.h"

namespace Quillmont {

class PaperPoolSO final : public ComponentPoolSO<PaperInstance> {
public:
    PaperPoolSO() : ComponentPoolSO("PaperPool") {}
    /// Marks the sheet as its own, so that a stack that uses it up hands it back here.
    PaperInstance& Request() override;
};

/// Announces every token that it hands out.
class TokenPoolSO final : public ComponentPoolSO<TokenInstance> {
public:
    TokenPoolSO() : ComponentPoolSO("TokenPool") {}
    TokenInstance& Request() override;
};

class TokenPoolSO_Gem final : public ComponentPoolSO<TokenInstance_Gem> {
public:
    TokenPoolSO_Gem() : ComponentPoolSO("TokenPool_Gem") {}
    TokenInstance_Gem& Request() override;
};

} // namespace Quillmont
