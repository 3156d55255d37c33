/*
 * Checks the order of the offices and how unlocking moves through it. The first test sets the
 * current office and asks for its neighbours; the second starts from an empty record and runs the
 * unlock message directly. Both rely on CurrentOffice, which tells the list where the player is.
 */
#include <gmock/gmock.h>

#include "engine/core/Data.h"
#include "game/kernel/DataAssets.h"
#include "game/kernel/DataManager.h"
#include "game/kernel/OfficeManager.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/OfficeMessages.h"
#include "support/TestRuntime.h"

namespace Quillmont {
namespace {

using enum OfficeName;

// Turns a missing office into nullopt, so that the ends of the list can be compared like any other
// entry.
std::optional<OfficeName> NameOfOffice(const Ref<OfficeInformation>& office) {
    return office ? std::optional(office->officeName) : std::nullopt;
}

TEST(OfficeList, LeadsFromEachOfficeToItsNeighbours) {
    TestRuntime runtime;
    const OfficeManager& offices = OfficeManager::Load();
    const struct {
        OfficeName current;
        std::optional<OfficeName> next, previous;
    } cases[]{
        {Office1, Office2, std::nullopt},
        {Office2, Office3, Office1},
        {Office3, std::nullopt, Office2},
        {None, Office1, std::nullopt},
    };
    // An office that the list does not hold, as on the map.
    OfficeInformation stranger(Data::Load("data/offices/Office1.json"));
    // Its name matches no entry, and the list then offers the first office as next and none as
    // previous.
    stranger.officeName = None;
    for (const auto& [current, next, previous] : cases) {
        SCOPED_TRACE(int(current));
        CurrentOffice().officeInitData =
            current == None ? Ref<OfficeInformation>(stranger) : offices.GetOffice(current);
        EXPECT_EQ(NameOfOffice(offices.GetNextOffice()), next);
        EXPECT_EQ(NameOfOffice(offices.GetPreviusOffice(current)), previous);
        EXPECT_TRUE(offices.IsPlayingOffice(current));
    }
}

TEST(OfficeList, OpensOneOfficeAfterAnotherAndNothingPastTheLast) {
    TestRuntime runtime;
    DataManager::Initialized();
    const OfficeManager& offices = OfficeManager::Load();
    // Three marks for unlocked offices, then three for the next one: "U---N-" means that Office1
    // is open and Office2 comes next.
    const auto unlocked = [&] {
        std::string names;
        for (const OfficeName name : {Office1, Office2, Office3}) names += offices.IsOfficeUnlucked(name) ? "U" : "-";
        for (const OfficeName name : {Office1, Office2, Office3}) names += offices.IsNextOffice(name) ? "N" : "-";
        return names;
    };
    // The count is already 1 although no office is marked unlocked yet.
    EXPECT_EQ(offices.GetNumberOfUnlockedOffice(), 1);
    EXPECT_EQ(unlocked(), "------");

    DataManager::SetInitOffice(offices.GetOffice(Office1)->officeData);
    EXPECT_EQ(unlocked(), "U---N-");
    CurrentOffice().officeInitData = offices.GetOffice(Office1);
    UnlockNextOffice().Execute();
    EXPECT_EQ(unlocked(), "UU---N");
    EXPECT_EQ(offices.GetNumberOfUnlockedOffice(), 2);

    // Nothing follows Office3, so unlocking from there leaves the marks unchanged.
    CurrentOffice().officeInitData = offices.GetOffice(Office3);
    UnlockNextOffice().Execute();
    EXPECT_EQ(unlocked(), "UU---N");
    // An index just outside either end counts as locked.
    EXPECT_FALSE(offices.IsOfficeUnlucked(-1));
    EXPECT_FALSE(offices.IsOfficeUnlucked(offices.NumberOfOffices()));
}

} // namespace
} // namespace Quillmont
