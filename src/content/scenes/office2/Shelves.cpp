/*
 * Gives each genre's shelf area a factory recipe and an unlock zone, both driven by one table.
 * BuildShelves reads an area's plot from the layout once and stores the result in the recipe,
 * which later builds the shelves and, where the genre has one, the free-standing name board. The
 * zone is told its genre after the roster has made it.
 */
#include "content/scenes/office2/Shelves.h"

#include "content/scenes/office/Roster.h"
#include "content/scenes/office2/Office2Scene.h"
#include "content/scenes/office2/Office2Scenery.h"
#include "content/templates/ShelfAreas.h"
#include "game/bookstore/ShelfAreaUnlockzones.h"
#include "game/bookstore/ShelfAreaUpgradeSo.h"

namespace Quillmont {
namespace {

using enum BookTypeOffice1;
using Icon = UnlockZoneIcon;

// One row of the table. The member pointer names the factory in Office2Model that receives the
// recipe, so a genre's offer and factory cannot drift apart.
struct AreaOffer {
    BookTypeOffice1 genre;
    Offer offer;
    ShelfTableFactory Office2Model::*factory;
};

} // namespace

void BuildShelves(Office2Scene& scene) {
    using enum MissionID;
    const AreaOffer areas[] = {
        {ScienceBook,
         {"scienceArea", Icon::CharacterTable1, UnlockScienceShelfAreaOff2},
         &Office2Model::scienceShelfFactory},
        {MagicBook,
         {"magicArea", Icon::CharacterTable2, UnlockMagicShelfAreaOff2, {"scienceShelves"}},
         &Office2Model::magicShelfFactory},
        {MusicBook, {"musicArea", Icon::CharacterTable3, None, {"scienceShelves"}}, &Office2Model::musicShelfFactory},
        {ComicBook, {"comicArea", Icon::CharacterTable4, None, {"scienceShelves"}}, &Office2Model::comicShelfFactory},
    };
    Office2Model& record = scene.office2;
    record.shelfAreaUpgradeSo = ShelfAreaUpgradeSo::Load();
    Roster roster(scene);
    for (const AreaOffer& area : areas) {
        // Copied out of the row because the recipe captures it and runs after the table, a local
        // of this function, is gone.
        const BookTypeOffice1 genre = area.genre;
        const StationLayout station = scene.layout.Station(area.offer.name);
        const AreaPlan plan = AreaPlan::Of(station);
        (record.*area.factory).recipe = {std::string(area.offer.name),
                                         [genre, plan, turn = station.rotation](Object& root) {
                                             BuildShelfArea(root, genre, plan);
                                             AddAreaName(root, genre, plan.sign, turn);
                                         }};
        // Only the chosen branch is evaluated, so each genre gets one zone; science alone needs
        // the derived kind.
        ShelfAreaUnlockzone& zone = genre == ScienceBook ? roster.Station<ScienceShelfAreaUnlockzone>(area.offer)
                                                         : roster.Station<ShelfAreaUnlockzone>(area.offer);
        zone.shelfBookType = genre;
    }
    record.shelfFactory.recipe = {"shelf", [](Object& root) { BuildBookShelf(root, ScienceBook); }};
}

} // namespace Quillmont
