/*
 * Reads upgrade tables from JSON and looks levels up in them. Malformed tables are reported while
 * loading, so the lookups can clamp a level into the rows without checking for an empty table.
 */
#include "game/upgrades/LevelTables.h"

#include <algorithm>

namespace Quillmont {
namespace {

Data LoadTable(const std::string& key) {
    return Data::Load("data/upgrades/" + key + ".json");
}

} // namespace

UpgradeLabels::UpgradeLabels(const Data& data)
    : Name(data.Get<std::string>("Name")),
      Icon(data.Get<std::string>("Icon")),
      Currency(data.Get<std::string>("Currency")),
      AdSp(data.Get<std::string>("AdSp")),
      AdTxt(data.Get<std::string>("AdTxt")) {}

template <class T>
LevelTable<T>::LevelTable(const std::string& key, std::string_view valueName) : LevelTable(LoadTable(key), valueName) {}

template <class T>
LevelTable<T>::LevelTable(const Data& data, std::string_view valueName) : _labels(data) {
    for (const Data& row : data["list"].Items()) {
        // GetMaxLevel is the number of rows read so far, so after two rows the next must say level
        // 3. Lookups rely on this, as they take level n from row n - 1.
        if (row.Get<int>("level") != GetMaxLevel() + 1) row.Fail("levels must run 1, 2, 3 and so on");
        _rows.push_back({valueName.empty() ? T{} : row.Get<T>(valueName), row.Get<int>("NextPrice")});
    }
    // An empty table would leave the clamp in GetModel with a top of 0 below its bottom of 1.
    if (_rows.empty()) data.Fail("the table has no rows");
}

// With 5 rows, level 3 gives the third row and a MaxLevel of 4, and level 5 already counts as
// maxed. Levels 0 and 6 both come back as level 6 with price -1, but with the values of rows 1 and
// 5.
template <class T>
LevelModel<T> LevelTable<T>::GetModel(int level) const {
    const int top = GetMaxLevel();
    const Row& row = _rows[std::clamp(level, 1, top) - 1];
    if (level < 1 || level > top) return {{_labels, top - 1, top + 1, kUndefined}, row.value};
    return {{_labels, top - 1, level, row.nextPrice}, row.value};
}

// The template bodies are in this source file, so a table of another value type needs its own line
// here to link.
template class LevelTable<int>;
template class LevelTable<float>;

TableItemDataUpgradeModel::TableItemDataUpgradeModel(const Data& data) : UpgradeLabels(data) {
    for (const Data& row : data["ItemLevelData"].Items()) {
        _rows.push_back({row.Get<int>("price"), row.Get<float>("value")});
    }
    if (_rows.empty()) data.Fail("the table has no rows");
}

// With 4 rows, level 0 reads as level 1 and level 9 as level 4.
const TableItemDataUpgradeModel::Row& TableItemDataUpgradeModel::RowAt(int level) const {
    return _rows[std::clamp(level, 1, MxLevel()) - 1];
}

TableItemUpgradeModel::TableItemUpgradeModel(const std::string& key)
    : breakChanceUpgradeModel(LoadTable(key)["breakChance"]), workTimeUpgradeModel(LoadTable(key)["workTime"]) {}

} // namespace Quillmont
