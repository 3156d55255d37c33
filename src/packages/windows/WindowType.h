#pragma once

#include "packages/utility/NamedEnum.h"

namespace Corvex {

// clang-format off
/// The kinds of window. A kind's name is the key of its template.
NAMED_ENUM(WindowType,
    OkPopup, YesNoPopup, UpgradePlayer, HelperUpgrade, ManagerUpgrade, SupplyUpgrade, OfficeLoadingPanel,
    MapBranchPopUp, MapBranchLocked, Reserved9, ScooterPopup, DailyQuestPopup, Notification, InterstitialRewardPopup,
    NewBranchPopup, BossPopup, Reserved16, ErrorNotification, MagnetPopup, XIncomePopup, BoosterPopup, InternetPopup,
    PrinterUpgradePopup, DeskSetupUpgradePopup, FourDeskSetupUpgradePopup, JoyRoomUnlockPopup, SettingPopup,
    RewardCollectionPopup, ShopPopup, BindingMechinePopup, CustomPopup, SpinWheelPopup, BossOnboardPopUp, Reserved33,
    BossRewardPopup, GemCraftPopup, JoyroomShowADPopup, DailyRewardsPopup, LoadingMap, OfficePropertiesPopUp,
    ExchangePopup, ClosedOfficePopup, OfferPopup_Custom, Reserved43, LeaderBoardPopup, QuestChestReward, Reserved46,
    LockerRoomPopUp, DayFinisherPopUp, ShelfAreaUpgradePopup, LockZonePopup, Office2WelcomePopUp, SumoPopUp,
    PassiveIncomePopup, Office2MinigamePopup, RateusPopup)
// clang-format on

/// What happens when a window is asked for while another is current.
enum class WindowShowType {
    DONT_SHOW_IF_OTHERS_SHOWING, ///< The new one is destroyed unseen.
    REPLACE_CURRENT,             ///< The current one is closed.
    STACK,                       ///< The current one is hidden until the new one is gone.
    SHOW_PREVIOUS,               ///< The new one is shown without being put on the stack.
    OVER_CURRENT,                ///< Both stay in view.
};

} // namespace Corvex
