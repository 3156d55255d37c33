/*
 * Checks how the save file and the tuning files come through restarts, damage and random mutation.
 * The tests change data through DataManager or put a file straight into the data folder, and then
 * load again through DataManager::Initialized or DataSetter. The save lives in the file Data,
 * tuning records have files of their own, and the cash balance is kept apart, so a broken save
 * must not touch it.
 */
#include <filesystem>
#include <fstream>

#include "engine/platform/Files.h"
#include "game/kernel/Balance.h"
#include "game/kernel/DataManager.h"
#include "game/kernel/DataSetter.h"
#include "game/kernel/OfficeManager.h"
#include "game/upgrades/UpgradeSystem.h"
#include "support/Mutator.h"
#include "support/TestRuntime.h"

namespace Quillmont {
namespace {

struct SaveFile : testing::Test {
    void RestartWith(const std::string& name, const std::string& content) {
        runtime.Restart();
        std::ofstream(runtime.DataFolder() + "/" + name, std::ios::binary) << content;
    }

    // Runs the tuning setter and returns the resulting record. The reference points into the asset
    // and not into the local setter, so a test that compares with earlier values keeps a copy.
    static const GamePlayData& ApplyTuning() {
        DataSetter setter;
        setter.gamePlayDataSO = DataAsset<GamePlayDataSO>("GamePlayData");
        setter.bindingMechineDataSo = DataAsset<BindingMechineDataSo>("BindingMechineData");
        setter.SetData();
        return setter.gamePlayDataSO->data;
    }

    TestRuntime runtime;
};

TEST_F(SaveFile, HasExactlyTheStoredFormAndReadsBack) {
    DataManager::Initialized();
    DataManager::SetOffice(2, OfficeDataName::ProfitUpLevel, 5);
    DataManager::SetInitOffice(OfficeManager::Load().GetOffice(OfficeName::Office2)->officeData);
    // The same key is set twice, and the expected file has one entry with the value 4: the later
    // value replaces the earlier one instead of being appended.
    DataManager::Set(DataName::CurrentBoxStorage_NewYork, 3);
    DataManager::Set(DataName::CurrentBoxStorage_NewYork, 4);
    runtime.Restart();

    EXPECT_EQ(Files::Read("Data"),
              R"({"officeData":[{"officeIndex":2,"helperHireLevel":1,"helperMoveSpeedLevel":1,"helperCapacityLevel":1,)"
              R"("managerCollectSpeedLevel":1,"managerCapacityLevel":1,"workerSpeedLevel":1,"vendingMachineLevel":1,)"
              R"("fanBreakChanceLevel":0,"fanBreakTimeLevel":0,"monitorBreakChanceLevel":0,"monitorBreakTimeLevel":0,)"
              R"("keyboardBreakChanceLevel":0,"keyboardBreakTimeLevel":0,"BoxZonePrinter":1,"PaperToBoxPrinter":1,)"
              R"("Scooter":0,"FeverMode":0,"tokenRevenueRate":1,"profitUpLevel":5}],"listInt":[{"key":1,"value":4}],)"
              R"("listFloat":[],"listString":[{"key":0,"value":"2027/01/05/10/00/00"}],"lastPlayedOfficeIndex":1,)"
              R"("IsAdRemoved":false})");
    DataManager::Initialized();
    EXPECT_EQ(DataManager::GetOfficeInt(2, OfficeDataName::ProfitUpLevel), 5);
    EXPECT_EQ(DataManager::GetInt(DataName::CurrentBoxStorage_NewYork), 4);
    EXPECT_EQ(DataManager::GetInt(DataName::CurrentBoxStorage_Delhi), -1);
}

TEST_F(SaveFile, ADamagedFileIsSetAsideWholeAndTheBalancesStay) {
    Balance::IncreamentCash(70, "test");
    // Four kinds of damage: an empty file, a wrong top-level type, text cut off midway, and valid
    // JSON with a field of the wrong type. The last two name office 2 before the fault, so finding
    // it in the list would show that a half-read file was kept.
    const std::string damaged[] = {"", "[]", R"({"officeData":[{"officeIndex":2}],"listI)",
                                   R"({"officeData":[{"officeIndex":2}],"lastPlayedOfficeIndex":"two"})"};
    for (const std::string& text : damaged) {
        RestartWith("Data", text);
        DataManager::Initialized();
        EXPECT_FALSE(DataManager::HasInList(2)) << text;
        EXPECT_EQ(Log::NoticeCount(), 1) << text;
        EXPECT_EQ(Balance::GetCash(), 70);
    }
    runtime.Restart();
    const auto copies =
        std::ranges::count_if(std::filesystem::directory_iterator(runtime.DataFolder()),
                              [](auto& file) { return file.path().filename().string().starts_with("Data"); });
    // One file is left for each damaged text, plus the current one: 4 + 1 = 5. A smaller number
    // would mean that one copy had replaced another.
    EXPECT_EQ(copies, std::ssize(damaged) + 1);
}

TEST_F(SaveFile, AnOfficeIndexOutsideTheListMeansTheFirstOffice) {
    // The stored index counts from one, so 2 gives Office2. 0 and -9 lie before the list and 4
    // beyond it, and these fall back to Office1.
    const std::pair<int, std::string> cases[] = {{2, "Office2"}, {0, "Office1"}, {4, "Office1"}, {-9, "Office1"}};
    for (const auto& [index, scene] : cases) {
        RestartWith("Data", fmt::format(R"({{"lastPlayedOfficeIndex":{}}})", index));
        DataManager::Initialized();
        EXPECT_EQ(OfficeManager::Load().GetLastPlayedOffice().gameScene, scene);
    }
}

TEST_F(SaveFile, ATuningFileReplacesTheWholeRecordUnlessItIsDamaged) {
    const GamePlayData authored = ApplyTuning();
    RestartWith("GameplayData", R"({"EachPaperIncome":77})");
    EXPECT_EQ(ApplyTuning().EachPaperIncome, 77);
    EXPECT_EQ(ApplyTuning().PrinterMaxPaper, 0);

    // The valid field comes before the bad one, so finding the authored PrinterMaxPaper shows that
    // no part of the damaged file was applied.
    RestartWith("GameplayData", R"({"PrinterMaxPaper":1,"EachPaperIncome":"much"})");
    EXPECT_EQ(ApplyTuning().PrinterMaxPaper, authored.PrinterMaxPaper);
    EXPECT_EQ(Log::NoticeCount(), 1);
}

TEST_F(SaveFile, NoMutationOfTheFilesStopsAnOfficeFromStarting) {
    const OfficeInformation& office = *OfficeManager::Load().GetOffice(0);
    DataManager::Initialized();
    Runtime::Get<UpgradeSystem>().SetAllData(office);
    const std::string save = *Files::Read("Data");
    Mutator mutate;
    testing::internal::CaptureStderr();
    // No restart parts the rounds, so each one begins with whatever the mutated files of the round
    // before left in memory.
    for (int round = 0; round < 300; ++round) {
        Files::Write("Data", mutate(save));
        Files::Write("GameplayData", mutate(R"({"PrinterMaxPaper":20,"EachPaperIncome":5})"));
        Files::Write("BindingMechineData", mutate(R"({"speedUpInit":2.0,"growthRate":-0.5})"));
        EXPECT_NO_THROW({
            ApplyTuning();
            DataManager::Initialized();
            OfficeManager::Load().GetLastPlayedOffice();
            Runtime::Get<UpgradeSystem>().SetAllData(office);
        });
    }
    testing::internal::GetCapturedStderr();
}

} // namespace
} // namespace Quillmont
