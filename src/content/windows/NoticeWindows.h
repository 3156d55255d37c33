#pragma once

#include "game/notices/Updates.h"

namespace Quillmont {

/// The error, mission, offline, no-advert and rate-us notices.
void RegisterNoticeWindows();
/// Asks the address in the setting "update.url", if there is one.
NewUpdatesPopupUI& AddUpdateNotice(Object& parent);

} // namespace Quillmont
