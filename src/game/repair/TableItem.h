// The equipment on a desk, which breaks and is carried off for repair.
#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/stacks/Holder.h"

namespace Quillmont {

/// The two looks of one level of a piece of equipment.
class TableItemModel final : public Component {
public:
    Ref<Object> normalModel;
    Ref<Object> brokenModel;
};

/// The templates of a kind's `TableItemModel`s.
struct TableItemLevelData {
    /// Levels count from 1; one outside the list gets the nearest model.
    const Template& GetItemByLevel(int level) const;

    std::vector<Template> itemData;
};

/// A piece of equipment, whose model follows the office's level for its kind.
class TableItem : public ITransportable {
public:
    void Break() { SetBroken(true); }
    void Repair() { SetBroken(false); }
    bool IsBroken() const { return _isBroken; }

    void Upgrade(int lvl);
    virtual int GetLevel() const { return 1; }

    OfficeDataName upgradedData{};
    TableItemLevelData levelData;
    Ref<Object> smokePartcle;

private:
    void OnEnabled() override;
    void OnFirstFrame() override { Upgrade(GetLevel()); }
    void SetBroken(bool broken);

    Ref<TableItemModel> _model;
    bool _isBroken = false;
};

class FanInstance final : public TableItem {
public:
    FanInstance() { upgradedData = OfficeDataName::FanBrekChanceLevel; }
    int GetLevel() const override;
};

class KeyboardInstance final : public TableItem {
public:
    KeyboardInstance() { upgradedData = OfficeDataName::KeyboardBrekChanceLevel; }
    int GetLevel() const override;
};

class MonitorInstance final : public TableItem {
public:
    MonitorInstance() { upgradedData = OfficeDataName::MonitorBrekChanceLevel; }
    int GetLevel() const override;
};

} // namespace Quillmont
