/*
 * Gives the factories the recipes for the store's carriers and registers the offers that hire
 * them. One helper serves the way from truck to storage; from storage to shelf there is a general
 * recipe and one for each genre. FactoryOf and ShelfHelperItem tie a genre to its factory and its
 * item id, and both loops run over kGenres.
 */
#include "content/scenes/office2/StoreStaff.h"

#include "content/scenes/office/Roster.h"
#include "content/scenes/office2/Office2Scene.h"
#include "content/templates/Helpers.h"
#include "game/zones/UnlockZoneKinds.h"

namespace Quillmont {
namespace {

using enum BookTypeOffice1;

constexpr std::array kGenres{ScienceBook, MagicBook, MusicBook, ComicBook};

BookStorageToShelfHelperFactory& FactoryOf(Office2Model& office, BookTypeOffice1 genre) {
    switch (genre) {
        case ScienceBook: return office.scienceHelperFactory;
        case MagicBook: return office.magicHelperFactory;
        case MusicBook: return office.musicHelperFactory;
        // Comic shares its case with whatever else is passed, AllCharBooks included, so callers
        // should keep to the values in kGenres.
        default: return office.comicHelperFactory;
    }
}

// Used for the recipe and for the offer, so that both carry the same id; the word "science" gives
// "book_storage_to_shelf_helper_science".
std::string ShelfHelperItem(BookTypeOffice1 genre) {
    return fmt::format("book_storage_to_shelf_helper_{}", GenreWord(genre));
}

} // namespace

void BuildStoreStaff(Office2Scene& scene) {
    Office2Model& office = scene.office2;
    office.truckToStorageHelperFactory.recipe = {"truck_to_storage_helper", BuildTruckToStorageHelper};
    office.bookStorageToShelfHelperFactory.recipe = {
        "book_storage_to_shelf_helper", [](Object& root) { BuildBookStorageToShelfHelper(root, AllCharBooks); }};
    for (const BookTypeOffice1 genre : kGenres) {
        // The genre is captured by value because the recipe runs after the loop variable has
        // ended.
        FactoryOf(office, genre).recipe = {ShelfHelperItem(genre),
                                           [genre](Object& root) { BuildBookStorageToShelfHelper(root, genre); }};
    }

    using Icon = UnlockZoneIcon;
    Roster roster(scene);
    roster.Helper<TruckToStorageHelperUnlockZone>(
        {"truckHelper", Icon::Helper, MissionID::HireStorageHelperOff2, {"scienceShelves"}, "storageHelperOff2"});
    for (const BookTypeOffice1 genre : kGenres) {
        const std::string name = fmt::format("{}ShelfHelper", GenreWord(genre));
        // The to-do list counts a genre's hired helpers under this item's id.
        const std::string item = ShelfHelperItem(genre);
        // Must match the shelf item ids that the controller loads, such as "scienceShelves"; the
        // helper is offered on that condition.
        const std::string shelves = fmt::format("{}Shelves", GenreWord(genre));
        const MissionID mission = genre == ScienceBook ? MissionID::HireScienceAreaHelperOff2 : MissionID::None;
        roster.Helper<BookStorageToShelfHelperUnlockZone>({name, Icon::Helper, mission, {shelves}, item})
            .bookHolderType = genre;
    }
}

} // namespace Quillmont
