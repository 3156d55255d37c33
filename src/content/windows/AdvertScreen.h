#pragma once

#include "engine/scene/Object.h"
#include "game/Quillmont.h"
#include "packages/ads/LocalAdMediation.h"

namespace Quillmont {

/// The local adverts, above every window: a poster for an office product with a countdown, and the bottom banner.
AdScreen& AddAdvertScreen(Object& parent);

} // namespace Quillmont
