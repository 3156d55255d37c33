#include "content/scenes/office3/LibraryShelves.h"

#include <array>

#include "content/layout/Scenery.h"
#include "content/scenes/office/Roster.h"
#include "content/scenes/office3/Office3Scene.h"
#include "content/templates/ShelfAreas.h"
#include "content/templates/Stacks.h"
#include "engine/render/MeshRenderer.h"
#include "game/library/AutoBookGenerator.h"
#include "game/library/Desks.h"
#include "game/library/LibraryStations.h"
#include "game/library/LibraryZones.h"
#include "game/library/UnlockSortManager.h"
#include "game/stations/Juice.h"

namespace Quillmont {
namespace {

using enum BookTypeOffice1;
using Icon = UnlockZoneIcon;

struct Group {
    std::string_view shelves;
    BookTypeOffice1 genre;
    BookFactory Office2Model::*books;
    std::array<std::string_view, 2> desks;
    MissionID shelfMission = MissionID::None; ///< Ended by the first purchase of the group's shelves.
    MissionID deskMission = MissionID::None;  ///< Ended by the first purchase of its first desk.
};

constexpr float kSeatReach = 2.25f;          ///< How far from the seat a worker or the player takes the book back.
constexpr float kReaderZone = 1.6f;          ///< Around the seat, where the sitting reader lays the book down.
constexpr Vec3 kBookOnDesk{0, 1.02f, 0.75f}; ///< In the seat's space: on the table top, before the reader.

void BuildShelfGroup(Object& root, const StationLayout& layout, BookTypeOffice1 genre, const BookFactory& books) {
    auto& group = root.Add<ShelfOffice3Controller>();
    int index = 0;
    for (const Vec3& at : layout.Points("shelves")) {
        Object& spot = root.AddChild("shelf" + std::to_string(index++), layout.Local(at));
        Office3BookShelf& shelf = BuildLibraryShelf(spot, genre);
        // No one else stocks a library shelf: whenever it is empty, a book comes from another of its genre, where the
        // workers bring the read ones back, or a new one when they are all empty.
        auto& generator = spot.Add<RestockingBookGenerator>();
        generator._factory = &books;
        generator._holder = shelf._bookHolder;
        group.bookShelf.emplace_back(shelf);
    }
}

/// A desk with two reading places on its far side, facing the door.
void BuildReadingDesk(Object& root, const StationLayout& layout) {
    AddModel(root.AddChild("model"), "stations/reading_desk");
    AddBodySolid(root, layout.Local(layout.solids.at(0)));
    auto& desk = root.Add<DeskController>();
    int index = 0;
    for (const Vec3& seat : layout.Points("seats")) {
        const Vec3 at = layout.Local(seat);
        Object& place = root.AddChild("place" + std::to_string(index++), at);
        auto& model = place.Add<DeskModel>();
        model.PlaceHolder = place.AddChild("seat");
        model.bookHolder = AddStack<BookHolder>(place, "book", kBookOnDesk, "book_column", 1);
        model._tableZoneRecieve = AddZone<BookHolderZoneReceive>(place, "receive", {kZero, kReaderZone, kReaderZone});
        model._tableZoneRecieve->canReceiveFrom = {BookCarrierKind::Customer};
        model._tableZoneSend = AddZone<BookHolderZoneSend>(place, "send", {kZero, 2 * kSeatReach, 2 * kSeatReach});
        model._tableZoneSend->canSendTo = {BookCarrierKind::Worker, BookCarrierKind::Player};
        // Wired now as well as on the desk's first frame: the buyer already stands in the new desk's zones.
        model._tableZoneRecieve->SetBoxHolder(*model.bookHolder);
        model._tableZoneSend->SetTransporter(model);
        desk.Desks.emplace_back(model);
    }
}

} // namespace

void BuildLibraryShelves(Office3Scene& scene) {
    using enum MissionID;
    const Group groups[] = {
        {"shelvesScience",
         ScienceBook,
         &Office2Model::scienceBookFactory,
         {"deskScience1", "deskScience2"},
         UnlockScienceLibraryOff3,
         UnlockScienceLibraryDesk1Off3},
        {"shelvesMusic", MusicBook, &Office2Model::musicBookFactory, {"deskMusic1", "deskMusic2"}},
        {"shelvesMagic", MagicBook, &Office2Model::magicBookFactory, {"deskMagic1", "deskMagic2"}},
    };
    Roster roster(scene);
    for (const Group& plan : groups) {
        Unlockable group{.zoneNumber = std::string(plan.shelves)};
        auto& shelves = roster.Station<LibraryShelfOffice3UnlockZone>({plan.shelves, Icon::Office3Library});
        shelves.useTutorial = plan.shelfMission != None;
        shelves.ID = plan.shelfMission;
        shelves.shelfBookType = plan.genre;
        shelves.ParentObj = shelves.Self().Parent();
        shelves.shelfTemplate = {
            std::string(plan.shelves),
            [layout = scene.layout.Station(plan.shelves), genre = plan.genre,
             books = &(scene.office2.*plan.books)](Object& root) { BuildShelfGroup(root, layout, genre, *books); }};
        group.unlockZone = shelves.ParentObj;
        bool first = true;
        for (std::string_view name : plan.desks) {
            auto& desk = roster.Station<DeskUnlockerZone>({name, Icon::Office3Desk});
            desk.useTutorial = first && plan.deskMission != None;
            desk.ID = first ? plan.deskMission : None;
            desk.ParentObj = desk.Self().Parent();
            desk._studyDeskPf = {std::string(name), [layout = scene.layout.Station(name)](Object& root) {
                                     BuildReadingDesk(root, layout);
                                 }};
            group.zonesDesk.emplace_back(desk.ParentObj);
            first = false;
        }
        scene.unlockOrder.UnlockableLists.push_back(std::move(group));
    }
}

} // namespace Quillmont
