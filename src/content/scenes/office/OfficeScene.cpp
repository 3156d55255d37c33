/*
 * Gathers the assets, services and settings that offices share into one record. The office's entry
 * is looked up in the list loaded just before it, so those two steps must keep their order.
 */
#include "content/scenes/office/OfficeScene.h"

#include "game/kernel/Balance.h"
#include "game/kernel/OfficeManager.h"
#include "game/kernel/Rewards.h"
#include "game/upgrades/UpgradeSystem.h"
#include "packages/economy/Economy.h"

namespace Quillmont {

void LinkOfficeRecord(OfficeModel& model, OfficeName office) {
    model.officeManager = OfficeManager::Load();
    model.officeInitData = model.officeManager->GetOffice(office);
    model.gamePlayDataSO = DataAsset<GamePlayDataSO>("GamePlayData");
    model.scooterData = DataAsset<ScooterData>("ScooterData");
    model.bossRewardSo = DataAsset<BossRewardSo>("BossRewards");
    model.upgradeSystem = Runtime::Get<UpgradeSystem>();

    const Data scooter = Data::Load("data/HelperScooterData.json");
    // Filled by position: speed first, then capacity.
    model.helperScooterData = {scooter.Get<float>("speed"), scooter.Get<int>("capacity")};

    // The controller gives both tokens their amounts once the tuning file is read.
    CurrencyDefinition& cash = Balance::GetCurrencyDefinition(RevenueType::moneycurrency);
    // Two separate instances of the same cash definition, both at 0, so that each can later carry
    // an amount of its own.
    model.normalCurrency = Economy::CreateCurrencyInstance(cash, 0);
    model.xIncomeCurrency = Economy::CreateCurrencyInstance(cash, 0);
}

} // namespace Quillmont
