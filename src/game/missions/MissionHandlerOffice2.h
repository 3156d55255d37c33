#pragma once

#include "game/missions/GuideActions.h"
#include "game/missions/MissionCreator.h"

namespace Quillmont {

/// Starts the book store's missions, and turns what happens in play into their progress.
class MissionHandlerOffice2 final : public Component, public GuideActions {
public:
    /// Absent outside the book store.
    static Ref<MissionHandlerOffice2>& Instance() { return Simulation::GetModel<Ref<MissionHandlerOffice2>>(); }

    /// A mission is current, inside the list.
    bool CanCheckMission() const;
    /// Opens the welcome window over the rate-us window, a second from now, unless its gift was claimed.
    void ShowStartReward();
    static void Show2XIncomBooster();
    /// Points the shelf delivery's pointer at the science area, or back at its storage.
    void ChangePointer(MissionID id, bool toShelf);

    Ref<MissionCreator> missionCreator;
    bool canDeliverBook = false; ///< The shelf delivery's pointer is at the science area.
    Ref<Object> storagePos;      ///< Where the science books are taken.
    Ref<Object> scienceAreaPos;  ///< Where they are put.

    static constexpr float kWelcomeDelay = 1;

private:
    void OnCreated() override { Instance() = this; }
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnBookTaken();
    void OnBookShelved();
};

} // namespace Quillmont
