/*
 * Plays the custom offer popup from its appearance to its outcome. A starting mission brings the
 * popup up, or the offer manager is asked for it directly; a tap then pays, runs an advert or
 * leads to the shop. The results are read back from the inventory, the balances, the decor or skin
 * in use and the analytics records. The one-second waits let the popup settle before it is read or
 * tapped, and let a purchase finish before it is checked.
 */
#include <gtest/gtest.h>

#include "game/boosters/BoosterController.h"
#include "game/custom/CosmeticPurchase.h"
#include "game/custom/CustomManager.h"
#include "game/hud/MainPanel.h"
#include "game/kernel/Balance.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/ShopRecords.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/offers/CustomOffer.h"
#include "game/offers/OfferPopupSo.h"
#include "game/skins/Skins.h"
#include "packages/analytics/AnalyticsRecords.h"
#include "packages/economy/Economy.h"
#include "packages/windows/WindowController.h"
#include "play/Monkey.h"
#include "support/Heard.h"
#include "support/Payments.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

// Serves two ways: the longest an offer may take to appear, and the whole time for which it must
// stay away where none is due.
constexpr double kMissionSeconds = 5;
constexpr double kAdvertSeconds = 40;
constexpr const char* kDecorMission = "EarnCashForUnlockDesk2";
constexpr const char* kSkinMission = "UnlockScienceDesk";

bool OfferShows() {
    return WindowController::IsDialogShowing(WindowType::OfferPopup_Custom);
}

// Reads the decor that stands in the office, not the stored choice, so it shows that a purchase
// was also put in place. Without a decor or an item it gives an empty string.
std::string DecorShown() {
    const Ref<Object> decor = Simulation::GetModel<Office1Model>().customManager->CurrentEnvironment;
    const auto item = decor ? decor->Get<CustomModelPack>().inventoryItem : nullptr;
    return item ? item->Id : "";
}

