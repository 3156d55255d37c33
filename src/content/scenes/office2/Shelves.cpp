#include "content/scenes/office2/Shelves.h"

#include "content/scenes/office/Roster.h"
#include "content/templates/ShelfAreas.h"
#include "game/bookstore/ShelfAreaUnlockzones.h"
#include "game/kernel/Office2Model.h"

namespace Quillmont {
namespace {

using enum BookTypeOffice1;
using Icon = UnlockZoneIcon;

struct AreaOffer {
    BookTypeOffice1 genre;
    Offer offer;
    ObjectFactory Office2Model::*factory;
    Ref<PlayerInventoryItem> Office2Model::*item;
};

} // namespace

void BuildShelves(OfficeScene& scene, Office2Model& record) {
    using enum MissionID;
    const AreaOffer areas[] = {
        {ScienceBook,
         {"scienceArea", Icon::CharacterTable1, UnlockScienceShelfAreaOff2},
         &Office2Model::scienceShelfFactory,
         &Office2Model::scienceInventory},
        {MagicBook,
         {"magicArea", Icon::CharacterTable2, UnlockMagicShelfAreaOff2, {"scienceShelves"}},
         &Office2Model::magicShelfFactory,
         &Office2Model::magicInventory},
        {MusicBook,
         {"musicArea", Icon::CharacterTable3, None, {"scienceShelves"}},
         &Office2Model::musicShelfFactory,
         &Office2Model::musicInventory},
        {ComicBook,
         {"comicArea", Icon::CharacterTable4, None, {"scienceShelves"}},
         &Office2Model::comicShelfFactory,
         &Office2Model::comicInventory},
    };
    // The areas' places are this room's own plan; the store's keeps them free.
    OfficeScene shelves{scene.root, OfficeLayout("office2/shelves"), scene.model};
    Roster roster(shelves);
    for (const AreaOffer& area : areas) {
        const BookTypeOffice1 genre = area.genre;
        (record.*area.factory).recipe = {std::string(area.offer.name),
                                         [genre](Object& root) { BuildShelfArea(root, genre); }};
        ShelfAreaUnlockzone& zone = genre == ScienceBook ? roster.Station<ScienceShelfAreaUnlockzone>(area.offer)
                                                         : roster.Station<ShelfAreaUnlockzone>(area.offer);
        zone.shelfBookType = genre;
        record.*area.item = zone.inventoryItem;
    }
    record.shelfFactory.recipe = {"shelf", [](Object& root) { BuildBookShelf(root, ScienceBook); }};
}

} // namespace Quillmont
