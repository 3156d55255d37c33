/*
 * Plays the cash machine, the gem machine, gem crafting and the exchange through simulated walks,
 * taps and waits, and checks the piles, balances and texts that result. Each test builds its own
 * Play from starting balances and owned items, then reads the live scene and the current office
 * directly. The machines share one drop rate that tests can overwrite through a reference, which
 * is how they shorten, stretch or zero the countdown. Window tests walk to a zone and let the
 * dialog settle before tapping. Expected exchange amounts mostly come from the exchange data, so
 * they follow a change of rates.
 */
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "game/exchange/ExchangeManager.h"
#include "game/kernel/OfficeModel.h"
#include "game/stations/HackerCounter.h"
#include "game/stations/VendingMachine.h"
#include "game/upgrades/UpgradeSystem.h"
#include "packages/windows/WindowController.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

const ExchangeSo& Rates() {
    return *CurrentOffice().exchangeManager->data;
}

float& VendingRate() {
    return CurrentOffice().upgradeSystem->vendingMachineData.Rate;
}

template <class Machine>
Machine& Standing() {
    // The search result is dereferenced unchecked, so a Machine must already stand in the scene:
    // owned from the start, or bought first as the crafting test does.
    return *Scenes::Root().FindInChildren<Machine>();
}

void Open(Play& play, std::string_view zone, WindowType kind) {
    play.WalkTo(zone);
    // A failed assertion returns only from this helper, and the calling test carries on without
    // the window.
    ASSERT_TRUE(play.RunUntil([kind] { return WindowController::IsDialogShowing(kind); }));
    play.Wait(0.6);
}

TEST(CashMachine, DropsTokensAtItsRateAndFasterAfterAnUpgrade) {
    Play play{{.tickets = 1, .owned = {"cashMachine"}}};
    const TokenHolder& pile = *Standing<VendingMachine>()._tokenHolder;
    // Copied by value, because the upgrade changes the rate behind the reference and the old one
    // is needed for comparison.
    const float rate = VendingRate();
    play.Wait(1.4);
    EXPECT_EQ(pile.TokensCount(), 0);
    play.Wait(rate);
    EXPECT_EQ(pile.TokensCount(), 1);
    play.Wait(0.3);
    EXPECT_EQ(pile.TokensAmount, 2 * CurrentOffice().normalCurrency.Amount);

    play.StandIn("cashMachine/upgrade");
    EXPECT_EQ(play.Tickets(), 0);
    EXPECT_LT(VendingRate(), rate);
    EXPECT_TRUE(play.Find("cashMachine/body/level2").IsActive());
    play.StandIn("cashMachine/cash", 2);
    EXPECT_GT(play.Cash(), 0);
}

TEST(GemMachine, StartsANewcomerWithFiveGemsAndNeverSpinsOnARateOfZero) {
    Play play{{.owned = {"gemMachine"}}};
    const TokenHolder_Gem& pile = *Standing<VendingMachine_Gem>()._tokenHolder;
    play.Wait(4.4);
    EXPECT_EQ(pile.Count(), 0);
    play.Wait(0.4);
    EXPECT_EQ(pile.Count(), 5);
    // Stores zero and hands back the old rate, which times the countdown already running. After
    // that the pile grows from 6 to 9 in 3 seconds, so a zero rate means one gem a second and not
    // one every frame.
    const float rate = std::exchange(VendingRate(), 0);
    play.Wait(rate + 0.3);
    EXPECT_EQ(pile.Count(), 6);
    play.Wait(3);
    EXPECT_EQ(pile.Count(), 9);
}

TEST(GemMachine, AFullPileStopsGrowingAndKeepsEveryGemForCollection) {
    Play play{{.gems = 0, .owned = {"gemMachine"}}};
    const TokenHolder_Gem& pile = *Standing<VendingMachine_Gem>()._tokenHolder;
    VendingRate() = 1;
    play.Wait(40);
    // GemsCount is what waits to be collected, while Count stops at TokenInstantiateCount. Forty
    // seconds at one gem a second leave room for a slow start above the limit of 30.
    const int waiting = pile.GemsCount();
    EXPECT_GT(waiting, 30);
    EXPECT_EQ(pile.Count(), TokenScaleSO::Load().TokenInstantiateCount);
    EXPECT_LE(int(Scenes::Root().FindAllInChildren<TokenInstance_Gem>().size()), pile.Count());

    VendingRate() = 1000; // At most the gem already counted down is still to come.
    play.StandIn("gemMachine/cash", 0.5);
    EXPECT_GE(play.Gems(), waiting);
    EXPECT_LE(play.Gems(), waiting + 1);
}

