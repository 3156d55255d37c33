/*
 * Answers questions about the order of play by joining the asset's office list with the save
 * file's records. Positions carry the lookups: a name becomes a position, and one outside the list
 * gives an absent handle, which in turn reads as locked.
 */
#include "game/kernel/OfficeManager.h"

#include <algorithm>

#include "game/kernel/DataManager.h"
#include "game/kernel/OfficeModel.h"

namespace Quillmont {

OfficeManager::OfficeManager(const Data& data) {
    for (const Data& key : data["offices"].Items()) {
        _offices.push_back(DataAsset<OfficeInformation>(key.As<std::string>()));
    }
}

int OfficeManager::GetNumberOfUnlockedOffice() const {
    // Before any record exists, the count is still 1.
    return std::max(1, int(DataManager::Record().officeData.size()));
}

int OfficeManager::GetOfficeOrder(OfficeName name) const {
    for (int position = 0; position < NumberOfOffices(); ++position) {
        if (_offices[position]->officeName == name) return position;
    }
    return -1;
}

Ref<OfficeInformation> OfficeManager::GetOffice(int position) const {
    return position >= 0 && position < NumberOfOffices() ? _offices[position] : nullptr;
}

Ref<OfficeInformation> OfficeManager::GetCurrentOffice() const {
    return CurrentOffice().officeInitData;
}

Ref<OfficeInformation> OfficeManager::GetNextOffice() const {
    return GetOffice(GetOfficeOrder(GetCurrentOffice()->officeName) + 1);
}

OfficeInformation& OfficeManager::GetLastPlayedOffice() const {
    const Ref<OfficeInformation> office = GetOffice(OfficeName(DataManager::Record().lastPlayedOfficeIndex));
    // Position 0 is dereferenced unchecked, so the list must hold at least one office.
    return office ? *office : *GetOffice(0);
}

bool OfficeManager::IsOfficeUnlucked(int position) const {
    const Ref<OfficeInformation> office = GetOffice(position);
    return office && DataManager::HasInList(office->officeData.officeIndex);
}

bool OfficeManager::IsNextOffice(OfficeName name) const {
    const int position = GetOfficeOrder(name);
    // The first office has no predecessor and an unknown name gives -1, so both fail the second
    // test and return false.
    return !IsOfficeUnlucked(position) && IsOfficeUnlucked(position - 1);
}

} // namespace Quillmont
