/*
 * Plays the shop: its priced cards, the advert ticket pack, the removal of adverts, the HUD
 * buttons that open it and the revenue road. The Shop fixture starts a game with money and reaches
 * the live manager, catalogue and window; most tests compare Balances() before and after a tap.
 * Expected amounts come from the catalogue where possible, so a changed price needs no change
 * here. Prizes and packs paid for with an advert arrive after kAdvertSeconds, while priced ones
 * arrive at once. The last test lets a random player loose and balances the books from the
 * purchase events it heard.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"
#include "game/hud/MainPanel.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/Revenue.h"
#include "game/kernel/messages/MoneyMessages.h"
#include "game/kernel/messages/ServiceMessages.h"
#include "game/missions/MissionCreator.h"
#include "game/notices/Notices.h"
#include "game/shop/RewardRoadMap.h"
#include "game/shop/ShopManager.h"
#include "game/shop/ShopPopup.h"
#include "packages/ads/AdMediation.h"
#include "packages/ads/AdsController.h"
#include "packages/economy/Economy.h"
#include "packages/windows/UIExtension.h"
#include "packages/windows/WindowController.h"
#include "play/Monkey.h"
#include "support/Heard.h"
#include "support/Play.h"
#include "support/Reports.h"

namespace Quillmont {
namespace {

// Long enough for a rewarded advert to play out and pay. Tests add to it when a counter or a prize
// has an animation to finish as well.
constexpr double kAdvertSeconds = 3.5;

// Defaults to enough of each currency for tests that are not about affording things. The static
// helpers go through the current office, so they need the scene that the half second in the
// constructor waits for.
struct Shop : Play {
    explicit Shop(PlayOptions options = {.cash = 200'000, .gems = 1'000, .tickets = 5}) : Play(std::move(options)) {
        Wait(0.5);
    }

    static ShopManager& Manager() { return *CurrentOffice().shopManager; }
    static ShopSO& Catalogue() { return *Manager().shopSO; }
    // Empty when no shop window is open, so call Open() before using it.
    static Ref<ShopPopup> Window() { return Scenes::Find<ShopPopup>(); }
    // The part picks the section the window opens at. Nothing opens while another window is
    // showing.
    void Open(int part = 0) {
        WindowHelper::ShowShopPopup(WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING, part);
        Wait(0.5);
    }
    void Close() {
        Back();
        Wait(0.5);
    }
    // A button that is active itself but lies under a hidden parent does not count, nor does one
    // that is shown but switched off.
    bool CanTap(std::string_view path) const {
        return Find(path).IsActiveInHierarchy() && Find(path).Get<Button>().interactable;
    }
    // The order is cash, gems, tickets, and both Of() overloads index by it.
    std::array<int64_t, 3> Balances() const { return {Cash(), Gems(), Tickets()}; }
};

// Relies on Cash, Gem and the ticket type following each other in the enum, so Cash gives index 0.
// A type outside those three makes at() throw, which is why callers skip NoAds first; one placed
// before Cash wraps round to a huge index and throws too.
int64_t& Of(std::array<int64_t, 3>& balances, RewardType type) {
    return balances.at(size_t(type) - size_t(RewardType::Cash));
}

// The same for prices. Adverts and in-app purchases have no balance here, so callers must not pass
// them.
int64_t& Of(std::array<int64_t, 3>& balances, PurchaseType type) {
    return balances.at(size_t(type) - size_t(PurchaseType::Cash));
}

/// Every pack that is sold for its price, with the path of its card.
std::vector<std::pair<std::string, std::string>> PricedCards(const ShopSO& shop) {
    std::vector<std::pair<std::string, std::string>> cards{
        {"noAds", shop.GetMiniPack("Remove ads")->itemData.producID}};
    // These names pair with ShopPopup::kSpecialPacks by index, so both lists must keep the same
    // order.
    constexpr std::array kSpecial{"superPack", "megaPack", "legendaryPack", "hackerPack"};
    for (size_t card = 0; card < kSpecial.size(); ++card) {
        cards.emplace_back(kSpecial[card], shop.GetSpecialPack(ShopPopup::kSpecialPacks[card])->itemData.producID);
    }
    // Cards are numbered from 1 and the list from 0: gems1 is gemList[0].
    for (size_t card = 0; card < shop.gemList.size(); ++card) {
        cards.emplace_back(fmt::format("gems{}", card + 1), shop.gemList[card].itemData.producID);
    }
    for (size_t card = 0; card < shop.ticketList.size(); ++card) {
        cards.emplace_back(fmt::format("tickets{}", card + 1), shop.ticketList[card].itemData.producID);
    }
    return cards;
}

TEST(Shop, EveryCardChargesThePriceItShowsAndGivesWhatItShowsAtOnce) {
    Shop play{{.cash = 400'000, .gems = 1'000}};
    Reports reports;
    play.Open();
    for (const auto& [card, product] : PricedCards(Shop::Catalogue())) {
        SCOPED_TRACE(card);
        const PurchaseData& price = *Shop::Catalogue().PriceOf(product);
        EXPECT_EQ(play.TextOf(card + "/buy/label"), UIExtension::GetNumber(float(int(price.price))));
        // Worked out before the tap from the balances and the catalogue: the price comes off, then
        // each reward goes on. Removing adverts has no balance and is left out.
        std::array<int64_t, 3> expected = play.Balances();
        Of(expected, price.Type) -= int64_t(price.price);
        for (const RewardData& reward : Shop::Catalogue().RewardsOf(product)) {
            if (reward.Type != RewardType::NoAds) Of(expected, reward.Type) += reward.Amount;
        }
        // The card has to be scrolled into view first, or the tap would not land on its button.
        Shop::Window()->content->ScrollTo(play.Find(card));
        play.Tap(card + "/buy");
        // Checked with no wait in between: the balances change with the tap, and the counters on
        // screen catch up during the 2.5 seconds below.
        EXPECT_EQ(play.Balances(), expected);
        EXPECT_EQ(reports.events.back(), "Purchase Store " + product);
        play.Wait(2.5);
        EXPECT_EQ(play.TextOf("cashCounter/amount"), std::to_string(play.Cash()));
        EXPECT_EQ(play.TextOf("gemCounter/amount"), std::to_string(play.Gems()));
        EXPECT_EQ(play.TextOf("ticketCounter/amount"), std::to_string(play.Tickets()));
    }
    // What a card says it holds is what it gave.
    EXPECT_EQ(play.TextOf("gems1/amount/amount"),
              UIExtension::GetNumber(float(Shop::Catalogue().gemList[0].itemData.rewardData.Amount)));
    EXPECT_EQ(play.TextOf("megaPack/amounts/gems/amount"),
              UIExtension::GetNumber(float(Shop::Catalogue().GetShopItem("Mega Pack", RewardType::Gem)->Amount)));
}

TEST(Shop, AnOfferBadgeIsWholeInEitherLanguage) {
    // Persian runs from right to left, so the badge can stick out on the other side than in
    // English. Both edges are compared with the visible part of the list.
    for (const char* language : {"English", "Persian"}) {
        SCOPED_TRACE(language);
        Shop play{{.settings = {{"language", language}}}};
        play.Open();
        Shop::Window()->content->ScrollTo(play.Find("megaPack"));
        // Gives the scrolling and the layout time to settle before the rectangles are read.
        play.Frames(2);
        const Area view = *UiSystem::ScreenRectOf(Shop::Window()->content->Self());
        const Area badge = *UiSystem::ScreenRectOf(play.Find("megaPack/badge"));
        EXPECT_GE(badge.min.x, view.min.x);
        EXPECT_LE(badge.max.x, view.max.x);
    }
}

TEST(Shop, APackThatCannotBePaidForHereTakesNoTapAndGivesNothing) {
    Shop play{{.cash = 0, .gems = 0, .tickets = 0}};
    // The catalogue is changed before the window opens, so that the cards are built from the new
    // price types. One ticket pack now wants a real payment and another an advert; the rest simply
    // cost more than nothing.
    Shop::Catalogue().ticketList.at(1).itemData.purchaseData.Type = PurchaseType::InApp;
    Shop::Catalogue().ticketList.at(0).itemData.purchaseData.Type = PurchaseType::Ad;
    play.Open(2);
    for (const auto& [card, product] : PricedCards(Shop::Catalogue())) {
        SCOPED_TRACE(card);
        EXPECT_FALSE(play.CanTap(card + "/buy"));
        // Goes past the disabled button, since the manager has to refuse the purchase by itself.
        Shop::Manager().Purchase(product);
    }
    EXPECT_EQ(play.TextOf("tickets2/buy/label"), "Not sold here");
    EXPECT_TRUE(play.CanTap("ticketPack/buy"));
    play.Frames(2);
    EXPECT_EQ(play.Balances(), (std::array<int64_t, 3>{0, 0, 0}));
}

TEST(Shop, TheTicketPackIsPaidForWithAnAdvert) {
    Shop play{{.cash = 0, .gems = 0, .tickets = 0}};
    Reports reports;
    Heard<PurchaseSuccessfulEvent> granted;
    play.Open();
    play.Tap("ticketPack/buy");
    // Nothing is paid while the advert is still running.
    EXPECT_EQ(play.Balances(), (std::array<int64_t, 3>{0, 0, 0}));
    play.Wait(kAdvertSeconds);
    // The pack gives 300 cash and 2 tickets.
    EXPECT_EQ(play.Balances(), (std::array<int64_t, 3>{300, 0, 2}));
    ASSERT_EQ(granted.messages.size(), 1u);
    EXPECT_EQ(granted.messages[0].packageName, "SkipIt01");
    // Reported with " Pack" after the name, unlike the priced packs, which are reported by their
    // product name alone.
    EXPECT_THAT(reports.events, testing::Contains("Purchase Store SkipIt01 Pack"));
    EXPECT_EQ(play.TakeErrors(), 0);
}

TEST(Shop, WithNoAdvertToShowItsAdvertButtonsSaySoAndPayNothing) {
    for (const char* button : {"ticketPack/buy", "road/prize1"}) {
        SCOPED_TRACE(button);
        Shop play{{.cash = 0, .gems = 0, .tickets = 0, .settings = {{"ads.noFill", true}}}};
        // With a total of 10,000 the first prize is worth 500, so a balance of zero really means
        // that it was not paid. With no revenue the check would prove nothing.
        Revenue::SetTotalRevenue(10'000);
        play.Open();
        play.Tap(button);
        play.Wait(kAdvertSeconds);
        EXPECT_TRUE(Scenes::Find<AdsNotReadyPopUp>());
        EXPECT_EQ(play.Balances(), (std::array<int64_t, 3>{0, 0, 0}));
    }
}

TEST(Shop, AProductThatItDoesNotHaveIsNeitherAnnouncedNorReported) {
    Shop play;
    Reports reports;
    Heard<PurchaseSuccessfulEvent> granted;
    const auto before = play.Balances();
    // Announces a finished payment for an unknown product, then tries to buy it. Neither way may
    // send an event, a report or money.
    Shop::Manager().PurchaseSuccessful("gems99");
    Shop::Manager().Purchase("gems99");
    play.Frames(2);
    EXPECT_TRUE(granted.messages.empty());
    EXPECT_THAT(reports.events, testing::Not(testing::Contains("Purchase Store gems99")));
    EXPECT_EQ(play.Balances(), before);
}

TEST(Shop, RemovingAdvertsEndsTheBannerAndTheBreaksForGoodButAdvertsStillPay) {
    Shop play{{.gems = 600, .store = {{"first_interaction_of_the_game", 1}}}};
    // The banner must be up first, or its absence after the purchase would prove nothing.
    ASSERT_TRUE(play.RunUntil([] { return AdMediation::Current().IsBannerShown(); }, 90));
    play.Open();
    play.Tap("noAds/buy");
    EXPECT_EQ(play.Gems(), 300);
    play.Frames(2);
    EXPECT_TRUE(AdsController::IsAdsRemoved());
    EXPECT_FALSE(AdMediation::Current().IsBannerShown());
    EXPECT_TRUE(play.Find("noAds/owned").IsActive());
    EXPECT_FALSE(play.Find("noAds/buy").IsActive());
    // 300 gems are left, exactly the price once more. The balance therefore stays because the
    // product is owned, not because the money is short.
    Shop::Manager().Purchase("noads01");
    EXPECT_EQ(play.Gems(), 300) << "it is sold once";

    play.Restart();
    play.Wait(0.5);
    EXPECT_TRUE(AdsController::IsAdsRemoved());
    // A long absence followed by ten seconds of play, with neither the banner, the break's
    // countdown nor its window allowed to appear.
    play.Pause();
    play.Wait(400);
    play.Resume();
    play.Wait(10);
    EXPECT_FALSE(play.Find("adBreak/countdown").IsActive());
    EXPECT_FALSE(WindowController::IsDialogShowing(WindowType::InterstitialRewardPopup));
    EXPECT_FALSE(AdMediation::Current().IsBannerShown());
    // Adverts that the player asks for himself still run and call the reward callback after the
    // purchase.
    bool paid = false;
    AdsController::ShowRewardVideo([&paid] { paid = true; }, [] {}, "test");
    play.Wait(kAdvertSeconds);
    EXPECT_TRUE(paid);
}

TEST(Shop, AGrantedNoAdsRewardOutlastsARestart) {
    Shop play;
    // Grants the product without a payment. Two frames later the game is killed, so ownership has
    // to be stored by then.
    Shop::Manager().PurchaseSuccessful("noads01");
    play.Frames(2);
    EXPECT_TRUE(AdsController::IsAdsRemoved());
    play.KillAndRestart();
    play.Wait(0.5);
    EXPECT_TRUE(AdsController::IsAdsRemoved());
    EXPECT_TRUE(Economy::HasItemInInventory("noads"));

    // The end of a subscription looks again at what the player owns.
    AdsController::RemoveAds(false);
    Simulation::Schedule<EndVipSubscribeEvent>();
    play.Frames(2);
    EXPECT_TRUE(AdsController::IsAdsRemoved());
}

TEST(Shop, ItsWarmUpAfterASceneLoadFindsNoWindowAndLeavesNoneBehind) {
    Shop play;
    Scenes::Load("Office1");
    play.Frames(5);
    // Hidden windows are searched too, as a window left over from the warm-up need not be visible.
    EXPECT_TRUE(Scenes::FindAll<ShopPopup>(Hidden::Include).empty());
    EXPECT_EQ(play.TakeErrors(), 0);
}

TEST(ShopButton, ComesWithItsMissionWhichOnlyTheBossWordEnds) {
    {
        // The inner scope ends this game before the next one starts with another mission.
        Shop play{{.mission = "UpgradeDesk"}};
        EXPECT_FALSE(play.Find("hud/buttons/shop").IsActive());
        EXPECT_FALSE(play.Find("cashBar/plus").IsActive());
    }
    Shop play{{.mission = "ShopBtnShowing"}};
    play.Wait(1);
    EXPECT_TRUE(play.Find("hud/buttons/shop").IsActive());
    EXPECT_TRUE(play.Find("gemBar/plus").IsActive());
    ASSERT_TRUE(play.Find("shopOnBoard").IsActive());
    // Opening and closing the shop directly must not complete the mission; only the button on the
    // boss's card does, just below.
    play.Open();
    play.Close();
    EXPECT_EQ(MissionCreator::Instance()->GetCurrentMission()->ID, MissionID::ShopBtnShowing);
    play.Tap("shopOnBoard/card/open");
    play.Wait(1);
    EXPECT_FALSE(play.Find("shopOnBoard").IsActive());
    EXPECT_TRUE(MissionCreator::Instance()->IsDone(MissionID::ShopBtnShowing));
    EXPECT_TRUE(WindowController::IsDialogShowing(WindowType::ShopPopup));
}

TEST(ShopButton, EachPlusOpensTheShopAtItsCurrency) {
    Shop play;
    std::vector<float> offsets;
    for (const char* bar : {"cashBar/plus", "gemBar/plus", "ticketBar/plus"}) {
        SCOPED_TRACE(bar);
        play.Tap(bar);
        play.Wait(0.5);
        ASSERT_TRUE(WindowController::IsDialogShowing(WindowType::ShopPopup));
        // The scroll offset tells which section the window opened at: cash at the top, gems
        // further down, tickets furthest.
        offsets.push_back(Shop::Window()->content->Offset());
        play.Close();
    }
    EXPECT_EQ(offsets[0], 0);
    EXPECT_GT(offsets[1], 0);
    EXPECT_GT(offsets[2], offsets[1]);
    play.Tap("hud/buttons/shop");
    play.Wait(0.5);
    EXPECT_EQ(Shop::Window()->content->Offset(), 0);
}

TEST(RevenueRoad, PaysItsSharesInTurnAndLosesNoneToAClosedPanelOrAKill) {
    Shop play{{.cash = 0}};
    Revenue::SetTotalRevenue(12'345);
    play.Open();
    // The prizes are 5, 10 and 15 per cent of the total revenue. Of 12,345 that is 617.25, 1,234.5
    // and 1,851.75, shown as 617, 1.23K and 1.85K.
    EXPECT_EQ(play.TextOf("road/prize1/label"), "617");
    EXPECT_EQ(play.TextOf("road/prize2/label"), "1.23K");
    EXPECT_EQ(play.TextOf("road/prize3/label"), "1.85K");
    EXPECT_TRUE(play.CanTap("road/prize1"));
    EXPECT_FALSE(play.CanTap("road/prize2"));

    play.Tap("road/prize1");
    // Waits until the prize is noted as owed, then closes the panel before it has been seen to
    // arrive. The money must come all the same, and only once.
    ASSERT_TRUE(play.RunUntil([] { return Store::Has("Owed_RewardRoad_moneycurrency"); }, 5));
    play.Close();
    play.Wait(1);
    EXPECT_EQ(play.Cash(), 617);
    // The prize counts as revenue itself: 12,345 + 617 = 12,962. Five per cent of that is 648.1,
    // hence the 648 when the window opens again.
    EXPECT_EQ(Revenue::GetTotalRevenue(), 12'962);

    play.Open();
    EXPECT_EQ(play.TextOf("road/prize1/label"), "648");
    play.Tap("road/prize1");
    ASSERT_TRUE(play.RunUntil([] { return Store::Has("Owed_RewardRoad_moneycurrency"); }, 5));
    // The same moment, but now the game is killed. The note in the store is all that remains of
    // the prize, and the next start pays it.
    play.KillAndRestart();
    play.Wait(1);
    EXPECT_EQ(play.Cash(), 617 + 648);

    play.Open();
    // This time the panel stays open until the payment is through, and the road moves on: prize 1
    // gets its mark and prize 2 opens.
    play.Tap("road/prize1");
    play.Wait(kAdvertSeconds + 2.5);
    EXPECT_EQ(play.TextOf("cashCounter/amount"), std::to_string(play.Cash()));
    EXPECT_FALSE(play.CanTap("road/prize1"));
    EXPECT_TRUE(play.CanTap("road/prize2"));
    EXPECT_TRUE(play.Find("road/prize1/mark").IsActive());
    play.Tap("road/prize2");
    play.Wait(kAdvertSeconds + 2.5);
    EXPECT_TRUE(play.CanTap("road/prize3"));
    // Index 2 is the third prize. It is read once for both claims, because the amount holds while
    // the window stays open, although each claim adds to the revenue.
    const int third = Shop::Window()->Self().FindInChildren<RewardRoadMap>()->rewardAmount[2];
    for (int claim = 0; claim < 2; ++claim) {
        const int cash = play.Cash();
        play.Tap("road/prize3");
        play.Wait(kAdvertSeconds + 1.5);
        EXPECT_EQ(play.Cash(), cash + third) << "the last prize may be claimed again";
    }
    play.Restart();
    play.Wait(1);
    // The debt must be gone after the payments, or each start would pay it again.
    EXPECT_FALSE(Store::Has("Owed_RewardRoad_moneycurrency"));
}

TEST(RevenueRoad, WithNoMoneyTotalAPrizePaysNothingYetCountsAsAPayment) {
    Shop play{{.cash = 0}};
    // Any share of zero is zero. The payment event is still sent with an amount of 0, and it is
    // what lets the road go on to prize 2.
    Revenue::SetTotalRevenue(0);
    Heard<TokenGetEvent> paid;
    play.Open();
    EXPECT_EQ(play.TextOf("road/prize1/label"), "0");
    play.Tap("road/prize1");
    play.Wait(kAdvertSeconds + 2.5);
    ASSERT_EQ(paid.messages.size(), 1u);
    EXPECT_EQ(paid.messages[0].currency.Amount, 0);
    EXPECT_EQ(play.Cash(), 0);
    EXPECT_TRUE(play.CanTap("road/prize2")) << "the road goes on as after any prize";
}

TEST(Shop, AMonkeyInItNeitherMakesNorLosesAGemOrATicket) {
    size_t purchases = 0;
    // Twelve seeds give twelve different sequences of taps, and the trace names the one that
    // failed so it can be played again.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Shop play{{.cash = 150'000, .gems = 400, .tickets = 3, .runtime = {.seed = seed}}};
        // The calendar gives its next day for a ticket, which is no purchase in the shop.
        play.Find("buttons/daily").Hide();
        Heard<PurchaseSuccessfulEvent> granted;
        const auto start = play.Balances();
        MainPanel::ActiveMapBtns()(false); // The map would take the monkey out of the office.
        Monkey monkey(play);
        for (int turn = 0; turn < 40; ++turn) {
            // When the monkey has closed the shop, it opens again at the cash, gem or ticket
            // section in turn.
            if (!WindowController::IsDialogShowing()) play.Open(turn % 3);
            monkey.PlayFor(0.5);
        }
        // Lets an advert started by the last taps finish and pay before the books are balanced.
        play.Wait(kAdvertSeconds + 2);
        std::array<int64_t, 3> expected = start;
        for (const PurchaseSuccessfulEvent& purchase : granted.messages) {
            const PurchaseData& price = *Shop::Catalogue().PriceOf(purchase.packageName);
            // A pack paid for with an advert costs no balance but still gives its rewards.
            if (price.Type != PurchaseType::Ad) Of(expected, price.Type) -= int64_t(price.price);
            for (const RewardData& reward : Shop::Catalogue().RewardsOf(purchase.packageName)) {
                if (reward.Type != RewardType::NoAds) Of(expected, reward.Type) += reward.Amount;
            }
        }
        // Gems and tickets must match to the last one. Cash also comes from elsewhere, such as the
        // road's prizes, so it is only required not to fall below zero.
        EXPECT_EQ(play.Gems(), expected[1]);
        EXPECT_EQ(play.Tickets(), expected[2]);
        EXPECT_GE(play.Cash(), 0);
        purchases += granted.messages.size();
    }
    // Added up over the seeds, since a single run may buy nothing; with no purchases at all the
    // balance checks would mean little.
    EXPECT_GT(purchases, 0u) << "the monkey bought nothing";
}

} // namespace
} // namespace Quillmont
