// Data folders written by the game when it had only its first office: a player who updates keeps all of it.
#include <gtest/gtest.h>

#include "engine/scene/Scenes.h"
#include "game/kernel/DataManager.h"
#include "game/kernel/Revenue.h"
#include "game/missions/MissionCreator.h"
#include "packages/windows/WindowController.h"
#include "play/bot/Bot.h"
#include "play/bot/Survey.h"
#include "support/Play.h"
#include "support/SavedFolder.h"

namespace Quillmont {
namespace {

using enum MissionID;

/// What the game showed when each folder was last closed, and the mission that it is at today.
struct OldSave {
    const char* folder;
    MissionID mission;
    int cash, gems, tickets;
    int managerCapacityLevel;
};

constexpr OldSave kSaves[] = {
    {"office1-midway", GetSkin, 6390, 2, 2, 1},
    // The way to the book store came after the first office's last mission: a player who had ended it goes on there.
    {"office1-finished", UnlockOffice2, 1189, 166, 2, 16},
};

/// The folders were last played on the driver's clock, 2027-01-05 at 10:00.
const int64_t kNextDay = RuntimeOptions{}.wallClock + 24 * 3600;

/// Waits through the intro and the loading screen into the office that was played last.
void ReachTheOffice(Play& play) {
    for (int second = 0; second < 60 && Scenes::CurrentName() != "Office1"; ++second) play.Wait(1);
    ASSERT_EQ(Scenes::CurrentName(), "Office1");
    play.Wait(2);
}

TEST(OldSave, OpensFromTheIntroWithAllItsProgressAndPlaysOn) {
    for (const OldSave& save : kSaves) {
        SCOPED_TRACE(save.folder);
        CopiedSave folder(save.folder);
        // The player comes back a day later, the day's rest over.
        Play play{{.mission = "", .scene = "", .runtime = {.dataFolder = folder.Path(), .wallClock = kNextDay}}};
        ReachTheOffice(play);

        ASSERT_TRUE(MissionCreator::Instance()->GetCurrentMission());
        EXPECT_EQ(MissionCreator::Instance()->GetCurrentMission()->ID, save.mission);
        EXPECT_EQ(play.Cash(), save.cash);
        EXPECT_EQ(play.Gems(), save.gems);
        EXPECT_EQ(play.Tickets(), save.tickets);
        EXPECT_EQ(DataManager::GetOfficeInt(1, OfficeDataName::ManagerCapacityLevel), save.managerCapacityLevel);

        // Playing on reaches the next mission, or earns in a finished office, and what it gains is kept.
        const int revenue = Revenue::GetTotalRevenue();
        MissionID reached = save.mission;
        const auto& missions = MissionCreator::Instance()->missionModel;
        const auto current = std::ranges::find(missions, save.mission, [](const auto& mission) { return mission->ID; });
        if (save.mission != UnlockOffice2) {
            Bot bot(play);
            reached = (*std::next(current))->ID;
            EXPECT_TRUE(bot.PlayUntil(reached, 6 * 60));
        } else {
            // The staff work on by themselves; the cash that they make waits to be taken. The way to the book store
            // costs far more than this short play earns.
            if (WindowController::IsDialogShowing(WindowType::DailyRewardsPopup)) {
                play.Tap("DailyRewardsPopup/panel/close");
            }
            play.Wait(30);
            const Spots piles = Survey::CashPiles();
            const auto fullest = std::ranges::max_element(piles, {}, &Spot::amount);
            ASSERT_NE(fullest, piles.end());
            play.WalkTo(fullest->zone->Position());
            play.Wait(3);
            EXPECT_GT(Revenue::GetTotalRevenue(), revenue);
        }
        const int earned = Revenue::GetTotalRevenue();
        play.Restart();
        ReachTheOffice(play);
        EXPECT_EQ(Revenue::GetTotalRevenue(), earned);
        EXPECT_EQ(Survey::Mission(), reached);
    }
}

// The player who had ended the first office before the book store existed earns the way there, rides the elevator and
// opens the store, and the first office keeps what it had.
TEST(LongOldSave, TheFinishedFirstOfficePlaysOnIntoTheBookStore) {
    CopiedSave folder("office1-finished");
    Play play{{.mission = "", .scene = "", .runtime = {.dataFolder = folder.Path(), .wallClock = kNextDay}}};
    ReachTheOffice(play);
    Bot bot(play);
    ASSERT_TRUE(bot.PlayUntilIn("Office2", 60 * 60)) << "stuck at " << NameOf(Survey::Mission());
    ASSERT_TRUE(bot.PlayUntil(DeliverBookToScienceShelfOff2, 10 * 60)) << "stuck at " << NameOf(Survey::Mission());
    EXPECT_EQ(DataManager::GetOfficeInt(1, OfficeDataName::ManagerCapacityLevel), 16);

    const int earned = Revenue::GetTotalRevenue();
    play.Restart();
    ASSERT_TRUE(play.RunUntil([] { return Scenes::CurrentName() == "Office2"; }, 60)) << Scenes::CurrentName();
    play.Wait(2);
    EXPECT_GE(Revenue::GetTotalRevenue(), earned);
    EXPECT_TRUE(bot.PlayUntil(DeliverBookToScienceShelfOff2, 0)) << "the store's missions are kept";
    EXPECT_EQ(DataManager::GetOfficeInt(1, OfficeDataName::ManagerCapacityLevel), 16);
}

} // namespace
} // namespace Quillmont
