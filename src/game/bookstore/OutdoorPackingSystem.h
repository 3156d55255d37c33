// The packing table on the pavement, which packs the books brought to it into boxes for the vehicle at the order point,
// and pays once the vehicle has all it ordered.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "game/Quillmont.h"
#include "game/stations/Table.h"

namespace Engine {
class Animator;
class CanvasGroup;
class Image;
} // namespace Engine

namespace Quillmont {

class ActiveBoosterReaction;
class BookHolder;
class BookInstance;
class MakeToken;
class OutdoorPackPool;
class OutdoorPackingBoxAnimation;
class OutdoorVehicle;
class TokenController;
class TokenHolder;

/// The packer behind the table, with the ring that fills while a box is packed.
class OutdoorWorkerAnimation final : public Component {
public:
    void StartPacking(float duration);

    Ref<Animator> workerAnimator;
    RoutineHandle packingRoutine;
    Ref<Image> packFillImg;
    Ref<CanvasGroup> canvasGroup; ///< The ring's: clear while no box is being packed.
    Ref<Object> canvasTransform;  ///< Turned to the camera by its canvas.

private:
    void OnCreated() override;
    Routine Pack(float duration);
    void ShowRing(bool shown);
};

class OutdoorPackingSystem final : public Component, public IinventoryItem {
public:
    static constexpr const char* Prefix = "0/";
    static constexpr const char* Seperator = "/";
    static constexpr const char* kDeliveredKey = "BooksDeliveredToOutdoorTrucks";
    static constexpr int kTokensPerBook = 5;

    /// Absent outside the book store, and before the street orders are bought.
    static Ref<OutdoorPackingSystem>& Instance();

    void CheckOrder();
    void OnVehicleEnteredOrderPoint(OutdoorVehicle& arrived) { vehicle = arrived; }
    void OnPackageJumpEnded() {}
    /// Lays out the pay for an order.
    void EndOrder(int tokens) { StartRoutine(MkeToken(tokens)); }
    void ActiveFever();
    void DeactiveFever();
    void PoppedBook();

    void Set_InventoryID(std::string id) override { _inventoryId = std::move(id); }
    const std::string& ItemInventoryID() const override { return _inventoryId; }

    /// The four holders, by genre in the order of `kOrderGenres`.
    std::array<Ref<BookHolder>, 4> Holders() const { return {scienceHolder, magicHolder, musicHolder, comicHolder}; }

    Notification<> OnPacked; ///< A box has landed on the vehicle.

    bool debug = false;
    bool packing = false;
    Ref<OutdoorVehicle> vehicle;
    float feverSpeedMultiplier = 1;
    Ref<OutdoorPackPool> packPool;
    Ref<BookHolder> scienceHolder, magicHolder, musicHolder, comicHolder;
    Ref<OutdoorWorkerAnimation> workerAnimation;
    Ref<OutdoorPackingBoxAnimation> packingBoxAnimation;
    RoutineHandle packingFeverModeQueueCommand;
    Ref<TokenHolder> tokenHolder;
    Ref<TokenController> tokenController;
    Ref<MakeToken> makeToken;
    Ref<ActiveBoosterReaction> activeBoosterReaction;
    Ref<Object> feverObj;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnUpdate() override { CheckOrder(); }
    void OnDisabled() override;
    /// A book for the order, taken from its holder: a genre drawn at random first, then in order.
    Ref<BookInstance> TakeBook();
    Ref<BookInstance> TryGenre(int genre);
    Routine PackingRoutine(Ref<BookInstance> book, int genre);
    Routine MkeToken(int tokens);
    void SetFever(float multiplier);
    Routine QueueCommand(std::function<void()> command);
    void ApplyPendingFever();

    std::string _inventoryId;
    std::optional<float> _pendingFever; ///< Held until the packing under way ends.
};

/// The first genre tried for a book: science below 0.3, magic below 0.45, music below 0.75, else comic.
int FirstGenreTried(float draw);

} // namespace Quillmont
