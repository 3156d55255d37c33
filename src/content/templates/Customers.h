// The paper customer and the desk that serves them.
#pragma once

#include "content/layout/OfficeLayout.h"
#include "engine/scene/Object.h"

namespace Quillmont {

class Cashier;
class CustomerManagerBase;
class CustomerQueue;
struct OfficeScene;
class OutdoorPackingBoxAnimation;

void BuildPaperCustomer(Object& root);
/// A shopper of the book store, who buys as many books as the store's customer data says.
void BuildBookCustomer(Object& root);
/// A shopper of the toy corner, who buys as many toys as the store's customer data says.
void BuildToyCustomer(Object& root);

/// Sends the office's customers, made by `build` in one of the looks of the data asset `skins`, in at the layout's
/// point "customerSpawn" and out at "customerExit", looking for room every "createTime" seconds of the `tuning` file.
/// An animal reader of the library, who leaves as a person.
void BuildLibraryReader(Object& root);

void SetUpCustomers(OfficeScene& scene, CustomerManagerBase& spawner, void (*build)(Object&), std::string_view skins,
                    const std::string& tuning);

/// A line of `places` slots between two points of the parent's space. It must run along the world's +Z.
CustomerQueue& AddCustomerLine(Object& parent, std::string name, const Vec3& head, const Vec3& tail, int places);

/// A packing box show with its own pool of boxes: each box rises from inside the surface to `localPosition`.
OutdoorPackingBoxAnimation& AddPackingShow(Object& parent, const Vec3& localPosition);

/// A cashier with one line, and the take-away desk that hands paper to the head of that line.
Cashier& BuildCustomerDesk(Object& root, const StationLayout& layout);

} // namespace Quillmont
