// The paper customer and the desk that serves them.
#pragma once

#include "content/layout/OfficeLayout.h"
#include "engine/scene/Object.h"

namespace Quillmont {

class Cashier;
class CustomerQueue;
class OutdoorPackingBoxAnimation;

void BuildPaperCustomer(Object& root);

/// A line of `places` slots between two points of the parent's space. It must run along the world's +Z.
CustomerQueue& AddCustomerLine(Object& parent, std::string name, const Vec3& head, const Vec3& tail, int places);

/// A packing box show with its own pool of boxes: each box rises from inside the surface to `localPosition`.
OutdoorPackingBoxAnimation& AddPackingShow(Object& parent, const Vec3& localPosition);

/// A cashier with one line, and the take-away desk that hands paper to the head of that line.
Cashier& BuildCustomerDesk(Object& root, const StationLayout& layout);

} // namespace Quillmont
