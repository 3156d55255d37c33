#pragma once

#include <string>
#include <vector>

#include "game/kernel/OfficeData.h"

namespace Quillmont {

/// Keys of the save file's lists of named values.
enum class DataName { ExitTime, CurrentBoxStorage_NewYork, CurrentBoxStorage_Delhi };

template <class T>
struct DictionaryData {
    DataName key;
    T value;
};

/// Everything in the save file, in the order written.
struct SaveData {
    std::vector<OfficeData> officeData; ///< One for each office that was opened or unlocked.
    std::vector<DictionaryData<int>> listInt;
    std::vector<DictionaryData<float>> listFloat;
    std::vector<DictionaryData<std::string>> listString;
    int lastPlayedOfficeIndex = 1;
    bool IsAdRemoved = false;
};

/// The save file "Data": the offices' levels and the office played last. Every change rewrites it whole.
class DataManager {
public:
    /// Call `Save` after changing it.
    static SaveData& Record() { return Runtime::Get<SaveData>(); }

    static void Initialized() { Load(); }
    /// Takes in the whole file or, if it is damaged, none of it: it is then set aside and a new one is begun.
    static void Load();
    static void Save();
    static std::string GetCurrentTime();

    static bool HasInList(int officeIndex);
    /// Adds the record unless its office has one.
    static void SetInitOffice(const OfficeData& office);
    static void SetOffice(int officeIndex, OfficeDataName key, int value);
    /// An office without a record reads as an empty record; a key that selects nothing as -1.
    static int GetOfficeInt(int officeIndex, OfficeDataName key);

    static void Set(DataName key, int value);
    static void Set(DataName key, std::string value);
    /// -1 if it was never stored.
    static int GetInt(DataName key);
};

} // namespace Quillmont
