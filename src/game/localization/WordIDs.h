#pragma once

#include "packages/utility/NamedEnum.h"

namespace Quillmont {

// clang-format off
/// The texts that code can name with the compiler's help. `Font` stands for no text at all.
/// A further text needs no value here: its name in a file of assets/texts/ is enough.
NAMED_ENUM(WordIDs,
    Font, ChooseOfficeName, GetStartReward, UnlockPrinter1, UnlockDesk1, DeliverPapers2Times, CollectMoney,
    DeliverPapers1, HireHelper, UpgradeDesk, UnlockDesk2, GetRewardAfterUnlockDesk2, UpgradePrinter1, UnlockPrinter2,
    OnBoardToDo, HireHelper2, UnlockCustomerDesk, DeliverPaperToCustomerDesk1, ShopBtnShowing, UnlockManager,
    FirstChanceWheel, GetEnvironment, GetSkin, FreeFeverMode, EarnCashForSkin, UpgradeDesk2, UnlockScienceDesk,
    UnlockBindingMachine, ComeBossBookzone, UnlockPrinterInBookzone, DropPaperToBindingMachine, CollectRawBook,
    DropRawBook, CollectBook, DropBook, FreeSkate, DeliverBooksToStorage, OnBoardFillTruck, OnBoardMap,
    LeaderBoardOnBoarding, DeliverPaperToCustomerDesk2, SecendChanceWheel, EarnCashForUnlockDesk2, DeliverPapers2,
    UpgradeManager, FirstUpgradeHelper, UnlockHackerDesk, CollectGem, UnlockBar, ComeBossJoyroom, OnBoardMood,
    OnBoardMinigameBar, EarnCashForUnlockMegaDesk, UnlockMegaDesk, HireHelper3, Fill4Truck, UnlockOffice2,
    UnlockMagicDesk, UnlockMusicDesk, UnlockComicDesk, HireCustomerDeskHelper, HireBindingMachineHelper,
    HireStorageHelper, UnlockMegaDeskPrinter, UnlockVendingMachine, UnlockDesk3, UnlockExchangeMachine, End,
    MissionCompleted, GetStartRewardOff2, UnlockCashierOff2, HireStorageHelperOff2, UnlockScienceShelfAreaOff2,
    DeliverBookToScienceShelfOff2, FreeXIncom, CheckOnTheCustomersOff2, HireScienceAreaHelperOff2,
    UnlockVendingMachineOff2, EarnCashForUpgradeScienceAreaOff2, UpgradeScienceAreaOff2,
    HireCashierCounterHelperOff2, UnlockMagicShelfAreaOff2, UnlockOutDoorOff2, GetStartRewardOff3, UnlockCashierOff3,
    UnlockScienceLibraryOff3, UnlockScienceLibraryDesk1Off3, VipHelper, Magnet, Skate, NoAds, SuperPack, MegaPack,
    LegendaryPack, HackerPack, FistFullOfGems, BagOfGems, ChestOfGems, PileOfGems, StashOfGems, BagOfTicket,
    NoThanks, OfferPacks, NewSkin, NewEnvironment, UseBrandNewFurnishings, UnlockLuxuryFurnishings,
    UpgradeHelperSkin, GemPack, TicketPack, BoosterPack, TicketExplain, ChangeCompanyName, Reward, Claim,
    BossRewardDesc00, BossRewardDesc01, BossDialogeProfile, Mission, BossRewardDesc02, Profile, Name, Logo, Save,
    Cancel, HireMe, EnvironmentOnBoardDesc, ShopOnBoardDesc, HireMeForCustomerDesk, EnvironmentFirstPackDesc,
    FollowMe, WeNeedBooksHere, unlockTheJoyRoomToImproveTheEmployeesMood, MapOnBoardDesc, LeaderBoardOnBoardDesc,
    HireMeForThisMachine, HireMeToCollectTheBooks, ImproveMood, GreatJobComeBackTomarrow, NextDay, WorkNow,
    BuyEnvironment2, BuyEnvironment3, BuyHelperSkin3Times, BuyHelperSkin, BuyManagerSkin, BuyMadeSkin2Times,
    BuyWaiterSkin, BuyJoypack2, BuyJoypac3, BuyJoypack4, MaxUpgradeDesk1, MaxUpgradeDesk2, MaxUpgradeDesk3,
    MaxUpgradePrinter1, MaxUpgradePrinter2, MaxUpgradeVendingMachine, UnlockPrinter3, UpgradeDesk3, UpgradeMegaDesk,
    UpgradePrinter2, UpgradeVendingMachine, UseXIncomeBooster, UseFeverBooster, UseMagnetBooster, UseScooterBooster,
    UseVioHelperBooster, ReachTototalRevenue80k, ReachTototalRevenue35k, Deliver1000PaperToDesks,
    Deliver1000BookToStorage, UseChanceWheel, HireHelper3Times, HireHelper1Times, UpgradeManagerSpeed5Times,
    UpgradeManagerCapacity5Times, UpgradeHelperSpeed5Times, UpgradeHelperCapacity5Times,
    Deliver200PaperToCustomerDesk, Deliver200RawBookToScienceDesk, Deliver200RawBookToMagicDesk,
    Deliver200RawBookToMusicDesk, Deliver200RawBookToComicDesk, Deliver100ScienceBookToStorage,
    Deliver200MagicBookToStorage, Deliver200MusicBookToStorage, Deliver200ComicBookToStorage, PlayMinigame5Times,
    GoToOffice2, GoToOffice3, BossReward, DeskUpgrade, Speed, MegaDeskUpgrade, PrinterUpgrade, Capacity, Office1,
    Office2, Office3, ToDoList, LeaderBoard, Environment, DailyRewards, PassiveIncome, Collect, ChanceWheel, Spin,
    Deliver1000ScienceBookToShelf, Deliver1000MagicBookToShelf, Deliver1000MusicBookToShelf,
    Deliver1000ComicBookToShelf, Deliver200ScienceBookToOrderDesk, Deliver200MusicBookToOrderDesk,
    Deliver200MagicBookToOrderDesk, Deliver500BookToOrderDesk, UpgradeMagicArea, UpgradeScienceArea,
    MaxUpgradeScienceArea, MaxUpgradeMagicArea, MaxUpgradeMusicArea, MaxUpgradeComicArea,
    HireStorageToShelfHelperScience, HireStorageToShelfHelperMagic, HireStorageToShelfHelperComic,
    HireStorageToShelfHelperMusic, UseFever8TimesBooster, BuyHelperSkin6Times, ReachTototalRevenue150k,
    ReachTototalRevenue200k, HireOrderDeskHelper, UseExchangeMachine, UpgradeManagerOffice2, UpgradeHelperOffice2,
    MaxUpgradeVendingMachineOffice2, UpgradeVendingMachineOffice2, UseChanceWheel8Times, UpgradeManagerSpeed10Times,
    UpgradeManagerCapacity10Times, UpgradeHelperSpeed10Times, UpgradeHelperCapacity10Times, UseXIncomeBooster2Times,
    UseMagnetBooster2Times, UseScooterBooster2Times, UseVioHelperBooster2Times, Congratulation, FistfullOfTicket,
    FistfullOfTicketDesc, DeliverBookToPigOff3, XIncom, FeverMode, Scooter, RunFaster, FullUpgradeEveryone,
    CollectAllTheMoney, AFullUpgradedHelper, RewardCollection, Unlimited, UnlockScienceShelves, UnlockCashierCounter,
    Deliver200BooksToTheTrucks, UnlockMagicShelves, HireHelpers, UnlockFirstJoyroom, UnlockTheBookzone,
    FillTheStoargeOfTheOffice, Manager, Helpers, Waitress, Boss, Locker, Hr, Storage)
// clang-format on

} // namespace Quillmont
