/*
 * Counts idle seconds for each office and turns every ten into money, up to the capacity of its
 * upgrade step. `OnCreated` rebuilds the money from the stored times, the first office scene
 * starts the one counting routine, and later scenes only change which office is left out. A
 * collection empties the money at once, while its credit is first noted as owed and paid a second
 * later. The lists all share one index, the building's position in the map data.
 */
#include "game/idle/PassiveIncomeController.h"

#include "game/kernel/OfficeManager.h"
#include "game/kernel/OwedPay.h"
#include "game/kernel/PlayerprefManager.h"

namespace Quillmont {
namespace {

Ref<PassiveIncomeController>& Survivor() {
    return Runtime::Get<Ref<PassiveIncomeController>>();
}

// Drops the part of a step that has not earned yet: 37 seconds give 30.
int WholeSteps(int seconds) {
    return seconds - seconds % PassiveIncomeController::kStepSeconds;
}

OwedPay OwedIncome(const std::string& mapName) {
    // Promising, paying and settling must all name the same debt, so they get its label from here.
    return {RevenueType::moneycurrency, PassiveIncomeController::CreditLabel(mapName)};
}

/// The position of the office whose scene that is, or -1.
int OfficeOfScene(const std::string& scene) {
    const OfficeManager& offices = OfficeManager::Load();
    for (int position = 0; position < offices.NumberOfOffices(); ++position) {
        if (offices.GetOffice(position)->gameScene == scene) return position;
    }
    return -1;
}

} // namespace

Ref<PassiveIncomeController> PassiveIncomeController::Instance() {
    return Survivor();
}

std::string PassiveIncomeController::CreditLabel(const std::string& mapName) {
    return "Get IdleEarnMoney from" + mapName;
}

void PassiveIncomeController::OnCreated() {
    Survivor() = this;
    for (const Ref<OfficeBuildingProperties>& building : OfficeMapData::Load().offices) {
        const int office = int(officeNames.size());
        officeNames.push_back(building->officeName);
        buildingProperties.push_back(building);
        // The ladder must be loaded before `Step` reads it below.
        building->upgradeController.SetValue(building->officeName);
        timePassedByOffice.push_back(PlayerprefManager::GetOfficePassedTime(office));
        const OfficesUpgradeData& step = Step(office);
        // Stored time is valued at the present step: 40 seconds at 5 a step give 20, or the
        // capacity if that is lower.
        moneyByOffice.push_back(
            std::min(step.addedValue * (timePassedByOffice.back() / kStepSeconds), step.capacityValue));
    }
}

void PassiveIncomeController::OnSceneLoaded(const std::string& scene) {
    const bool isOffice = scene.find("Office") != std::string::npos;
    // "OfficeMap" holds both words and counts as the map, not as an office. A scene without
    // "Office" in its name goes no further than clearing `inOffice`.
    const bool isMap = isOffice && scene.find("Map") != std::string::npos;
    inOffice = isOffice && !isMap;
    if (!isOffice) return;
    PayWhatIsOwed();
    // Whether a building is open is the map's rule, from the milestones as they stand, and not what was authored.
    for (const Ref<OfficeBuildingProperties>& building : buildingProperties) building->SetValue();
    if (isMap) {
        Log::Info(fmt::format("Time passed in office{}: {}", currentOffice + 1, timePassedByOffice[currentOffice]));
        // Opening the map drops the seconds of an unfinished step, so each office starts a full
        // ten-second step from here.
        for (int& seconds : timePassedByOffice) seconds = WholeSteps(seconds);
        return;
    }
    // This position comes from `OfficeManager` but is compared with positions in the map data, so
    // both lists must keep the same order. A scene that matches no office leaves the last one
    // current.
    if (const int office = OfficeOfScene(scene); office >= 0) currentOffice = office;
    if (!std::exchange(gameStarted, true)) StartRoutine(CalculatePassiveIncome());
}

bool PassiveIncomeController::IsEarning(int office) const {
    return office != currentOffice && buildingProperties[office]->isUnlock;
}

const OfficesUpgradeData& PassiveIncomeController::Step(int office) const {
    return buildingProperties[office]->upgradeController.Current();
}

Routine PassiveIncomeController::CalculatePassiveIncome() {
    while (true) {
        co_await Seconds(1);
        for (int office = 0; office < int(timePassedByOffice.size()); ++office) {
            if (!IsEarning(office)) continue;
            // Time runs on at full capacity, but the money does not: 20 plus 5 with a capacity of
            // 22 gives 22.
            if (++timePassedByOffice[office] % kStepSeconds != 0) continue;
            const OfficesUpgradeData& step = Step(office);
            moneyByOffice[office] = std::min(moneyByOffice[office] + step.addedValue, step.capacityValue);
            StoreTime(office);
        }
    }
}

void PassiveIncomeController::CollectMoney(int office) {
    // The time must shrink with the money, or the next start would work the collected sum out
    // again. From 37 seconds 7 stay in memory, and 0 is stored.
    timePassedByOffice[office] %= kStepSeconds;
    moneyByOffice[office] = 0;
    StoreTime(office);
}

void PassiveIncomeController::Credit(int office, int amount) {
    if (amount <= 0) return;
    // The debt is noted before the wait, so that it outlasts a game that ends within that second.
    // The routine runs on this controller and not on the window that asked.
    OwedIncome(officeNames[office]).Promise(amount);
    StartRoutine(CreditAfterAWhile(office, amount));
}

Routine PassiveIncomeController::CreditAfterAWhile(int office, int amount) {
    co_await RealSeconds(kCreditSeconds);
    OwedIncome(officeNames[office]).Pay(amount);
}

void PassiveIncomeController::PayWhatIsOwed() const {
    for (const std::string& name : officeNames) OwedIncome(name).PayAll();
}

void PassiveIncomeController::StoreTime(int office) const {
    // Only whole steps are stored; a remainder of up to nine seconds lives in memory alone.
    PlayerprefManager::SetOfficePassedTime(WholeSteps(timePassedByOffice[office]), office);
}

void PassiveIncomeController::StoreTimes() const {
    for (int office = 0; office < int(timePassedByOffice.size()); ++office) StoreTime(office);
}

} // namespace Quillmont
