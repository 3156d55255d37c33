/*
 * Finds the runtime's one mediation, and raises an error if there is none.
 */
#include "packages/ads/AdMediation.h"

#include "engine/core/Runtime.h"

namespace Corvex {

AdMediation& AdMediation::Current() {
    AdMediation* mediation = Runtime::Find<AdMediation>();
    if (!mediation) Raise("there is no advert mediation");
    return *mediation;
}

} // namespace Corvex
