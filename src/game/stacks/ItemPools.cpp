/*
 * Adds to the shared pool's request what the receivers need: a sheet learns which pool it came
 * from, and each token is announced by a scheduled message that carries it.
 */
#include "game/stacks/ItemPools.h"

#include "game/kernel/messages/MoneyMessages.h"

namespace Quillmont {

PaperInstance& PaperPoolSO::Request() {
    PaperInstance& sheet = ComponentPoolSO::Request();
    sheet.pool = *this;
    return sheet;
}

TokenInstance& TokenPoolSO::Request() {
    TokenInstance& token = ComponentPoolSO::Request();
    Simulation::Schedule<TokenInstantiated>().token = token;
    return token;
}

TokenInstance_Gem& TokenPoolSO_Gem::Request() {
    TokenInstance_Gem& token = ComponentPoolSO::Request();
    Simulation::Schedule<TokenInstantiated_Gem>().token = token;
    return token;
}

} // namespace Quillmont