TEST(CustomOffers, TheDecorOfferComesWithItsMissionBuysOnceAndThenOffersTheNextPack) {
    Play play{{.cash = 3'000, .mission = kDecorMission}};
    ASSERT_TRUE(play.RunUntil(OfferShows, kMissionSeconds));
    play.Wait(1);
    EXPECT_TRUE(play.Sees("New Decor"));
    EXPECT_TRUE(play.Sees("Warm rugs, lamps and wood panels."));
    EXPECT_EQ(play.TextOf("OfferPopup_Custom/panel/body/buy/label"), "2.50K");
    play.Tap("OfferPopup_Custom/panel/body/buy");
    // The second tap follows at once, as from an impatient player, and must not charge again:
    // 3,000 less one price of 2,500 leaves the 500 checked below.
    play.Tap("OfferPopup_Custom/panel/body/buy");
    play.Wait(1);
    EXPECT_FALSE(OfferShows());
    EXPECT_TRUE(Economy::HasItemInInventory("environment1"));
    EXPECT_EQ(play.Cash(), 500);
    EXPECT_EQ(DecorShown(), "environment1");
    // The purchase outlives the restart, so the same mission now offers the second pack. It
    // appears although the 500 left would not have paid for the first.
    play.Restart();
    ASSERT_TRUE(play.RunUntil(OfferShows, kMissionSeconds));
    play.Wait(1);
    EXPECT_TRUE(play.Sees("Blue tiles, waves and an aquarium."));
}

TEST(CustomOffers, NoDecorIsOfferedWhileFeverRunsOrOnceEveryPackIsOwned) {
    {
        Play play{{.cash = 3'000, .mission = kDecorMission}};
        // Set before any time passes, so that fever already runs when the offer would come due.
        CurrentOffice().boosterController->_IsActiveFeverMode = true;
        play.Wait(kMissionSeconds);
        EXPECT_FALSE(OfferShows());
    }
    Play play{{.cash = 3'000, .owned = {"environment1", "environment2"}, .mission = kDecorMission}};
    play.Wait(kMissionSeconds);
    EXPECT_FALSE(OfferShows());
}

TEST(CustomOffers, ATicketSkinThatTheTicketsCannotPayIsGivenForAnAdvert) {
    Play play{{.tickets = 1, .mission = kSkinMission}};
    Heard<ADSuccessfulEvent> paid;
    ASSERT_TRUE(play.RunUntil(OfferShows, kMissionSeconds));
    play.Wait(1);
    EXPECT_TRUE(play.Sees("New Outfit"));
    // One button has two faces: the price label gives way to the free one when the tickets fall
    // short.
    EXPECT_FALSE(play.Find("OfferPopup_Custom/panel/body/buy/label").IsActiveInHierarchy());
    EXPECT_TRUE(play.Find("OfferPopup_Custom/panel/body/buy/free").IsActiveInHierarchy());
    play.Tap("OfferPopup_Custom/panel/body/buy");
    ASSERT_TRUE(play.RunUntil([] { return Economy::HasItemInInventory("helperSkin4"); }, kAdvertSeconds));
    play.Wait(1);
    // The single ticket is still there, and one advert event was heard: the skin was paid for by
    // the advert alone.
    EXPECT_EQ(play.Tickets(), 1);
    EXPECT_EQ(paid.messages.size(), 1u);
    EXPECT_EQ(Store::GetString("CurrentHelperSkin"), "helperSkin4");
}

TEST(CustomOffers, AnOfferThatTheBalanceCannotPayOpensTheShopAndBuysNothing) {
    Play play{{.cash = 100, .mission = kDecorMission}};
    ASSERT_TRUE(play.RunUntil(OfferShows, kMissionSeconds));
    play.Wait(1);
    play.Tap("OfferPopup_Custom/panel/body/buy");
    play.Wait(1);
    EXPECT_TRUE(WindowController::IsDialogShowing(WindowType::ShopPopup));
    EXPECT_FALSE(Economy::HasItemInInventory("environment1"));
    EXPECT_EQ(play.Cash(), 100);
}

// Reconciles two independent accounts after random play: the prices of the cosmetics now owned,
// and the spending that analytics recorded. An item given without payment, or a charge without an
// item, makes them differ.
TEST(CustomOffers, AMonkeyAtTheOffersPaysForWhatItGetsAndNoMore) {
    int bought = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Play play{{.cash = 6'000, .gems = 60, .tickets = 3, .runtime = {.seed = seed}}};
        play.Wait(0.5);
        // Takes out what was recorded during start-up, so that it does not count as spending on
        // offers.
        AnalyticsRecords::Take();
        MainPanel::ActiveMapBtns()(false); // The map would take the monkey out of the office.
        Monkey monkey(play);
        const Ref<OfferManager> offers = Scenes::Find<OfferManager>();
        for (int round = 0; round < 8; ++round) {
            // Even rounds ask for decor and odd ones for a skin, but only when no dialog is open;
            // one left from the last round stays for the monkey to deal with.
            if (!WindowController::IsDialogShowing()) round % 2 ? offers->ShowSkin() : offers->ShowEnvironment();
            play.Wait(1);
            monkey.PlayFor(2);
        }
        play.Wait(1);
        std::map<std::string, int> owed;
        // Adds up prices by currency, so two owned packs at 2,500 cash would owe 5,000. A currency
        // with nothing bought gets no entry, since the maps are compared whole and a zero entry
        // would count as a difference. The game starts with no cosmetics listed as owned, so
        // owning one means it was obtained here.
        const auto owe = [&](const PlayerInventoryItem& item, const PurchaseData& price) {
            if (!CosmeticPurchase::IsOwned(item)) return;
            ++bought;
            owed[Balance::GetCurrencyDefinition(*CurrencyOf(price.Type)).Id] += int(price.price);
        };
        for (const EnvironmentPack& pack : offers->envSo->offerList) owe(*pack.Item(), pack.purchaseData);
        for (const auto& skin : offers->skinSo->offerItem) owe(*skin->InventoryItem, skin->purchaseData);
        EXPECT_EQ(PaidUnder("Sink", "Purchase "), owed);
    }
    // A seed without purchases passes by comparing two empty maps, so the total over all twelve
    // seeds must show that something was bought.
    EXPECT_GT(bought, 0) << "the monkey never took an offer";
}

} // namespace
} // namespace Quillmont
