#pragma once

#include "content/layout/OfficeLayout.h"
#include "game/kernel/Declarations.h"
#include "game/kernel/Kinds.h"

namespace Quillmont {

class BookStorage;
class ToyStoreTruck;

void BuildTruck(Object& root);
BoxToMoneyDelieryTable& BuildDeliveryTable(Object& root, const StationLayout& layout);
/// The racks, the delivery table and the queue of trucks, each where the layout puts it.
StorageManager& AddStorage(Object& parent, const OfficeLayout& layout);

/// The book truck, which the scene gives its points and send zone.
void BuildBookTruck(Object& root);
/// The toy corner's truck, which only plays the hand-over of an order.
ToyStoreTruck& BuildToyTruck(Object& root);

/// Where a book storage's rack and zones lie, from its place.
struct BookStorageLayout {
    Area rack;
    Area receive; ///< Where the player and the truck helpers bring books.
    Area send;    ///< Where the player and the shelf helpers take them.
};

/// A rack of one genre with its zones and its sign.
BookStorage& AddBookStorage(Object& parent, const Vec3& position, BookTypeOffice1 genre,
                            const BookStorageLayout& layout);

} // namespace Quillmont
