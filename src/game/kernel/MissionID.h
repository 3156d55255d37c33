#pragma once

#include "packages/utility/NamedEnum.h"

namespace Quillmont {

// clang-format off
/// Names every mission of every office. The order here is not the order of play.
NAMED_ENUM(MissionID,
    None, GetStartReward, UnlockPrinter1, UnlockDesk1, CollectMoney, UnlockDesk2,
    GetRewardAfterUnlockDesk2, UpgradeDesk, GetSkin, HireHelper, GetRewardAfterUnlockHr,
    GetEnvironment, FirstChanceWheel, UpgradePrinter1, UnlockPrinter2, FirstUpgradeHelper,
    UnlockMegaDesk, FreeFeverMode, UnlockManager, ShopBtnShowing, SecendChanceWheel,
    UnlockHackerDesk, CollectGem, UpgradeManager, SecendUpgradeHelper, GetJoyroomReward,
    ComeBossJoyroom, GoPlayerToJoyroom, ComeBossBookzone, UnlockPrinterInBookzone,
    UnlockBindingMachine, DropPaperToBindingMachine, CollectBook, DropBook, UpgradeMegaDesk,
    UnlockOffice2, End, EarnCashForUnlockDesk2, EarnCashForChanceWheel,
    EarnCashForUpgradeHelperFirst, EarnCashForUnlockMegaDesk, EarnCashForUpgradeHelperSecond,
    EarnCashForUpgradeMegaDesk, EarnCashForBookZone, FillStorage, UpgradeDesk2, HireHelper2,
    HireHelper3, UnlockPrinterMegaDesk, UnlockDesk4, Upgrade2Desks, UnlockExchangeMachine,
    DeliverPapers1, DeliverColoredPapers, DeliverPapers5Times, DeliverPapers2,
    LeaderBoardOnBoarding, ChooseOfficeName, UnlockScienceDesk, CollectRawBook, DropRawBook,
    DeliverPapers2Times, mapBtnShowing, EarnCashForSkin, EarnCashForJoyroom, EarnCashForBookStore,
    UnlockCustomerDesk, DeliverPaperToCustomerDesk1, DeliverPaperToCustomerDesk2, UnlockBar,
    FreeSkate, DeliverBooksToStorage, OnBoardMinigameBar, OnBoardMood, UnlockBindingMachine02,
    OnBoardToDo, OnBoardFillTruck, Fill4Truck, GetStartRewardOff2, UnlockCashierOff2,
    HireStorageHelperOff2, UnlockScienceShelfAreaOff2, EndMissionOff2, GetStartRewardOff3,
    UnlockCashierOff3, UnlockScienceLibraryOff3, UnlockScienceLibraryDesk1Off3, EndMissionOff3,
    OnBoardMap, DeliverBookToScienceShelfOff2, FreeXIncom, CheckOnTheCustomersOff2,
    HireScienceAreaHelperOff2, EarnCashForUpgradeScienceAreaOff2, UpgradeScienceAreaOff2,
    HireCashierCounterHelperOff2, UnlockMagicShelfAreaOff2, UnlockOutDoorOff2, HireStorageHelper,
    HireCustomerDeskHelper, HireBindingMachineHelper, UnlockDesk3, UnlockMegaDeskPrinter,
    UnlockMusicDesk, UnlockMagicDesk, UnlockComicDesk, UnlockVendingMachine,
    UnlockVendingMachineOff2, PigMissionOff3, DeliverBookToPigOff3)
// clang-format on

} // namespace Quillmont
