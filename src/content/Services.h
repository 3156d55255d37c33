#pragma once

namespace Quillmont {

/// Starts the advert and analytics services, which then outlive every scene. Calling it again does nothing.
void StartServices();

} // namespace Quillmont
