#pragma once

namespace Quillmont {

struct Office2Scene;

/// The street orders: their unlock zone on the pavement, and what it sells, the packing table with its packer and the
/// queue of vehicles on the far lane.
void BuildStreetOrders(Office2Scene& scene);

} // namespace Quillmont
