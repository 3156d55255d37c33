// The authored quest lists and chest tracks keep the rules that the service relies on.
#include <map>
#include <set>

#include "game/localization/LocalizationManager.h"
#include "game/quests/QuestManager.h"
#include "support/TestRuntime.h"

namespace Quillmont {
namespace {

// The runtime is declared first because members are built in that order, so the catalogue is
// loaded while a runtime exists.
struct QuestContent : testing::Test {
    TestRuntime runtime;
    QuestCatalogue& catalogue = QuestCatalogue::Load();
};

TEST_F(QuestContent, ListsHoldTheirOfficesQuestsOnceWithTextsAndNoSharedCounters) {
    // Shared by the lists, unlike the two sets below. Counters are kept in the store under their
    // key alone, so two quests with one key would add to each other's count even if they belong to
    // different offices.
    std::map<std::string, std::string> writers;
    for (size_t list = 0; list < catalogue.lists.size(); ++list) {
        std::set<std::string> ids;
        std::set<QuestID> kinds;
        for (const auto& quest : catalogue.lists[list].quests) {
            EXPECT_TRUE(ids.insert(quest->Id).second) << quest->Id;
            EXPECT_TRUE(kinds.insert(quest->ID).second) << NameOf(quest->ID);
            EXPECT_TRUE(LocalizationManager::HasText(NameOf(quest->ID))) << NameOf(quest->ID);
            EXPECT_TRUE(LocalizationManager::HasText(quest->GetQuestDescription())) << quest->Id;
            EXPECT_TRUE(quest->icon && quest->sidQuestIcon) << quest->Id;
            EXPECT_FALSE(quest->RewardData.empty()) << quest->Id;
            // The quest ids are ordered by office: those of the first list go no further than
            // UnlockComicDesk, and those of the second start at Deliver1000ScienceBookToShelf. A
            // quest in the wrong list, or an id in the wrong place of the enum, fails here.
            if (list == 0) EXPECT_LE(quest->ID, QuestID::UnlockComicDesk) << quest->Id;
            if (list == 1) EXPECT_GE(quest->ID, QuestID::Deliver1000ScienceBookToShelf) << quest->Id;
            // An empty key means that the quest keeps no counter, so it cannot clash with another.
            if (const std::string key = quest->CounterKey(); !key.empty()) {
                const auto [writer, added] = writers.emplace(key, quest->Id);
                EXPECT_TRUE(added) << quest->Id << " and " << writer->second << " both write " << key;
            }
        }
    }
    EXPECT_TRUE(catalogue.lists[2].quests.empty()) << "the third office's list is never shown, nor claimed";
    for (const QuestID side :
         {QuestID::UpgradePrinter2, QuestID::MaxUpgradeDesk1, QuestID::MaxUpgradeDesk2, QuestID::UpgradeVendingMachine,
          QuestID::UseMagnetBooster, QuestID::MaxUpgradeDesk3, QuestID::UseScooterBooster, QuestID::BuyEnvironment2}) {
        EXPECT_EQ(std::ranges::count_if(catalogue.lists[0].quests, [side](const auto& q) { return q->ID == side; }), 1)
            << NameOf(side);
    }
}

TEST_F(QuestContent, EveryTrackHasThreeChestsThatItsQuestsCanReach) {
    for (size_t list = 0; list < catalogue.chests.size(); ++list) {
        const QuestChestSo& track = catalogue.chests[list];
        ASSERT_EQ(track.chestData.size(), 3u) << list;
        // Adds up the chests, as each asks for its own points on top of those before it. With
        // requirements of 10, 20 and 30 a track needs 60, and six quests worth 10 points each are
        // just enough.
        int needed = 0;
        std::set<std::string> names; // A chest is told from the next one by its name.
        for (const QuestChestData& chest : track.chestData) {
            needed += chest.xpRequirAmount;
            EXPECT_TRUE(names.insert(chest.chestName).second) << chest.chestName;
            EXPECT_TRUE(LocalizationManager::HasText(chest.chestName)) << chest.chestName;
            EXPECT_TRUE(chest.smallIcon && chest.bigIcon) << chest.chestName;
            EXPECT_FALSE(chest.ChestRewardData.empty()) << chest.chestName;
            std::set<RewardType> types;
            for (const auto& reward : chest.ChestRewardData) {
                EXPECT_TRUE(types.insert(reward.Type).second) << chest.chestName;
            }
        }
        const size_t quests = catalogue.lists[list].quests.size();
        // A list without quests, such as the third, can never earn points, so its track is let
        // off.
        if (quests > 0) EXPECT_GE(int(quests) * track.xpAmountPerQuest, needed) << list;
    }
}

} // namespace
} // namespace Quillmont
