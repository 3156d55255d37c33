// The names, rarities and saved progress of the to-do quests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/Quillmont.h"
#include "packages/utility/NamedEnum.h"

namespace Quillmont {

/// A quest's rarity, which picks its row's background.
NAMED_ENUM(DifficultyType, Common, Rare, Epic, Legendary)

/// Every quest there is. A name is the name of the quest's text and the key of its side quest and camera point, so it
/// is spelt as it is stored and looked up, letter for letter.
NAMED_ENUM(QuestID, BuyEnvironment2, BuyEnvironment3, BuyHelperSkin3Times, BuyHelperSkin, BuyManagerSkin,
           BuyMadeSkin2Times, BuyWaiterSkin, BuyJoypack2, BuyJoypac3, BuyJoypack4, MaxUpgradeDesk1, MaxUpgradeDesk2,
           MaxUpgradeDesk3, MaxUpgradeDesk4, MaxUpgradePrinter1, MaxUpgradePrinter2, MaxUpgradePrinter3,
           MaxUpgradeVendingMachine, UnlockPrinter3, UpgradeDesk3, UpgradeMegaDesk, UpgradePrinter1, UpgradePrinter2,
           UpgradeVendingMachine, UseXIncomeBooster, UseFeverBooster, UseMagnetBooster, UseScooterBooster,
           UseVioHelperBooster, ReachTototalRevenue80k, ReachTototalRevenue35k, Deliver1000PaperToDesks,
           Deliver1000BookToStorage, UseChanceWheel, HireHelper3Times, HireHelper1Times, UpgradeManagerSpeed5Times,
           UpgradeManagerCapacity5Times, UpgradeHelperSpeed5Times, UpgradeHelperCapacity5Times, UnlockExchangeMachine,
           UnlockMegaDeskPrinter, Deliver200PaperToCustomerDesk, Deliver200RawBookToScienceDesk,
           Deliver200RawBookToMagicDesk, Deliver200RawBookToMusicDesk, Deliver200RawBookToComicDesk,
           Deliver100ScienceBookToStorage, Deliver200MagicBookToStorage, Deliver200MusicBookToStorage,
           Deliver200ComicBookToStorage, HireCustomerDeskHelper, HireStorageHelper, HireBindingMachineHelper,
           PlayMinigame5Times, GoToOffice2, GoToOffice3, UnlockScienceDesk, UnlockMagicDesk, UnlockMusicDesk,
           UnlockComicDesk, Deliver1000ScienceBookToShelf, Deliver1000MagicBookToShelf, Deliver1000MusicBookToShelf,
           Deliver1000ComicBookToShelf, Deliver200ScienceBookToOrderDesk, Deliver200MusicBookToOrderDesk,
           Deliver200MagicBookToOrderDesk, Deliver500BookToOrderDesk, UpgradeMagicArea, UpgradeScienceArea,
           MaxUpgradeScienceArea, MaxUpgradeMagicArea, MaxUpgradeMusicArea, MaxUpgradeComicArea,
           HireStorageToShelfHelperScience, HireStorageToShelfHelperMagic, HireStorageToShelfHelperComic,
           HireStorageToShelfHelperMusic, UseFever8TimesBooster, BuyHelperSkin6Times, ReachTototalRevenue150k,
           ReachTototalRevenue200k, HireOrderDeskHelper, UseExchangeMachine, UpgradeManagerOffice2,
           UpgradeHelperOffice2, MaxUpgradeVendingMachineOffice2, UpgradeVendingMachineOffice2, UseChanceWheel8Times,
           UpgradeManagerSpeed10Times, UpgradeManagerCapacity10Times, UpgradeHelperSpeed10Times,
           UpgradeHelperCapacity10Times, UseXIncomeBooster2Times, UseMagnetBooster2Times, UseScooterBooster2Times,
           UseVioHelperBooster2Times, BuyWaiterSkin2Times)

/// What is saved of one quest.
struct QuestData {
    std::string Id;
    int CurrentAmount = 0;
    bool IsRewardCollected = false;
};

/// What is saved of one list, as the JSON text that players' devices hold:
/// `{"questDataList":[{"Id":"a","CurrentAmount":3,"IsRewardCollected":false}]}`.
struct QuestDataList {
    std::vector<QuestData> questDataList;

    std::string ToJson() const;
    /// The members that the text holds replace this record's. False, and nothing changed, for a text that is not such
    /// a record.
    bool FromJson(std::string_view text);
};

} // namespace Quillmont
