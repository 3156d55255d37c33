#pragma once

#include <memory>
#include <string>

#include "game/kernel/Office2Model.h"
#include "game/office/GameController.h"
#include "packages/economy/Economy.h"

namespace Quillmont {

/// Starts the book store and drives the message bus while it runs.
class Office2Controller final : public GameControllerBase {
public:
    /// Absent outside the book store.
    static Ref<Office2Controller>& Instance() { return Simulation::GetModel<Ref<Office2Controller>>(); }

    const std::shared_ptr<Office2Model> office2Model = std::make_shared<Office2Model>();
    /// The street orders' unlock zone. It starts hidden, and shows once two genres are owned.
    Ref<Object> bookOrderUnlockZone;

    /// Grant a genre without charging its price; the scene's controls call them.
    void PurchaseScience() { Purchase(office2Model->scienceInventory); }
    void PurchaseMagic() { Purchase(office2Model->magicInventory); }
    void PurchaseMusic() { Purchase(office2Model->musicInventory); }
    void PurchaseComic() { Purchase(office2Model->comicInventory); }
    /// Tells how a grant went.
    static void PurchaseItem(Economy::Result result, const std::string& message);
    void UnlockStorageShelf() {}
    void ShowBookOrderZone();
    /// Looks at the door for 5 s, beginning 1 s from now.
    void ShowDoor();
    /// Parks every sheet that the paper pool left out in the scene.
    static void ClearPool();

    /// How many of the four genres the player owns.
    int OwnedGenres() const;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDisabled() override;
    bool IsCurrent() const { return Instance().Get() == this; }
    void Purchase(const Ref<PlayerInventoryItem>& genre);
};

} // namespace Quillmont
