#pragma once

#include "packages/utility/NamedEnum.h"

namespace Corvex {

/// How a price is paid. The names appear in analytics events.
NAMED_ENUM(PurchaseType, InApp, Ad, Cash, Gem, Ticket, Free)

} // namespace Corvex
