#pragma once

#include <vector>

#include "game/kernel/DataAssets.h"
#include "game/kernel/Factories.h"
#include "game/kernel/UpgradeValues.h"
#include "packages/economy/EconomyItems.h"
#include "packages/events/Simulation.h"

namespace Quillmont {

/// Names the shared objects that every office has. The scene fills it and its controller registers it; it stays
/// registered after the scene has gone, with its scene objects absent.
struct OfficeModel {
    bool _IsProfileTutorial = false;
    bool _DontShowInterstatial = false; ///< A tutorial runs, which no advert may interrupt.

    // Data assets
    Ref<OfficeManager> officeManager;
    Ref<OfficeInformation> officeInitData;
    Ref<GamePlayDataSO> gamePlayDataSO;
    Ref<UpgradeSystem> upgradeSystem;
    Ref<ScooterData> scooterData;
    Ref<BossRewardSo> bossRewardSo;
    Ref<CustomerSkinSo> customerSkinSo;
    HelperData helperScooterData;

    // What a token is worth
    CurrencyExchangeItem normalCurrency;
    CurrencyExchangeItem xIncomeCurrency; ///< While double income runs.

    // Pools and factories
    Ref<TokenPoolSO> tokenPool;
    Ref<TokenPoolSO_Gem> tokenPool_Gem;
    TokenFactory tokenfactory_BossGift;
    VendingMachineFactory vecndingMachineFactory;
    ExchangeMachineFactory exchangeMachineFactory;
    HRRoomFactory hrRoomFactory;
    ManagerRoomFactory managerRoomFactory;
    StorageHelperFactory storageHelperFactory;
    CustomerFactory customerFactory;
    CashierTableFactory cashierFactory;

    // Scene objects
    Ref<PlayerMovementController> player;
    Ref<CameraRig> virtualCamera;
    Ref<Object> spawnPoint;      ///< Where the boss appears for the first meeting.
    Ref<Object> exitPoint;       ///< Where he leaves.
    Ref<Object> envPointsParent; ///< Its children are the stops of the VIP helper's tour.
    Ref<Zone> VIPHelperZone;
    Ref<HRRoom> hrRoom;
    Ref<BoosterController> boosterController;
    Ref<CustomerManagerBase> customerManager;
    Ref<Revenue> revenue;
    Ref<ParticleFlow> particleFlow;
    Ref<GuideLineController> guideLine;
    Ref<AdBreakInController> adBreakInController;
    Ref<ExchangeManager> exchangeManager;
    Ref<ShopManager> shopManager;
    Ref<LeaderBoardManager> leaderBoardManager;
    Ref<LockerRoomManager> lockerRoomManager;
    Ref<Object> skinRoomCam; ///< Looks at the locker room while its window is open; absent without one.

    // The HUD
    Ref<MainPanel> mainPanel;
    Ref<FeedBackManager> feedBackManager;
    Ref<Object> cashPos;
    Ref<Object> gemPos;
    Ref<Object> ticketPos;

    // Filled during play
    std::vector<Ref<CustomerBase>> customersList;
    std::vector<Ref<Cashier>> cashierList;
};

/// The record of the office that runs, or ran last.
inline OfficeModel& CurrentOffice() {
    return Simulation::GetModel<OfficeModel>();
}

} // namespace Quillmont
