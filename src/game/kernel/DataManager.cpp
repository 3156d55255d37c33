/*
 * Keeps the save record in memory and mirrors it to one JSON file. Load lays the file over the
 * current record; the setters change the record through Put or FindOffice and then call Save,
 * which writes everything again. Getters read memory only, so a change made directly to the record
 * is seen at once but lasts only after a Save.
 */
#include "game/kernel/DataManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/platform/Files.h"

namespace Quillmont {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kFileName = "Data";
constexpr int kMissing = -1;

template <class T>
void ReadPairs(const Data& file, std::string_view name, std::vector<DictionaryData<T>>& pairs) {
    // A list that the file does not name stays as it is; one that is present but empty clears the
    // pairs.
    if (!file.Has(name)) return;
    pairs.clear();
    for (const Data& pair : file[name].Items()) pairs.push_back({DataName(pair.Get("key", 0)), pair.Get("value", T{})});
}

/// What the file leaves out stays as it is in `record`.
SaveData Overlay(SaveData record, const Data& file) {
    record.officeData = file.Get("officeData", record.officeData);
    ReadPairs(file, "listInt", record.listInt);
    ReadPairs(file, "listFloat", record.listFloat);
    ReadPairs(file, "listString", record.listString);
    record.lastPlayedOfficeIndex = file.Get("lastPlayedOfficeIndex", record.lastPlayedOfficeIndex);
    record.IsAdRemoved = file.Get("IsAdRemoved", record.IsAdRemoved);
    return record;
}

template <class T>
Json ToJson(const std::vector<DictionaryData<T>>& pairs) {
    Json list = Json::array();
    // The library turns braces whose elements are all string-led pairs into an object, so key 2
    // with value 5 is written as {"key":2,"value":5}. Keys are stored as numbers, so reordering
    // DataName would change what existing files mean.
    for (const auto& pair : pairs) list.push_back({{"key", int(pair.key)}, {"value", pair.value}});
    return list;
}

template <class T>
void Put(std::vector<DictionaryData<T>>& pairs, DataName key, T value) {
    // An existing key is overwritten in place and a new one appended, so a key that Put has stored
    // is not doubled.
    const auto found = std::ranges::find(pairs, key, &DictionaryData<T>::key);
    (found == pairs.end() ? pairs.emplace_back() : *found) = {key, std::move(value)};
    DataManager::Save();
}

// The pointer leads into the vector and may dangle once a record is added, so look the office up
// again after adding one.
OfficeData* FindOffice(int officeIndex) {
    auto& offices = DataManager::Record().officeData;
    const auto found = std::ranges::find(offices, officeIndex, &OfficeData::officeIndex);
    return found == offices.end() ? nullptr : &*found;
}

} // namespace

void DataManager::Load() {
    if (const auto text = Files::Read(kFileName)) {
        try {
            // Overlay works on a copy, and the assignment comes after parsing and reading have
            // both succeeded. An Error on the way therefore leaves the record untouched.
            Record() = Overlay(Record(), Data::Parse(*text, kFileName));
            return;
        } catch (const Error& error) {
            Files::SetAside(kFileName, error.what());
        }
    }
    // Reached when there was no file or it was damaged. Set also saves, so this line creates the
    // new file.
    Set(DataName::ExitTime, GetCurrentTime());
}

void DataManager::Save() {
    const SaveData& record = Record();
    Json file;
    file["officeData"] = Json::array();
    for (const OfficeData& office : record.officeData) file["officeData"].push_back(office.ToJson());
    file["listInt"] = ToJson(record.listInt);
    file["listFloat"] = ToJson(record.listFloat);
    file["listString"] = ToJson(record.listString);
    file["lastPlayedOfficeIndex"] = record.lastPlayedOfficeIndex;
    file["IsAdRemoved"] = record.IsAdRemoved;
    Files::Write(kFileName, file.dump());
}

std::string DataManager::GetCurrentTime() {
    return Time::WallClock().Format("yyyy/MM/dd/HH/mm/ss");
}

bool DataManager::HasInList(int officeIndex) {
    return FindOffice(officeIndex) != nullptr;
}

void DataManager::SetInitOffice(const OfficeData& office) {
    if (!HasInList(office.officeIndex)) Record().officeData.push_back(office);
    Save();
}

void DataManager::SetOffice(int officeIndex, OfficeDataName key, int value) {
    // Adding the record first guarantees that the lookup below finds one. A key that selects no
    // level changes no value, but the new record is still saved.
    if (!HasInList(officeIndex)) Record().officeData.emplace_back().officeIndex = officeIndex;
    if (int* level = FindOffice(officeIndex)->Level(key)) *level = value;
    Save();
}

int DataManager::GetOfficeInt(int officeIndex, OfficeDataName key) {
    // Works on a copy, so asking about an office without a record does not add one to the save
    // file.
    OfficeData office = HasInList(officeIndex) ? *FindOffice(officeIndex) : OfficeData();
    const int* level = office.Level(key);
    return level ? *level : kMissing;
}

void DataManager::Set(DataName key, int value) {
    Put(Record().listInt, key, value);
}

void DataManager::Set(DataName key, std::string value) {
    Put(Record().listString, key, std::move(value));
}

int DataManager::GetInt(DataName key) {
    const auto& pairs = Record().listInt;
    const auto found = std::ranges::find(pairs, key, &DictionaryData<int>::key);
    return found == pairs.end() ? kMissing : found->value;
}

} // namespace Quillmont
