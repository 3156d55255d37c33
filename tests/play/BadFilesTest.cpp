/*
 * Starts the game on saves, stored values and settings that hold wrong numbers or kinds, and
 * checks that it copes. Bad data goes in through Play's options, and the tests then read the live
 * office, its stations or the cash. Where a value gets corrected, they count the notices, restart
 * the same Play and expect none, so a correction must be saved as well as applied. Mutated
 * settings may end in a start or in a BadSetting.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/kernel/OfficeModel.h"
#include "game/upgrades/UpgradableItemsList.h"
#include "game/upgrades/UpgradeSystem.h"
#include "support/Mutator.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

constexpr const char* kSettings = R"({"language":"Persian","size":"540x960","antiAliasing":false,)"
                                  R"("ads":{"length":1.5,"bannerRefresh":20,"rewardedRevenue":0.02,"noFill":false},)"
                                  R"("analytics":{"key":"k"},"network":{"reachable":true},"store":{"update":"none"}})";

// Overwrites every field that a default OfficeData writes, so a new level is covered without a
// change here. The loop spoils officeIndex too, which is why it is set to 1 afterwards and not
// before.
std::string SaveWithEveryLevelAt(int level) {
    nlohmann::ordered_json office = OfficeData().ToJson();
    for (auto& field : office) field = level;
    office["officeIndex"] = 1;
    return R"({"officeData":[)" + office.dump() + "]}";
}

TEST(BadFiles, TheOfficeIsPlayableWhateverNumbersTheyHold) {
    for (const int number : {-7, 0, 2147483647}) {
        SCOPED_TRACE(number);
        Play play{{.everythingBought = true,
                   .files = {
                       {"Data", SaveWithEveryLevelAt(number)},
                       {"GameplayData", fmt::format(R"({{"PrinterMaxPaper":{0},"EachPaperIncome":{0}}})", number)},
                       {"BindingMechineData", fmt::format(R"({{"speedUpInit":{0},"growthRate":{0}}})", number)},
                   }}};
        play.Wait(1);
        play.StandIn("zones/printer_100");
        play.Wait(20);
        EXPECT_GT(CurrentOffice().upgradeSystem->playerData.capacity, 0);
        EXPECT_GT(CurrentOffice().upgradeSystem->helperData.speed, 0);
    }
}

TEST(BadFiles, ABalanceOutOfItsRangeOrOfTheWrongKindIsReportedAndReadAsTheNearestSoundOne) {
    const int initial = Play{}.Cash();
    // -5000 is of the right kind and is raised to 0; text and a float are not, and give way to a
    // fresh game's balance. 7 passes through without a notice.
    const std::pair<Store::Value, int> cases[] = {{-5000, 0}, {"lots", initial}, {2.5f, initial}, {7, 7}};
    for (const auto& [stored, read] : cases) {
        SCOPED_TRACE(std::visit([](const auto& value) { return fmt::format("{}", value); }, stored));
        Play play{{.store = {{"moneycurrency", stored}}}};
        EXPECT_EQ(play.Cash(), read);
        EXPECT_EQ(Log::NoticeCount(), read == 7 ? 0 : 1);
        play.Restart();
        EXPECT_EQ(play.Cash(), read);
        EXPECT_EQ(*Store::Find("moneycurrency"), Store::Value(read));
        EXPECT_EQ(Log::NoticeCount(), 0);
    }
}

TEST(BadFiles, ALevelThatItsTableDoesNotKnowIsReportedAndReadAsTheNearestOneThatItDoes) {
    for (const int stored : {-5, 0, 999999}) {
        SCOPED_TRACE(stored);
        Play play{{.files = {{"Data", SaveWithEveryLevelAt(stored)}}}};
        const UpgradeSystem& upgrades = *CurrentOffice().upgradeSystem;
        const int top = upgrades.helperModelSO.helperSpeedModelSO.GetMaxLevel();
        const int deskItemTop = upgrades.fanUpgradeModel.breakChanceUpgradeModel.MxLevel();
        EXPECT_EQ(upgrades.GetLevel(OfficeDataName::HelperMoveSpeedLevel), std::clamp(stored, 1, top));
        EXPECT_EQ(upgrades.GetLevel(OfficeDataName::FanBrekChanceLevel), std::clamp(stored, 0, deskItemTop));
        EXPECT_LE(upgrades.GetHelperModel().Speed.Level, top) << "a row past its top is blocked";
        // Twelve levels reject -5 and 999999, but three of them accept 0, as the fan's break
        // chance does with its range from 0, which leaves 9.
        EXPECT_EQ(Log::NoticeCount(), stored == 0 ? 9 : 12) << "once for each level out of its range";
        play.Restart();
        EXPECT_EQ(Log::NoticeCount(), 0);
    }
}

TEST(BadFiles, AStationLevelOutOfItsRangeIsReportedAndReadAsTheNearestOne) {
    for (const int stored : {-3, 99}) {
        SCOPED_TRACE(stored);
        Play play{{.everythingBought = true, .store = {{"printer_100UNLOCKED", stored}}}};
        play.Wait(1);
        const auto stations = Scenes::FindAll<BaseUpgradableItemsList>();
        const auto printer = std::ranges::find(stations, "printer_100", &BaseUpgradableItemsList::StationId);
        ASSERT_NE(printer, stations.end());
        // -3 lands on the first item and 99 on the last, whose index is the size less one.
        EXPECT_EQ((*printer)->currentIndex, stored < 0 ? 0 : int((*printer)->itemesList.size()) - 1);
        EXPECT_EQ(Log::NoticeCount(), 1);
        play.Restart();
        EXPECT_EQ(Log::NoticeCount(), 0);
    }
}

TEST(LongBadFiles, MutatedSettingsEitherStartTheGameOrAreRefused) {
    Mutator mutate;
    int started = 0, refused = 0;
    for (int round = 0; round < 80; ++round) {
        const std::string text = mutate(kSettings);
        SCOPED_TRACE(text);
        TemporaryFolder folder;
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before Play reads the folder.
        std::ofstream(folder.Path() + "/settings.json", std::ios::binary) << text;
        try {
            Play play{{.runtime{.dataFolder = folder.Path()}}};
            play.Wait(0.5);
            Settings::Check();
            ++started;
        } catch (const BadSetting& refusal) {
            EXPECT_THAT(refusal.what(), testing::HasSubstr("setting"));
            ++refused;
        }
    }
    EXPECT_GT(started, 0);
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace Quillmont
