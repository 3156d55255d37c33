/*
 * Checks the upgrade offer from its authored rows to its button, its window and what it costs. The
 * tests play the office through Play, compare the helper levels before and after, and count
 * payments from the analytics records. Those records are shared and are emptied whenever they are
 * taken, so a test takes them once just before the step it measures and reads them once after it.
 * The last test calls the offer's actions directly, without the window.
 */
#include <set>

#include "engine/ui/Text.h"
#include "game/hud/MainPanel.h"
#include "game/kernel/OfficeModel.h"
#include "game/localization/LocalizationManager.h"
#include "game/offers/OfferPopupSo.h"
#include "packages/analytics/AnalyticsRecords.h"
#include "packages/windows/WindowController.h"
#include "play/Monkey.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

int HireLevel() {
    return CurrentOffice().upgradeSystem->GetLevel(OfficeDataName::HelperHireLevel);
}

// Looks the manager up afresh on each call and dereferences it unchecked, so the office scene must
// be loaded.
OfferManager& Offers() {
    return *Scenes::Find<OfferManager>();
}

bool ButtonShows(const Driver& play) {
    return play.Find("hud/offer").IsActiveInHierarchy();
}

bool OfferShows() {
    return WindowController::IsDialogShowing();
}

/// Whether the record has a text field of that name that holds `text`.
bool Holds(const AnalyticsRecord& record, std::string_view field, std::string_view text) {
    return std::ranges::any_of(record.fields, [&](const auto& entry) {
        // get_if gives null for a field that holds another type, so such fields never match. The
        // text may stand anywhere in the value: "OfferPopup_" also finds longer placement names.
        const auto* value = std::get_if<std::string>(&entry.second);
        return entry.first == field && value && value->find(text) != std::string::npos;
    });
}

bool IsOfferAdvert(const AnalyticsRecord& record) {
    return record.kind == "advert" && record.name == "Show" && Holds(record, "placement", "OfferPopup_");
}

/// Advert requests since the last call.
int AdvertsAsked() {
    // Take also drops the records that are not counted, so a call to OfferPayments straight after
    // this one would find nothing.
    return int(std::ranges::count_if(AnalyticsRecords::Take(), IsOfferAdvert));
}

/// What the offer took since the last call: its adverts, and its tickets, which it spends under the ticket's own
/// name where a zone names its item.
int OfferPayments() {
    int paid = 0;
    for (const AnalyticsRecord& record : AnalyticsRecords::Take()) {
        // The whole condition adds 1 or 0 per record. A ticket counts only if currency and itemId
        // both name it, so a ticket spent at a zone, under the item's name, adds 0.
        paid += IsOfferAdvert(record) ||
                (record.kind == "resource" && record.name == "Sink" && Holds(record, "currency", "skipitcurrency") &&
                 Holds(record, "itemId", "skipitcurrency"));
    }
    return paid;
}

TEST(Offers, TheAuthoredRowsAreOnePerKindAndEachUpgradesSomething) {
    const Play play;
    std::set<UpgradableItem> kinds;
    for (const OfferPopupData& row : Offers().offers->offerPopupList) {
        SCOPED_TRACE(NameOf(row.type));
        // insert reports false in second for a kind already in the set. Duplicates matter because
        // GetPopupData throws when a kind has two rows.
        EXPECT_TRUE(kinds.insert(row.type).second) << "two rows";
        EXPECT_TRUE(CurrentOffice().upgradeSystem->GetUpgradeAction(row.type));
        for (const std::string& text : {row.title, row.message}) EXPECT_TRUE(LocalizationManager::HasText(text));
    }
    EXPECT_FALSE(kinds.contains(UpgradableItem::WorkerSpeed));
    EXPECT_FALSE(kinds.contains(UpgradableItem::BoxZonePrinter));
}

TEST(Offers, TheButtonWaitsForTheNoAdsCheckAndGoesAfterItsTime) {
    Play play;
    EXPECT_FALSE(ButtonShows(play)) << "in the first frame";
    play.Frames(2);
    ASSERT_TRUE(ButtonShows(play));
    EXPECT_EQ(play.TextOf("hud/offer/text"), "New helper");
    // With a duration of 30, say, the button is checked after about 29 and again after about 30.5,
    // so it must go within half a second of its time.
    play.Wait(Offers().button->duration - 1);
    EXPECT_TRUE(ButtonShows(play));
    play.Wait(1.5);
    EXPECT_FALSE(ButtonShows(play));
}

TEST(Offers, EveryNameFitsTheButtonInBothLanguages) {
    for (const char* language : {"English", "Persian"}) {
        Play play{{.settings = {{"language", language}}}};
        play.Frames(2);
        OfferPopupBtnObject& button = *Offers().button;
        for (const OfferPopupData& row : Offers().offers->offerPopupList) {
            // Puts each row on the button directly, because normal play would offer just one of
            // them.
            button.ShowBtn(
                LocalizationManager::GetTranslatedText(row.title), row.buttonIcon, [] {}, row.percent);
            // An empty text is never clipped, so a missing translation would pass without the
            // first half.
            EXPECT_TRUE(!button.offerTxt->GetText().empty() && !button.offerTxt->Clipped())
                << language << " " << row.title;
        }
    }
}

TEST(Offers, MakeNoneBeforeTheirMissionHasTaughtWhatTheyUpgrade) {
    Play play({.owned = {"hr"}, .mission = "FirstUpgradeHelper"});
    play.Wait(1);
    EXPECT_FALSE(ButtonShows(play));
}

