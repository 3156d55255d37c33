#pragma once

namespace Quillmont {

struct Office3Scene;

/// The two cashiers beside the door, each with its line, its coins and its hireable helper, and the zones that sell
/// them: the second is offered once the first stands.
void BuildCashiers(Office3Scene& scene);

} // namespace Quillmont
