// The whole game, played by input from an empty data folder: the first office, the elevator, the book store, the map
// and the library, each to its last mission and built out, at the pace that a newcomer should find.
#include <gmock/gmock.h>

#include <span>

#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "game/missions/MissionCreator.h"
#include "play/Monkey.h"
#include "play/bot/Bot.h"
#include "play/bot/Survey.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

using enum MissionID;

constexpr double kMinute = 60;
constexpr double kLongestOffice = 90 * kMinute;

/// From the intro, as a player who has just installed the game, with every feature as it ships.
PlayOptions NewGame(uint64_t seed) {
    return {.mission = "", .scene = "", .runtime = {.seed = seed}};
}

std::string Whereabouts() {
    return "stuck at " + NameOf(Survey::Mission()) + " in " + Scenes::CurrentName();
}

std::vector<MissionID> MissionList() {
    std::vector<MissionID> ids;
    for (const auto& mission : MissionCreator::Instance()->missionModel) ids.push_back(mission->ID);
    return ids;
}

/// How each office must go: its early missions take at most 2 minutes each and the others at most 6, and the office,
/// from coming in to its last mission, and in the later offices with nothing left to buy, so long.
struct Pace {
    const char* scene;
    size_t earlyMissions;
    double atLeast, atMost;
};

constexpr Pace kOffices[] = {
    {"Office1", 15, 45 * kMinute, 90 * kMinute},
    {"Office2", 5, 30 * kMinute, 60 * kMinute},
    {"Office3", 4, 30 * kMinute, 60 * kMinute},
};

/// What the bot did in one office: the missions that ended there, and when it came in, was done and left.
struct Stay {
    double cameIn = 0, done = 0, left = 0;
    size_t missions = 0; ///< The office's, its last one too.
    std::vector<Bot::Milestone> ended;
};

/// Plays every office in turn, from the intro to the library built out, and tells how each went.
std::vector<Stay> PlayTheWholeGame(uint64_t seed) {
    Play play{NewGame(seed)};
    Bot bot(play);
    std::vector<Stay> stays;
    for (const Pace& office : kOffices) {
        SCOPED_TRACE(office.scene);
        // The first office is reached through the intro; each later one by the way that the one before leads on.
        const bool first = office.scene == kOffices[0].scene;
        EXPECT_TRUE(bot.PlayUntilIn(office.scene, first ? kMinute : kLongestOffice)) << Whereabouts();
        if (Scenes::CurrentName() != office.scene) break;
        if (!stays.empty()) stays.back().left = bot.Seconds();
        Stay& stay = stays.emplace_back();
        stay.cameIn = bot.Seconds();
        stay.missions = MissionList().size();
        const size_t before = bot.Timeline().size();
        // The first office's last mission opens the way on; the others are built out before the player moves on.
        EXPECT_TRUE(first ? bot.PlayUntil(End, kLongestOffice) : bot.PlayUntilBuilt(kLongestOffice)) << Whereabouts();
        stay.done = stay.left = bot.Seconds();
        stay.ended.assign(bot.Timeline().begin() + before, bot.Timeline().end());
    }
    return stays;
}

void ExpectMissionPace(const Pace& pace, const Stay& stay) {
    SCOPED_TRACE(pace.scene);
    // Every mission but the last, which stays open once the office is done.
    EXPECT_EQ(stay.ended.size(), stay.missions - 1);
    for (size_t i = 0; i < stay.ended.size(); ++i) {
        const double took = stay.ended[i].endedAt - (i == 0 ? stay.cameIn : stay.ended[i - 1].endedAt);
        EXPECT_LE(took, (i < pace.earlyMissions ? 2 : 6) * kMinute) << NameOf(stay.ended[i].id);
    }
}

class LongWholeGame : public testing::TestWithParam<uint64_t> {};

