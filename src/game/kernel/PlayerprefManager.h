#pragma once

#include <string>

#include "engine/core/Time.h"
#include "engine/platform/Store.h"
#include "game/Quillmont.h"
#include "game/kernel/Kinds.h"

namespace Quillmont {

// One row of the table below: the kind of value, its key, its default, its getter and its setter.
#define PROGRESS_KEY(Kind, key, fallback, Getter, Setter)              \
    static auto Getter() {                                             \
        return Store::Get##Kind(key, fallback);                        \
    }                                                                  \
    static void Setter(const decltype(Store::Get##Kind(key))& value) { \
        Store::Set##Kind(key, value);                                  \
    }
// A row whose setter adds to what is stored.
#define PROGRESS_COUNTER(key, Getter, Adder) \
    static int Getter() {                    \
        return Store::GetInt(key);           \
    }                                        \
    static void Adder(int amount) {          \
        Add(key, amount);                    \
    }

/// The flags, counters, choices and dates of the player's progress, each under its key in the key-value store.
/// The keys are on players' devices: their spelling stays.
class PlayerprefManager {
public:
    using Name = const std::string&;

    /// The form of every stored date, whatever the locale.
    static constexpr std::string_view kDateFormat = "yyyy-MM-dd HH:mm:ss";

    PROGRESS_KEY(String, "OfficeNum", "OfficeMap", GetOfficeName, SetOfficeName)
    PROGRESS_KEY(String, "CurrentOffice", "newyork", GetCurrentOfficeName, SetCurrentOfficeName)
    PROGRESS_KEY(Int, "RateUsPopup", 0, GetRate, SetRate)
    PROGRESS_KEY(Int, "firstLeaderboard", 0, GetFirstOpeningLeaderBoard, SetFirstOpeningLeaderBoard)
    /// A name is printable UTF-8 of this many characters at most: as many as the leaderboard's row shows whole, even
    /// of the widest letter.
    static constexpr size_t kCompanyNameLength = 24;
    /// A stored name that is not such a name is reported, and replaced by its printable part.
    static std::string GetCompanyName();
    /// Keeps the printable part.
    static void SetCompanyName(const std::string& name);
    PROGRESS_KEY(Int, "PlayerCompanyIcon", 0, GetCompanyIcon, SetCompanyIcon)
    PROGRESS_KEY(Int, "PlayerHighRank", 50, GetPlayerHighRank, SetPlayerHighRank)
    PROGRESS_KEY(Float, "RankFillerAmount", 0, GetRankFillerAmount, SetRankFillerAmount)
    PROGRESS_KEY(String, "DailyReward", "false", GetDailyReward, SetDailyReward)
    PROGRESS_KEY(String, "FirstTime", "true", GetFirstTime, SetFirstTime)
    PROGRESS_KEY(String, "FirstTimeDailyTut", "true", GetFirstTimeDailyTut, SetFirstTimeDailyTut)
    PROGRESS_KEY(Int, "GameplayTimerStopped", 0, GetPlayTimeStopped, SetPlayTimeStopped)
    PROGRESS_KEY(Int, "days", 1, GetDays, SetDays)
    PROGRESS_KEY(Int, "adsCounter", 0, GetAdsCounter, SetAdsCounter)
    PROGRESS_KEY(String, "CurrentManagerSkin", "", GetManagerSkinID, SetManagerSkinID)
    PROGRESS_KEY(String, "CurrentHelperSkin", "", GetHelperSkinID, SetHelperSkinID)
    PROGRESS_KEY(String, "CurrentWaiterSkin", "", GetWaiterSkinID, SetWaiterSkinID)
    PROGRESS_KEY(String, "CurrentMadeSkin", "", GetMadeSkinID, SetMadeSkinID)
    PROGRESS_KEY(Int, "BossTargetIndex", 0, GetBossTargetIndex, SetBossTargetIndex)
    PROGRESS_KEY(Int, "MoodUI", 0, ShowMoodUI, SetMoodUI)
    PROGRESS_KEY(String, "CurrentArcadeListID", "", GetArcadeID, SetArcadeID)
    PROGRESS_KEY(String, "CurrentDanceListID", "", GetDanceID, SetDanceID)
    PROGRESS_KEY(String, "CurrentMassajListID", "", GetSpaID, SetSpaID)
    PROGRESS_KEY(String, "CurrentBarListID", "", GetBarID, SetBarID)
    PROGRESS_KEY(String, "SideQuestName", "", GetCurrentSideQuestName, SetCurrentSideQuestName)
    PROGRESS_KEY(Float, "PlayTime", 0, GetPlayTime, SetPlayTime)
    PROGRESS_KEY(Int, "ThiefTime", 0, GetLastThiefTimeInSeconds, SetLastThiefTimeInSeconds)
    PROGRESS_KEY(Int, "Resting", 0, GetStateOfResting, SetRestingState)
    PROGRESS_KEY(Int, "hasClaimedDailyReward", 0, HasClaimedDailyReward, SetHasClaimedDailyReward)

    PROGRESS_COUNTER("Use2xIncome", Get2xIncometUseCount, Set2xIncomeUseCount)
    PROGRESS_COUNTER("UseScooter", GetScooterUseCount, SetScooterUseCount)
    PROGRESS_COUNTER("Use2FeverMode", GetFeverModeUseCount, SetFeverModeUseCount)
    PROGRESS_COUNTER("UseMagnet", GetMagnetUseCount, SetMagnetUseCount)
    PROGRESS_COUNTER("UseVipHelper", GetVipHelperUseCount, SetVipHelperUseCount)
    PROGRESS_COUNTER("BarMinigameUse", GetBarMinigameCount, SetBarMinigameCount)
    static int GetBoosterUseCount(BoosterName name);

    static void SetDate(DateTime date) { Store::SetString("Date", date.Format(kDateFormat)); }
    /// When the day's play time last ran out; now, if nothing readable is stored.
    static DateTime GetLastPlayDateTime();
    static void SetLastPlayDateTime() { Store::SetString("LastPlayDate", Time::WallClock().Format(kDateFormat)); }

    static bool IsMapOnBoarded() { return Store::GetInt("MapOnBoarding") == 1; }
    static void SetMapOnboarding(int value) { Store::SetInt("MapOnBoarding", value); }
    static bool IsOpenOffice(OfficeName name) { return Store::GetInt(NameOf(name)) == 1; }
    static void SetOpenOffice(OfficeName name) { Store::SetInt(NameOf(name), 1); }

    // Station levels and mission progress share a suffix, so their names must differ.
    static int GetUpgradeIndex(Name name) { return Store::GetInt(name + "UNLOCKED"); }
    static void SetUpgradeIndex(int level, Name name) { Store::SetInt(name + "UNLOCKED", level); }
    static int GetMissionProgressIndex(Name name) { return GetUpgradeIndex(name); }
    static void SetMissionProgressIndex(int index, Name name) { SetUpgradeIndex(index, name); }

    static int GetMissionIsDone(Name name) { return Store::GetInt(name + "IsDone"); }
    static void SetMissionIsDone(int index, Name name) { Store::SetInt(name + "IsDone", index); }
    static int GetStorageIndex(Name bookKind) { return Store::GetInt(bookKind + "Counter"); }
    static void SetStorageIndex(int num, Name bookKind) { Store::SetInt(bookKind + "Counter", num); }
    static int GetOfficeUpgradeNum(Name mapName) { return Store::GetInt(mapName + "UpgradeNumber"); }
    static void SetOfficeUpgradeNum(int index, Name mapName) { Store::SetInt(mapName + "UpgradeNumber", index); }
    static int GetRankReward(Name cup) { return Store::GetInt("RankReward" + cup); }
    static void SetRankReward(int index, Name cup) { Store::SetInt("RankReward" + cup, index); }
    static int GetAdsShownIndex(Name name) { return Store::GetInt(name + "ShownAds"); }
    static void SetAdsShownIndex(int level, Name name) { Store::SetInt(name + "ShownAds", level); }
    static int GetShelfAreaLevel(BookTypeOffice1 type) { return Store::GetInt(NameOf(type) + "ShelfArea"); }
    static void SetShelfAreaLevel(BookTypeOffice1 type, int lvl) { Store::SetInt(NameOf(type) + "ShelfArea", lvl); }

    /// The step that a one-time guidance has reached.
    static int GetCommandIndex(Name name) { return Store::GetInt(name); }
    static void SetCommandIndex(Name name, int index) { Store::SetInt(name, index); }

    /// Idle seconds of the office at that position, counted from 0.
    static int GetOfficePassedTime(int index) { return Store::GetInt(PassedTimeKey(index)); }
    static void SetOfficePassedTime(int amount, int index) { Store::SetInt(PassedTimeKey(index), amount); }

    /// The vending machine's model in the running office.
    static int GetVendingIndex() { return Store::GetInt(VendingKey()); }
    static void SetVendingIndex(int index) { Store::SetInt(VendingKey(), index); }

    // For each quest list; the setters add.
    static int GetQuestXpCount(int index) { return Store::GetInt(ListKey("QuestXpAmount", index)); }
    static void SetQuestXpCount(int amount, int index) { Add(ListKey("QuestXpAmount", index), amount); }
    static int GetQuest_GetChestCount(int index) { return Store::GetInt(ListKey("QuestGetChestAmount", index)); }
    static void SetQuest_GetChestCount(int amount, int index) { Add(ListKey("QuestGetChestAmount", index), amount); }

    /// Adds to a stored integer, stopping at the ends of its range.
    static void Add(std::string_view key, int amount);

private:
    static std::string PassedTimeKey(int index) { return "PassedTimeOffice" + std::to_string(index + 1); }
    static std::string ListKey(Name stem, int index) { return index ? stem + "_" + std::to_string(index) : stem; }
    static std::string VendingKey();
};

#undef PROGRESS_KEY
#undef PROGRESS_COUNTER

} // namespace Quillmont
