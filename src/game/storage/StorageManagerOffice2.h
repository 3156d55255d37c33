#pragma once

#include <vector>

#include "game/storage/BookStorage.h"

namespace Corvex {
struct PlayerInventoryItem;
}

namespace Quillmont {

class RecycleGoat;
class Truck_Office2;

/// Shows the book storages of the genres whose shelf area is owned, registers them for the helpers, and sends the
/// truck on its first delivery. A genre bought later brings its storages at once.
class StorageManager_Office2 final : public Component {
public:
    /// Whether the player owns an item of that id.
    static bool CanShowStorage(const PlayerInventoryItem& item);

    /// Hides every storage, then shows those of the owned genres.
    void SetStorage();
    /// Shows and registers the storages of the genre, in list order; those already shown stay as they are.
    void ShowStorage(BookTypeOffice1 type);

    Ref<Truck_Office2> truck;
    Ref<RecycleGoat> trash;
    std::vector<Ref<BookStorage>> allStorages;

private:
    void OnFirstFrame() override;
    void ShowOwnedGenres();
};

} // namespace Quillmont