TEST(Offers, AStepIsTakenOnceForATicketOrAnAdvert) {
    // Two tickets take the ticket button and leave one; none takes the advert button and leaves
    // the count at zero.
    for (const int tickets : {2, 0}) {
        SCOPED_TRACE(tickets);
        Play play({.tickets = tickets});
        play.Wait(1);
        const int level = HireLevel();
        play.Tap("hud/offer");
        ASSERT_TRUE(play.RunUntil(OfferShows, 2));
        play.Wait(0.6);
        EXPECT_TRUE(play.Sees("Hire one more helper to carry paper for you."));
        // Empties the records so that the advert count below starts at the tap.
        AnalyticsRecords::Take();
        const char* button = tickets ? "UpgradeOfferPopup/panel/body/ticket" : "UpgradeOfferPopup/panel/body/advert";
        play.Tap(button);
        // The second tap comes before the window has been waited out and must neither buy another
        // step nor ask for another advert.
        play.Tap(button);
        ASSERT_TRUE(play.RunUntil([] { return !OfferShows(); }, 10));
        play.Wait(1);
        EXPECT_EQ(HireLevel(), level + 1);
        EXPECT_EQ(play.Tickets(), tickets ? tickets - 1 : 0);
        EXPECT_EQ(AdvertsAsked(), tickets ? 0 : 1);
        EXPECT_FALSE(ButtonShows(play));
    }
}

TEST(Offers, AMonkeyAtTheOfferTakesAtMostOneStepAndPaysForEachOne) {
    int taken = 0;
    // Most of the monkey's taps land on the HUD under the offer and close it, so it takes the offer on a few seeds.
    for (uint64_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        // The seed varies the run from pass to pass, and SCOPED_TRACE names it on failure so that
        // the run can be repeated.
        Play play({.cash = 0, .tickets = 2, .runtime = {.seed = seed}});
        play.Wait(1);
        // A paid spin of the wheel takes its ticket under the offer's label.
        play.Find("prizeWheel/ring").Hide();
        const int level = HireLevel();
        play.Tap("hud/offer");
        ASSERT_TRUE(play.RunUntil(OfferShows, 2));
        AnalyticsRecords::Take();
        MainPanel::ActiveMapBtns()(false); // The map would take the monkey out of the office.
        Monkey(play).PlayFor(20);
        // The monkey may stop while the game is suspended. Counting before it resumes could see a
        // payment whose step has not been made yet.
        EXPECT_TRUE(play.RunUntil([] { return !Runtime::Current().Suspended(); }, 10));
        play.Wait(1);
        const int steps = HireLevel() - level;
        // The monkey may walk onto a ticket zone too, which is no payment for the offer.
        const int paid = OfferPayments();
        EXPECT_LE(steps, 1) << "the offer is made once a visit";
        // Zero steps with zero payments passes as well, which is why the total over all seeds is
        // checked after the loop.
        EXPECT_EQ(paid, steps) << "a step for each payment";
        taken += steps;
    }
    EXPECT_GT(taken, 0) << "the monkey never took the offer";
}

TEST(Offers, AKindThatWouldUpgradeNothingTakesNoTicketAndAsksNoAdvert) {
    Play play({.tickets = 3});
    play.Wait(1);
    // The top helper level, which a step would overrun.
    while (OfferPopupSo::CanTake(UpgradableItem::HelperSpeed)) {
        // Paid as an advert, so the three tickets stay untouched for the checks below. The loop
        // ends only because each purchase raises the level towards its top.
        CurrentOffice().upgradeSystem->Buy(OfficeDataName::HelperMoveSpeedLevel, UpgradeSystem::Payment::Ad);
    }
    // A separate list, filled by hand, since the authored rows leave out two of these kinds.
    OfferPopupSo offers;
    for (const UpgradableItem kind :
         {UpgradableItem::WorkerSpeed, UpgradableItem::BoxZonePrinter, UpgradableItem::HelperSpeed}) {
        SCOPED_TRACE(NameOf(kind));
        // Each pass adds one row with nothing but its kind set, so every lookup in the loop finds
        // exactly one.
        offers.offerPopupList.push_back({});
        offers.offerPopupList.back().type = kind;
        const int level = CurrentOffice().upgradeSystem->GetLevel(OfficeDataName::HelperMoveSpeedLevel);
        AnalyticsRecords::Take();
        offers.GetPopupData(kind).skipIt();
        offers.GetPopupData(kind).showAd();
        // Leaves time for a late advert or upgrade to show up before the counts are read.
        play.Wait(5);
        EXPECT_EQ(play.Tickets(), 3);
        EXPECT_EQ(AdvertsAsked(), 0);
        EXPECT_EQ(CurrentOffice().upgradeSystem->GetLevel(OfficeDataName::HelperMoveSpeedLevel), level);
        EXPECT_TRUE(ButtonShows(play)) << "the offer was let go";
    }
    // Copies the HelperSpeed row, the last one added, to make the duplicate. ProfitUp was never
    // added, so it stands for the missing row.
    offers.offerPopupList.push_back(offers.offerPopupList.back());
    EXPECT_THROW(offers.GetPopupData(UpgradableItem::HelperSpeed), std::exception) << "two rows of a kind";
    EXPECT_THROW(offers.GetPopupData(UpgradableItem::ProfitUp), std::exception) << "no row";
}

} // namespace
} // namespace Quillmont
