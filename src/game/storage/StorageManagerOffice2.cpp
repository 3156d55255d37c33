#include "game/storage/StorageManagerOffice2.h"

#include "game/kernel/Office2Model.h"
#include "game/storage/BookTruck.h"
#include "packages/economy/Economy.h"

namespace Quillmont {
namespace {

/// The genres in the order in which their storages are shown, with the shelf-area item that owns each.
std::vector<std::pair<BookTypeOffice1, Ref<PlayerInventoryItem>>> GenreItems() {
    const auto& office = Simulation::GetModel<Office2Model>();
    return {{BookTypeOffice1::ScienceBook, office.scienceInventory},
            {BookTypeOffice1::MagicBook, office.magicInventory},
            {BookTypeOffice1::MusicBook, office.musicInventory},
            {BookTypeOffice1::ComicBook, office.comicInventory}};
}

} // namespace

bool StorageManager_Office2::CanShowStorage(const PlayerInventoryItem& item) {
    return Economy::HasItemInInventory(item.Id);
}

void StorageManager_Office2::OnFirstFrame() {
    SetStorage();
    // A shelf area bought in play can be stocked at once, not only after the next load.
    Listen(Economy::onPlayersInventoryItemUpdated(), [this](const PlayerInventoryItem&) { ShowOwnedGenres(); });
    truck->Initialize();
    truck->StartMoveToStoragePos();
}

void StorageManager_Office2::SetStorage() {
    for (const auto& storage : allStorages) storage->Self().Hide();
    Simulation::GetModel<Office2Model>().bookStorageList.clear();
    ShowOwnedGenres();
}

void StorageManager_Office2::ShowOwnedGenres() {
    for (const auto& [genre, item] : GenreItems())
        if (item && CanShowStorage(*item)) ShowStorage(genre);
}

void StorageManager_Office2::ShowStorage(BookTypeOffice1 type) {
    auto& shown = Simulation::GetModel<Office2Model>().bookStorageList;
    for (const auto& storage : allStorages) {
        if (storage->Genre() != type || std::ranges::count(shown, storage) > 0) continue;
        storage->Self().Show();
        shown.push_back(storage);
    }
}

} // namespace Quillmont
