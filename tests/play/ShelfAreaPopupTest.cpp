/*
 * Opens the shelf area offer directly and presses its buttons by calling their handlers, with no
 * frame between presses where a double press is meant. Purchases are counted by the
 * ShelfAreaUpgradeEvent messages heard, and checked against the cash, the tickets and whether the
 * window is still showing. A press that cannot be paid for must leave the window open and the
 * balances alone.
 */
#include <gmock/gmock.h>

#include "game/bookstore/ShelfAreaUpgradePopup.h"
#include "game/kernel/Balance.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/UpgradeMessages.h"
#include "packages/windows/WindowController.h"
#include "support/Heard.h"
#include "support/Play.h"
#include "support/Reports.h"

namespace Quillmont {
namespace {

using enum BookTypeOffice1;

// Offers the level after the one reached, so an area at level 0 is offered level 1. It shows
// nothing while another window is up, so an earlier offer has to be closed first.
Ref<ShelfAreaUpgradePopup> Offer(BookTypeOffice1 genre) {
    return WindowHelper::ShowShelfAreaUpgradePopup(
        ShelfAreaUpgradeSo::Load().GetShefUpgardeData(genre, PlayerprefManager::GetShelfAreaLevel(genre) + 1), genre,
        WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING);
}

// The cash price as a whole number. The level must exist and be sold for cash, since the result is
// dereferenced unchecked.
int Price(BookTypeOffice1 genre, int level) {
    return int(ShelfAreaUpgradeSo::Load().GetShefUpgardeData(genre, level).GetPurchaseData(PurchaseType::Cash)->price);
}

TEST(ShelfAreaOffer, ASecondPressWhileItClosesBuysNothingMoreAndEachWayPaysOnceUnderTheLevelBought) {
    Play play{{.cash = 100000, .tickets = 1}};
    const Heard<ShelfAreaUpgradeEvent> bought;
    const Reports reports;

    Ref<ShelfAreaUpgradePopup> offer = Offer(MagicBook);
    play.Wait(0.5);
    EXPECT_TRUE(offer->ticketBtn->IsActive());
    EXPECT_FALSE(offer->adBtn->IsActive());
    // Three presses in the same frame: the first buys and starts the closing, the other two must
    // do nothing. The ticket still held afterwards shows that the last press was not charged.
    offer->CashBtn();
    offer->CashBtn();
    offer->TicketBtn();
    play.Wait(1);
    ASSERT_EQ(bought.messages.size(), 1u);
    EXPECT_EQ(bought.messages[0].bookType, MagicBook);
    EXPECT_EQ(play.Cash(), 100000 - Price(MagicBook, 1));
    EXPECT_EQ(play.Tickets(), 1);
    EXPECT_FALSE(WindowController::IsDialogShowing(WindowType::ShelfAreaUpgradePopup));
    EXPECT_THAT(reports.events, testing::Contains("Upgrade:ShelfArea:Shelf MagicBook:lvl 1:Cash"));

    // The ticket button was chosen while a ticket was held; with it spent since, a press buys nothing.
    offer = Offer(ScienceBook);
    play.Wait(0.5);
    ASSERT_TRUE(offer->ticketBtn->IsActive());
    Balance::DecreamentSkipIt(1, "elsewhere");
    offer->TicketBtn();
    play.Wait(1);
    // Still the one message from the first offer.
    EXPECT_EQ(bought.messages.size(), 1u);
    EXPECT_TRUE(WindowController::IsDialogShowing(WindowType::ShelfAreaUpgradePopup));
}

TEST(ShelfAreaOffer, ShortOfCashItStaysOpenAndATicketPaysForOneLevel) {
    Play play{{.cash = 10, .tickets = 2}};
    const Heard<ShelfAreaUpgradeEvent> bought;
    const Ref<ShelfAreaUpgradePopup> offer = Offer(ScienceBook);
    play.Wait(0.5);
    offer->CashBtn();
    play.Wait(1);
    EXPECT_TRUE(bought.messages.empty());
    EXPECT_EQ(play.Cash(), 10);
    EXPECT_TRUE(WindowController::IsDialogShowing(WindowType::ShelfAreaUpgradePopup));

    // With two tickets the second press could be paid for, so the one left over shows that the
    // closing window refused it, not an empty purse.
    offer->TicketBtn();
    offer->TicketBtn();
    play.Wait(1);
    EXPECT_EQ(bought.messages.size(), 1u);
    EXPECT_EQ(play.Tickets(), 1);
}

} // namespace
} // namespace Quillmont
