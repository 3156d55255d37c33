#pragma once

namespace Quillmont {

/// Reads each setting of the services, which they would read only once they start or are used.
void ReadServiceSettings();

/// Starts the advert and analytics services, which then outlive every scene. Calling it again does nothing.
void StartServices();

} // namespace Quillmont
