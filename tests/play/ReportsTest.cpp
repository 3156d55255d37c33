/*
 * Plays a purchase and a manager's upgrade and checks which analytics records they leave with the
 * different sinks. Recorded() empties the collected records as it reads them, so a test that needs
 * them twice has to keep the result. The expected names only have to be among the records, in
 * whatever order, so further records do no harm.
 */
#include <gmock/gmock.h>

#include "game/sound/UnlockNewItemCallback.h"
#include "packages/analytics/AnalyticsRecords.h"
#include "packages/windows/WindowController.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

using testing::IsSupersetOf;

/// "sink name" of each record since the last call.
std::vector<std::string> Recorded() {
    std::vector<std::string> lines;
    for (const AnalyticsRecord& record : AnalyticsRecords::Take()) lines.push_back(record.sink + " " + record.name);
    return lines;
}

TEST(Reports, APurchaseReachesEveryServiceAndTheScenesOwnReactions) {
    Play play{{.cash = 100}};
    int reactions = 0;
    auto& callback = Scenes::Root().AddChild("reactions").Add<UnlockNewItemCallback>();
    // Added before the purchase, since only then can the handler see it; the count must end at
    // exactly one.
    callback.onItemUnlocked.Add(callback, [&] { ++reactions; });
    play.StandIn("zones/printer_100", 5);
    EXPECT_EQ(reactions, 1);
    EXPECT_THAT(Recorded(),
                IsSupersetOf({"metrics Unlock:printer_100:Cash", "events Unlock_printer_100_Cash", "metrics Sink",
                              "resources Sink", "events inventoryprinter_100moneycurrency100"}));
}

TEST(Reports, TheManagersWindowReportsItsOfferAndAnUpgradeHisNewLevels) {
    Play play{{.cash = 5000, .owned = {"manager"}}};
    play.WalkTo("manager_ring");
    ASSERT_TRUE(play.RunUntil([] { return WindowController::IsDialogShowing(WindowType::ManagerUpgrade); }));
    play.Wait(0.6);
    play.Tap("speed/actions/cash");
    play.Wait(0.2);
    // A single reading covers both moments: the offer recorded as the window opened is still
    // waiting here beside the upgrade's records.
    const auto recorded = Recorded();
    EXPECT_THAT(recorded, IsSupersetOf({"metrics offer_to_show:RewardedVideo:Max:ManagerUpgradePopup",
                                        "metrics Upgrade:ManagerSpeed:LVL 1:Cash:Office1", "events 1CashOffice1",
                                        "metrics Manager:1:2:1"}));
}

} // namespace
} // namespace Quillmont
