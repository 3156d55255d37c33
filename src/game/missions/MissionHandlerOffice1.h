#pragma once

#include "engine/scene/Template.h"
#include "game/missions/GuideActions.h"
#include "game/missions/MissionCreator.h"
#include "packages/economy/EconomyItems.h"

namespace Quillmont {

struct PlayerTransportingPaper;

/// Starts the first office's missions, and turns what happens in play into their progress.
class MissionHandlerOffice1 final : public Component, public GuideActions {
public:
    /// Absent outside the first office.
    static Ref<MissionHandlerOffice1>& Instance() { return Simulation::GetModel<Ref<MissionHandlerOffice1>>(); }

    bool CanShowPrinterUpgradeZone() const { return missionCreator->IsDone(MissionID::UpgradePrinter1); }
    bool CanShowDeskUpgradeZone() const { return missionCreator->IsDone(MissionID::UpgradeDesk); }
    /// The decor's window opens from its floor ring once its introduction is over.
    bool CanEnvironmentTabClick() const { return missionCreator->IsDone(MissionID::GetEnvironment); }
    /// The bar game's zone closes with each visit once its introduction is over.
    bool DoDoneMinigameMission() const { return missionCreator->IsDone(MissionID::OnBoardMinigameBar); }
    /// The bar game was played to its end.
    static void DoneMinigameMission();
    /// Counts one full truck, also before its mission has come up.
    void Fill4TruckMission();
    /// Sends the boss to greet a new player.
    void ProfileTutorial();
    void ShopBtnTut() { shopNaration->Show(); }
    /// Starts the decor's introduction, which no advert may interrupt.
    void EnvironmentTut();
    /// Starts the locker room's introduction in the same way. No mission runs it: the locker window leads the first
    /// skin's purchase by itself.
    void SkinTut();
    /// Lets the storage hand its boxes to the trucks.
    static void StartTransportStorage();
    void ToDoBtnTut() { toDoNaration->Show(); }
    void MapBtnTut() { mapNaration->Show(); }

    Ref<MissionCreator> missionCreator;
    Ref<PlayerInventoryItem> printerInventoryItem; ///< The first printer.
    Ref<PlayerInventoryItem> deskInventoryItem;    ///< The first desk.
    Ref<PlayerInventoryItem> deskInventoryItem2;   ///< The second.
    Ref<Object> printer1Pos, desk1Pos;             ///< The two ends of a delivery trip.
    Template bossTemplate;
    Ref<Object> profileNaration;      ///< The walkthrough that follows his greeting.
    Ref<Object> toDoNaration;         ///< Introduces the to-do list.
    Ref<Object> shopNaration;         ///< Introduces the shop.
    Ref<Object> mapNaration;          ///< Introduces the map; the trip back from it ends the mission.
    Ref<Object> envNaraton;           ///< Introduces the decor.
    Ref<Object> skinNaraton;          ///< Introduces the locker room; may be absent.
    int unlockJoyRoomRevenue = 11000; ///< The lifetime revenue at which the joy room opens.

private:
    void OnCreated() override { Instance() = this; }
    void OnEnabled() override;
    void OnFirstFrame() override;
    void StartMissions();
    /// Passes the bar game's introduction, which a restart would leave without its game.
    void CheckMinigame();
    /// Passes the missions that what the player owns shows to be behind him.
    void CheckInventory();
    template <class Trigger>
    void EndOn(MissionID id);
    void SkipPickUpIfCarrying();
    void OnPaperTaken();
    void OnPaperDelivered(const PlayerTransportingPaper& delivery);
    void CountTrip();
    void Count();

    bool canDeliverPaperCount = false; ///< Paper was picked up since the last counted trip.
};

} // namespace Quillmont
