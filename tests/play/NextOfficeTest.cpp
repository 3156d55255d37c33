/*
 * Starts from a save with its total revenue just short of the second office's price, then raises
 * the revenue, mints tokens and restarts, to see when the office opens and that it stays open.
 */
#include <gtest/gtest.h>

#include "game/kernel/OfficeManager.h"
#include "game/kernel/Revenue.h"
#include "game/kernel/messages/MoneyMessages.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

bool SecondOfficeIsOpen() {
    return OfficeManager::Load().IsOfficeUnlucked(OfficeName::Office2);
}

void MintAToken(Play& play) {
    Simulation::Schedule<TokenInstantiated>();
    play.Frames(2);
}

TEST(NextOffice, OpensAtTheFirstTokenOnceTheTotalRevenueCoversItsPrice) {
    Play play{{.store = {{"TotalRevenue", 99'999}}}};
    MintAToken(play);
    EXPECT_FALSE(SecondOfficeIsOpen());
    EXPECT_EQ(Store::GetInt("FirstMapCallToAction"), 0);

    // The 1 counts on top of the stored 99'999: the checks hold only if 99,999 is too little and
    // 100,000 is enough.
    Revenue::SetTotalRevenue(1);
    EXPECT_FALSE(SecondOfficeIsOpen()) << "only a token sets off the check";
    MintAToken(play);
    EXPECT_TRUE(SecondOfficeIsOpen());
    EXPECT_EQ(Store::GetInt("FirstMapCallToAction"), 1);

    play.Restart();
    EXPECT_TRUE(SecondOfficeIsOpen());
    EXPECT_EQ(OfficeManager::Load().GetNumberOfUnlockedOffice(), 2);
}

} // namespace
} // namespace Quillmont