TEST_P(LongWholeGame, PlaysEveryOfficeToItsLastMissionInGoodTime) {
    const std::vector<Stay> stays = PlayTheWholeGame(GetParam());
    ASSERT_EQ(stays.size(), std::size(kOffices));
    // The first cash lies on the desk's pile within a minute of the player's first tap, which names the office.
    const auto endOf = [&](MissionID id) { return *std::ranges::find(stays[0].ended, id, &Bot::Milestone::id); };
    EXPECT_LE(endOf(CollectMoney).endedAt - stays[0].cameIn, kMinute);
    for (size_t office = 0; office < std::size(kOffices); ++office) ExpectMissionPace(kOffices[office], stays[office]);
    // Every office takes as long as it should, and the store is left for the library within its hour: the road's
    // books come while it is built out.
    for (size_t office = 0; office < std::size(kOffices); ++office) {
        SCOPED_TRACE(kOffices[office].scene);
        EXPECT_GE(stays[office].done - stays[office].cameIn, kOffices[office].atLeast);
        EXPECT_LE(stays[office].done - stays[office].cameIn, kOffices[office].atMost);
    }
    EXPECT_LE(stays[1].left - stays[1].cameIn, kOffices[1].atMost);
}

INSTANTIATE_TEST_SUITE_P(LongSeeds, LongWholeGame, testing::Values(11, 12, 13));

// Quit and started again at every mission of every office, the game opens where the player was and he gets to the end.
TEST(LongWholeGame, FinishesWhenRestartedAtEveryMissionOfEveryOffice) {
    Play play{NewGame(14)};
    Bot bot(play);
    for (const Pace& office : kOffices) {
        SCOPED_TRACE(office.scene);
        ASSERT_TRUE(bot.PlayUntilIn(office.scene, kLongestOffice)) << Whereabouts();
        for (const MissionID id : MissionList()) {
            ASSERT_TRUE(bot.PlayUntil(id, 10 * kMinute)) << Whereabouts();
            play.Restart();
            ASSERT_TRUE(bot.PlayUntilIn(office.scene, kMinute)) << "the game opened " << Scenes::CurrentName();
        }
    }
}

// Killed at 300 random moments on the way, with no chance to save, it still gets from the intro to the library built
// out, with no error.
TEST(LongWholeGame, FinishesWhenKilledAtRandomMoments) {
    Play play{NewGame(15)};
    Bot bot(play);
    // The way through, step by step; a step that the time cut short is taken up again after the kill.
    const std::function<bool(double)> steps[] = {
        [&](double limit) { return bot.PlayUntil(End, limit); },
        [&](double limit) { return bot.PlayUntilIn("Office2", limit); },
        [&](double limit) { return bot.PlayUntilBuilt(limit); },
        [&](double limit) { return bot.PlayUntilIn("Office3", limit); },
        [&](double limit) { return bot.PlayUntilBuilt(limit); },
    };
    size_t step = 0;
    const auto playFor = [&](double seconds) {
        const double until = bot.Seconds() + seconds;
        while (step < std::size(steps) && steps[step](until - bot.Seconds())) ++step;
    };
    RandomSource dice(15);
    for (int kill = 0; kill < 300; ++kill) {
        // Mostly short lives, which hit the brief missions and the trips; now and then a long one, to earn.
        playFor(dice.Range(0.0f, kill % 4 == 3 ? 120.0f : 20.0f));
        play.KillAndRestart();
    }
    playFor(3 * kLongestOffice);
    EXPECT_EQ(step, std::size(steps)) << Whereabouts();
    EXPECT_EQ(Scenes::CurrentName(), "Office3");
}

// Twenty minutes of random taps, drags, walks and back keys in each office, as soon as the player comes in, leave
// nothing that keeps the bot from the end.
TEST(LongWholeGame, FinishesAfterTwentyMinutesOfMonkeyInEveryOffice) {
    Play play{NewGame(16)};
    Bot bot(play);
    for (const Pace& office : kOffices) {
        SCOPED_TRACE(office.scene);
        ASSERT_TRUE(bot.PlayUntilIn(office.scene, 2 * kLongestOffice)) << Whereabouts();
        Monkey(play).PlayFor(20 * kMinute);
    }
    ASSERT_TRUE(bot.PlayUntilIn("Office3", kLongestOffice)) << Whereabouts();
    EXPECT_TRUE(bot.PlayUntilBuilt(kLongestOffice)) << Whereabouts();
}

} // namespace
} // namespace Quillmont
