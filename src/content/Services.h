#pragma once

namespace Quillmont {

/// Reads each setting of the services, which they would read only once they start or are used.
void ReadServiceSettings();

/// Starts the services that outlive every scene: adverts, analytics and the day. Calling it again does nothing.
/// Whatever else must live across scenes and be made once goes here too.
void StartServices();

} // namespace Quillmont
