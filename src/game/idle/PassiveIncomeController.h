// Idle income: the offices that are not being played earn by their ladders, and their money waits to be collected on
// the map or in the passive income window.
#pragma once

#include <string>
#include <vector>

#include "game/Quillmont.h"
#include "game/kernel/MapRecords.h"

namespace Quillmont {

/// Counts every office's idle seconds and the money that they have earned, across scenes. Time is what is kept: the
/// money is worked out again from it at the next start. It is stored whenever it earns, on a collection, a pause and a
/// quit, so that a killed game loses no more than a quit would and never pays a collection twice.
class PassiveIncomeController final : public Component {
public:
    static constexpr int kStepSeconds = 10;    ///< Of idle time, for one step of income.
    static constexpr float kCreditSeconds = 1; ///< From a collection to its credit, in real time.

    /// Absent until the services have started.
    static Ref<PassiveIncomeController> Instance();
    /// The label of the credit of that building's money.
    static std::string CreditLabel(const std::string& mapName);

    int Money(int office) const { return moneyByOffice.at(office); }
    bool IsEarning(int office) const;
    /// Empties the office's money and keeps the time that is not yet a whole step.
    void CollectMoney(int office);
    /// Credits that much cash of that office a second later, whatever becomes of the window or button that asked; until
    /// then it is owed, and a killed game pays it when an office or the map next opens.
    void Credit(int office, int amount);

    std::vector<int> timePassedByOffice;
    std::vector<int> moneyByOffice;
    std::vector<std::string> officeNames; ///< Map names, in the order of the offices.
    std::vector<Ref<OfficeBuildingProperties>> buildingProperties;
    int currentOffice = 0; ///< The office last played, which never earns.
    bool inOffice = false;
    bool gameStarted = false;

private:
    void OnCreated() override;
    void OnSceneLoaded(const std::string& scene) override;
    void OnPause() override { StoreTimes(); }
    void OnQuit() override { StoreTimes(); }

    Routine CalculatePassiveIncome();
    Routine CreditAfterAWhile(int office, int amount);
    const OfficesUpgradeData& Step(int office) const;
    void StoreTime(int office) const;
    void StoreTimes() const;
    void PayWhatIsOwed() const;
};

} // namespace Quillmont
