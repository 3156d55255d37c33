// The authored tables that turn a saved level into the number in force and the price of the next level.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Data.h"
#include "game/Quillmont.h"

namespace Quillmont {

/// How an upgrade is presented. Pictures are sprite keys.
struct UpgradeLabels {
    explicit UpgradeLabels(const Data& data);

    std::string Name;
    std::string Icon;
    std::string Currency; ///< On the cash button.
    std::string AdSp;     ///< On the advert button.
    std::string AdTxt;
};

/// An upgrade at one level: all that its row in a window shows.
struct LevelOffer : UpgradeLabels {
    bool IsMaxed() const { return Level > MaxLevel; }

    int MaxLevel; ///< One less than the top level.
    int Level;
    int NextPrice; ///< The cash price of leaving this level; 0 if only an advert or a ticket does.
};

template <class T>
struct LevelModel : LevelOffer {
    T Value;
};

/// A table whose rows are the levels from 1 up.
template <class T>
class LevelTable {
public:
    /// The price of a level that has no row.
    static constexpr int kUndefined = -1;

    /// Reads `data/upgrades/<key>.json`, whose rows keep their value under `valueName`, if they have one.
    LevelTable(const std::string& key, std::string_view valueName);

    int GetMaxLevel() const { return int(_rows.size()); }
    int GetPrice(int level) const { return GetModel(level).NextPrice; }
    /// Without a row for the level, a model that stands past the end but keeps the nearest row's value.
    LevelModel<T> GetModel(int level) const;
    LevelModel<T> GetMaxModel() const { return GetModel(GetMaxLevel()); }

private:
    struct Row {
        T value;
        int nextPrice;
    };

    LevelTable(const Data& data, std::string_view valueName);

    UpgradeLabels _labels;
    std::vector<Row> _rows;
};

using HelperHRModel = LevelModel<int>;                 ///< Helpers employed.
using HelperSpeedyModel = LevelModel<float>;           ///< Units per second.
using HelperCapacityModel = LevelModel<int>;           ///< Items carried.
using ManagerSpeedModel = LevelModel<float>;           ///< 50 times the units per second.
using ManagerCapacityModel = LevelModel<int>;          ///< Items carried.
using ProfitUpModel = LevelModel<int>;                 ///< Has no value.
using VendingMachineSpeedModel = LevelModel<float>;    ///< Seconds between two tokens.
using BoxZonePrinterCapacityModel = LevelModel<int>;   ///< Sheets on the table.
using PaperToBoxPrinterSpeedModel = LevelModel<float>; ///< Conversions per second.

using HelperHrModelSO = LevelTable<int>;
using HelperSpeedModelSO = LevelTable<float>;
using HelperCapacityModelSO = LevelTable<int>;
using ManagerSpeedModelSO = LevelTable<float>;
using ManagerCapacityModelSO = LevelTable<int>;
using ProfitUpModelSO = LevelTable<int>;
using VendingMachineSpeedModelSO = LevelTable<float>;
using BoxZonePrinterCapacityModelSO = LevelTable<int>;
using PaperToBoxPrinterSpeedModelSO = LevelTable<float>;

struct HelperModel {
    HelperHRModel Hr;
    HelperSpeedyModel Speed;
    HelperCapacityModel Capacity;
};

struct ManagerModel {
    ManagerSpeedModel Speed;
    ManagerCapacityModel Capacity;
    ProfitUpModel ProfitUp;
};

struct HelperModelSO {
    HelperHrModelSO helperHrModelSO{"HelperHire", "HrCount"};
    HelperSpeedModelSO helperSpeedModelSO{"HelperSpeed", "Speed"};
    HelperCapacityModelSO helperCapacityModelSO{"HelperCapacity", "Capacity"};
};

struct ManagerModelSO {
    ManagerSpeedModelSO managerSpeedModelSO{"ManagerSpeed", "Speed"};
    ManagerCapacityModelSO managerCapacityModelSO{"ManagerCapacity", "Capacity"};
    ProfitUpModelSO profitUpModelSO{"ProfitUp", ""};
};

/// A table of a fan, monitor or keyboard. A level without a row reads as the nearest one that has.
class TableItemDataUpgradeModel : public UpgradeLabels {
public:
    explicit TableItemDataUpgradeModel(const Data& data);

    /// The top level.
    int MxLevel() const { return int(_rows.size()); }
    float GetValueAtLevel(int level) const { return RowAt(level).value; }
    /// The cash price of reaching the level, not of leaving it; 0 is free.
    int GetPriceAtLevel(int level) const { return RowAt(level).price; }

private:
    struct Row {
        int price;
        float value;
    };

    const Row& RowAt(int level) const;

    std::vector<Row> _rows;
};

using ItemBreakChanceUpgradeModel = TableItemDataUpgradeModel;
using ItemWorkTimeUpgradeModel = TableItemDataUpgradeModel;

/// The two tables of one desk item.
struct TableItemUpgradeModel {
    /// Reads `data/upgrades/<key>.json`.
    explicit TableItemUpgradeModel(const std::string& key);

    ItemBreakChanceUpgradeModel breakChanceUpgradeModel; ///< From 0 to 1 for each check.
    ItemWorkTimeUpgradeModel workTimeUpgradeModel;       ///< Seconds between two checks.
};

} // namespace Quillmont
