/*
 * Tells each kind of unlock zone which template to build, taken from the factories in
 * Office2Model, and prepares a finished shelf area by handing its controller the zone's genre.
 */
#include "game/bookstore/ShelfAreaUnlockzones.h"

#include "game/bookstore/ShelfArea.h"
#include "game/kernel/Office2Model.h"
#include "game/office/Office2Controller.h"

namespace Quillmont {
namespace {

Office2Model& Office2() {
    return Simulation::GetModel<Office2Model>();
}

} // namespace

// The pointer leads into the model, which keeps ownership. Genres without a case of their own get
// the science shelf.
const Template* ShelfAreaUnlockzone::Recipe() const {
    switch (shelfBookType) {
        case BookTypeOffice1::MagicBook: return &Office2().magicShelfFactory.recipe;
        case BookTypeOffice1::MusicBook: return &Office2().musicShelfFactory.recipe;
        case BookTypeOffice1::ComicBook: return &Office2().comicShelfFactory.recipe;
        default: return &Office2().scienceShelfFactory.recipe;
    }
}

void ShelfAreaUnlockzone::SetUp(Ref<Object> item, bool) {
    item->FindInChildren<ShelfAreaController>()->Initialized(shelfBookType);
}

void ScienceShelfAreaUnlockzone::SetUp(Ref<Object> item, bool firstTime) {
    // The area is set up on each call; only the door is reserved for the first time.
    ShelfAreaUnlockzone::SetUp(item, firstTime);
    if (const Ref<Office2Controller>& store = Office2Controller::Instance(); firstTime && store) store->ShowDoor();
}

const Template* ShelfUnlockzone::Recipe() const {
    return &Office2().shelfFactory.recipe;
}

const Template* OutdoorOrderUnlockzone::Recipe() const {
    return &Office2().OutdoorOrderFactory.recipe;
}

} // namespace Quillmont
