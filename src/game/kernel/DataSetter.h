#pragma once

#include "game/kernel/TuningRecords.h"

namespace Quillmont {

/// Lets the optional files "GameplayData" and "BindingMechineData" in the data folder replace authored records.
/// A file replaces the whole record: what it leaves out becomes 0. A damaged file is reported and counts as absent.
class DataSetter final : public Component {
public:
    void SetData();
    void SetGamePlayData();
    void SetBindingMechineData();

    Ref<GamePlayDataSO> gamePlayDataSO;
    Ref<BindingMechineDataSo> bindingMechineDataSo;
};

} // namespace Quillmont
