/*
 * Reads the optional tuning files and puts their records into the two assets, which must be set
 * before these methods run.
 */
#include "game/kernel/DataSetter.h"

#include "engine/platform/Files.h"

namespace Quillmont {
namespace {

/// What the tuning file has said so far in this run.
template <class Record>
struct Tuned {
    Record record;
};

template <class Record>
void LoadIfExist(const std::string& fileName, TuningAsset<Record>& asset) {
    const auto text = Files::Read(fileName);
    if (!text) return;
    Record& tuned = Runtime::Get<Tuned<Record>>().record;
    try {
        // Reading goes into a copy, so an Error halfway leaves both the remembered record and the
        // asset as they were. A later load starts from what the earlier one read.
        Record read = tuned;
        read.Read(Data::Parse(*text, fileName));
        asset.data = tuned = read;
    } catch (const Error& error) {
        Log::Notice(fmt::format("ignoring the tuning file {}", error.what()));
    }
}

} // namespace

void DataSetter::SetData() {
    SetGamePlayData();
    SetBindingMechineData();
}

void DataSetter::SetGamePlayData() {
    LoadIfExist("GameplayData", *gamePlayDataSO);
}

void DataSetter::SetBindingMechineData() {
    LoadIfExist("BindingMechineData", *bindingMechineDataSo);
}

} // namespace Quillmont
