#pragma once

#include <vector>

#include "game/kernel/DataAssets.h"

namespace Quillmont {

/// The data asset that lists the offices in the order of play. An office is unlocked once the save file has its record.
/// Lookups give an absent handle for an office or a position that the list lacks.
class OfficeManager : public Referable {
public:
    explicit OfficeManager(const Data& data);
    static OfficeManager& Load() { return DataAsset<OfficeManager>("OfficeManager"); }

    int NumberOfOffices() const { return int(_offices.size()); }
    /// At least 1.
    int GetNumberOfUnlockedOffice() const;
    /// The position in the list, from 0; -1 if it is not there.
    int GetOfficeOrder(OfficeName name) const;

    Ref<OfficeInformation> GetOffice(int position) const;
    Ref<OfficeInformation> GetOffice(OfficeName name) const { return GetOffice(GetOfficeOrder(name)); }
    Ref<OfficeInformation> GetCurrentOffice() const;
    Ref<OfficeInformation> GetNextOffice() const;
    Ref<OfficeInformation> GetPreviusOffice(OfficeName name) const { return GetOffice(GetOfficeOrder(name) - 1); }
    /// The office that the save file names; the first, if it names none of the list.
    OfficeInformation& GetLastPlayedOffice() const;

    bool IsOfficeUnlucked(int position) const;
    bool IsOfficeUnlucked(OfficeName name) const { return IsOfficeUnlucked(GetOfficeOrder(name)); }
    /// Still locked, right after one that is not.
    bool IsNextOffice(OfficeName name) const;
    bool IsPlayingOffice(OfficeName name) const { return GetCurrentOffice()->officeName == name; }

private:
    std::vector<Ref<OfficeInformation>> _offices;
};

} // namespace Quillmont
