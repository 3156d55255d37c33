#include <fstream>
#include <nlohmann/json.hpp>

#include "game/kernel/OfficeModel.h"
#include "game/upgrades/UpgradeSystem.h"
#include "support/Mutator.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

constexpr const char* kSettings = R"({"language":"Persian","size":"540x960","antiAliasing":false,)"
                                  R"("ads":{"length":1.5,"bannerRefresh":20,"rewardedRevenue":0.02,"noFill":false},)"
                                  R"("analytics":{"key":"k"},"network":{"reachable":true},"store":{"update":"none"}})";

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

TEST(LongBadFiles, MutatedSettingsEitherStartTheGameOrAreRefused) {
    Mutator mutate;
    int started = 0, refused = 0;
    for (int round = 0; round < 80; ++round) {
        const std::string text = mutate(kSettings);
        SCOPED_TRACE(text);
        TemporaryFolder folder;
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
