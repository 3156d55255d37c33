// A minute of play in each office, from a data folder that the bot left midway through it: short enough for every
// build, the slow checked ones too.
#include <gtest/gtest.h>

#include "engine/scene/Scenes.h"
#include "game/kernel/Revenue.h"
#include "game/missions/MissionCreator.h"
#include "play/bot/Bot.h"
#include "play/bot/Survey.h"
#include "support/Play.h"
#include "support/SavedFolder.h"

namespace Quillmont {
namespace {

using enum MissionID;

struct SavedOffice {
    const char* folder;
    const char* scene;
    MissionID mission; ///< The one that was current when the folder was left.

    friend void PrintTo(const SavedOffice& save, std::ostream* out) { *out << save.folder; }
};

constexpr SavedOffice kSaves[] = {
    {"played-office1", "Office1", UnlockBar},
    {"played-office2", "Office2", UpgradeScienceAreaOff2},
    {"played-office3", "Office3", PigMissionOff3},
};

/// The folders were last played on the driver's clock; the player comes back the next day.
const int64_t kNextDay = RuntimeOptions{}.wallClock + 24 * 3600;

class SavedOfficeTest : public testing::TestWithParam<SavedOffice> {};

TEST_P(SavedOfficeTest, OpensWhereItWasLeftAndPlaysAMinuteOn) {
    const SavedOffice& save = GetParam();
    CopiedSave folder(save.folder);
    Play play{{.mission = "", .scene = "", .runtime = {.dataFolder = folder.Path(), .wallClock = kNextDay}}};
    ASSERT_TRUE(play.RunUntil([&save] { return Scenes::CurrentName() == save.scene; }, 60)) << Scenes::CurrentName();
    play.Wait(1);
    ASSERT_EQ(Survey::Mission(), save.mission);

    // A minute of the bot, which earns or goes on with the missions; nothing that it does may raise an error.
    const int revenue = Revenue::GetTotalRevenue();
    Bot bot(play);
    (void)bot.PlayUntil(End, 60);
    EXPECT_EQ(Scenes::CurrentName(), save.scene);
    EXPECT_TRUE(Revenue::GetTotalRevenue() > revenue || Survey::Mission() != save.mission)
        << "neither earned nor went on from " << NameOf(save.mission);
}

INSTANTIATE_TEST_SUITE_P(, SavedOfficeTest, testing::ValuesIn(kSaves),
                         [](const auto& info) { return std::string(info.param.scene); });

} // namespace
} // namespace Quillmont