TEST(GemCraft, CutsAThirdOfTheCountdownForATicketAndThenForAnAdvert) {
    Play play{{.cash = 100'000, .tickets = 1}};
    // Set before the machine is bought, so its countdown runs on 90 seconds and a third is the 30
    // expected below.
    VendingRate() = 90;
    play.StandIn("zones/gemMachine", 8);
    const auto& machine = Standing<VendingMachine_Gem>();
    Open(play, "gemMachine/craft", WindowType::GemCraftPopup);
    EXPECT_EQ(play.TextOf("GemCraftPopup/ticket"), "3");
    const float before = machine.hackerCounter->GetTime();
    play.Tap("GemCraftPopup/ticket");
    EXPECT_NEAR(machine.hackerCounter->GetTime(), before - 30, 1);
    EXPECT_EQ(play.Tickets(), 0);
    play.Wait(2);
    EXPECT_FALSE(WindowController::IsDialogShowing());

    // The player still stands at the crafting spot, so he is led away first and arrives there
    // anew.
    play.WalkTo("gemMachine/cash");
    Open(play, "gemMachine/craft", WindowType::GemCraftPopup);
    EXPECT_EQ(play.TextOf("GemCraftPopup/advert"), "2");
    play.Tap("GemCraftPopup/advert");
    play.Wait(5);
    EXPECT_EQ(machine.GetAdRemainingToCraft(), 1);
}

TEST(Exchange, YieldsWholeUnitsAndRefusesWhatDoesNotFit) {
    using enum ExchangeType;
    Play play;
    const ExchangeManager& exchange = *CurrentOffice().exchangeManager;
    // Only whole units are paid: with a gem price of 10, 9 cash yields 0 gems and 29 yields 2. The
    // last two rows expect 0 for a huge and for a negative amount.
    const int gem = Rates().gemPerCash;
    const struct {
        ExchangeType type;
        int given, received;
    } cases[] = {{CashToGem, gem - 1, 0},
                 {CashToGem, 3 * gem - 1, 2},
                 {CashToTicket, Rates().ticketPerCash + 1, 1},
                 {TicketToCash, 2, 2 * Rates().cashAmountPerTicket},
                 {GemToCash, 2'000'000'000, 0},
                 {GemToCash, -1, 0}};
    for (const auto& [type, given, received] : cases) EXPECT_EQ(exchange.GetExchangeAmount(type, given), received);
    // Selling a gem must not bring more than buying it costs, or a round trip would create cash.
    EXPECT_LE(Rates().cashAmountPerGem, gem);
}

TEST(Exchange, TwoQuickTapsSellTheOnlyGemOnce) {
    Play play{{.gems = 1, .owned = {"exchange"}}};
    Open(play, "exchange/window", WindowType::ExchangePopup);
    play.Tap("sellGems/trade");
    play.Tap("sellGems/trade");
    play.Wait(1.5);
    EXPECT_EQ(play.Gems(), 0);
    EXPECT_EQ(play.Cash(), Rates().cashAmountPerGem);
    EXPECT_EQ(play.TextOf("sellGems/given"), "0");
}

TEST(Exchange, BuysAsManyGemsAsTheSliderSaysEvenIfItIsClosedAtOnce) {
    Play play{{.cash = 5'123, .owned = {"exchange"}}};
    Open(play, "exchange/window", WindowType::ExchangePopup);
    const auto track = *UiSystem::ScreenRectOf(play.Find("buyGems/slider"));
    play.Press(track.Center());
    // Far enough right of the centre to ask for every gem the cash can buy; the remainder of the
    // division stays as cash.
    play.Move(track.Center() + Vec2(240, 0));
    play.Release();
    play.Tap("buyGems/trade");
    play.Back();
    play.Wait(1.5);
    EXPECT_EQ(play.Gems(), 5'123 / Rates().gemPerCash);
    EXPECT_EQ(play.Cash(), 5'123 % Rates().gemPerCash);
}

TEST(Exchange, PaysTheAdvertBonusAfterItsWindowHasGone) {
    Play play{{.owned = {"exchange"}}};
    Open(play, "exchange/window", WindowType::ExchangePopup);
    play.Tap("bonus/advert");
    play.Wait(3.3);
    play.Back();
    play.Wait(0.6);
    // These two assertions pin the order: the window is gone and the ticket is still unpaid, so
    // the payment below cannot depend on the window.
    ASSERT_FALSE(WindowController::IsDialogShowing());
    ASSERT_EQ(play.Tickets(), 0);
    play.Wait(2);
    EXPECT_EQ(play.Cash(), 100);
    EXPECT_EQ(play.Tickets(), 1);
}

TEST(Exchange, PaysTheAdvertBonusAtTheNextStartIfTheGameEndsFirst) {
    Play play{{.owned = {"exchange"}}};
    Open(play, "exchange/window", WindowType::ExchangePopup);
    play.Tap("bonus/advert");
    play.Wait(3.3);
    // Proves that the bonus is still outstanding when the game ends, so the next start has to pay
    // it.
    ASSERT_EQ(play.Cash(), 0);
    play.Restart();
    play.Wait(0.2);
    EXPECT_EQ(play.Cash(), 100);
    EXPECT_EQ(play.Tickets(), 1);
}

} // namespace
} // namespace Quillmont
