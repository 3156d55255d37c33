#pragma once

#include "game/Quillmont.h"

namespace Quillmont {

/// The error, mission, offline, no-advert and rate-us notices.
void RegisterNoticeWindows();
/// Asks the address in the setting "update.url", if there is one.
void AddUpdateNotice(Object& parent);

} // namespace Quillmont
