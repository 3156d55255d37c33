/*
 * Keeps the look of a piece of equipment in step with its level and its broken state. The level
 * picks a model on the first frame and again on a matching upgrade event; the broken flag then
 * chooses which half of that model shows.
 */
#include "game/repair/TableItem.h"

#include "engine/render/Renderer.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/UpgradeMessages.h"
#include "game/upgrades/UpgradeSystem.h"

namespace Quillmont {

const Template& TableItemLevelData::GetItemByLevel(int level) const {
    // With three templates, level 0 is clamped to 1 and gives index 0, while level 5 is clamped to
    // 3 and gives index 2.
    return itemData.at(size_t(std::clamp(level, 1, int(itemData.size())) - 1));
}

void TableItem::OnEnabled() {
    WhileEnabled(SupplyUpgradeEvent::OnExecute(), [this](const SupplyUpgradeEvent& upgrade) {
        if (upgrade.upgradedData == upgradedData) Upgrade(upgrade.newLevel);
    });
}

void TableItem::Upgrade(int lvl) {
    if (_model) _model->Self().Destroy();
    _model = Instantiate(levelData.GetItemByLevel(lvl), Self()).Get<TableItemModel>();
    _renderer = _model->normalModel->Get<Engine::Renderer>();
    // The new model knows nothing of the piece's state, so a piece upgraded while broken must be
    // shown as broken again.
    SetBroken(_isBroken);
}

void TableItem::SetBroken(bool broken) {
    _isBroken = broken;
    _model->normalModel->SetActive(!broken);
    _model->brokenModel->SetActive(broken);
    smokePartcle->SetActive(broken);
}

int FanInstance::GetLevel() const {
    return CurrentOffice().upgradeSystem->fandata.Level;
}

int KeyboardInstance::GetLevel() const {
    return CurrentOffice().upgradeSystem->keyboardData.Level;
}

int MonitorInstance::GetLevel() const {
    return CurrentOffice().upgradeSystem->monitordata.Level;
}

} // namespace Quillmont
