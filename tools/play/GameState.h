// What the driver tells of the game itself, as opposed to the engine's objects.
#pragma once

#include "play/Command.h"

namespace Quillmont {

/// The answer to `state`.
void DescribeGame(const Driver& driver, Answer& answer);
/// What `find` adds to an object's path and position: its inventory id, and its count if it is a stack.
void DescribeComponent(const Component& component, Answer& entry);
/// The answer to `log`, which empties the logs.
void TakeLogs(Answer& answer);

} // namespace Quillmont
