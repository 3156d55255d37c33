/*
 * Feeds a cash pile and a gem pile by hand in the first office and checks what the player collects
 * by walking in, staying, leaving or using the magnet. The fixture starts the game, places both
 * piles at desk positions and lets tests add tokens and count messages. Entering a zone takes the
 * whole pile and announces it once, while tokens that arrive during the stay are added quietly. A
 * pile's value is kept apart from the tokens that show it, so the tests check both the purse and
 * the objects left behind.
 */
#include <gmock/gmock.h>

#include "content/templates/Stacks.h"
#include "content/templates/TokenPiles.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Device.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/BoosterMessages.h"
#include "game/kernel/messages/MoneyMessages.h"
#include "game/stacks/ItemPools.h"
#include "game/stacks/TokenZones.h"
#include "game/stations/Table.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

using testing::Contains;

constexpr Vec3 kAway{-1.5f, 0, -13};

/// A pile of cash and one of gems on the empty office floor, fed by hand.
struct TokenZones : testing::Test, Referable {
    /// The price zones would take what he has just collected.
    TokenZones() { play.Find("zones").Hide(); }

    // Builds a station by hand at the place the layout gives for `where`. The name becomes the
    // first part of the path, so "till" is reached as "till/cash". addPile has to add a Pile below
    // the root, because the search result is used without a check.
    template <class Pile>
    Pile& Place(const std::string& name, const std::string& where,
                const std::function<void(Object&, const StationLayout&, Table&)>& addPile) {
        const OfficeLayout office("office1");
        const StationLayout& layout = office.Station(where);
        const auto build = [&](Object& root) {
            auto& station = root.Add<Table>();
            station.Set_InventoryID(name);
            addPile(root, layout, station);
        };
        Object& root = Instantiate({name, build}, layout.position, layout.rotation);
        return *root.FindInChildren<Pile>();
    }
    void Earn(int tokens, int worthEach) {
        for (int i = 0; i < tokens; ++i) {
            // The worth goes to the pile and the token is laid as its picture: Earn(15, 30) makes
            // 15 tokens and a value of 450.
            cash.AddTokenAmount(worthEach);
            cash.Self().Get<MakeToken>().Creat(cash);
        }
    }
    void LayGems(int count) {
        for (int i = 0; i < count; ++i) gems.Push(CurrentOffice().tokenPool_Gem->Request());
    }
    template <class Message>
    void Count(int& count) {
        // The subscription belongs to the fixture, and the lambda keeps a reference to the
        // counter. The counter therefore has to live as long as the fixture, which is why
        // `collections` is a member.
        Message::OnExecute().Add(*this, [&count] { ++count; });
    }
    // Swaps in an empty log, so a call counts what came after the one before it.
    static int VibrationsSince() { return std::exchange(Device::Log(), {}).vibrations; }

    // Declared ahead of the piles because members are built in this order, and Place needs a
    // running game to put its stations into.
    Play play{{.cash = 0, .gems = 0}};
    TokenHolder& cash = Place<TokenHolder>("till", "desk3", AddCashPile);
    TokenHolder_Gem& gems = Place<TokenHolder_Gem>("mine", "desk4", AddGemPile);
    int collections = 0;
};

TEST_F(TokenZones, WalkingInTakesThePileAndStayingTakesEachNewTokenQuietly) {
    Count<CollectMoneyEvent>(collections);
    Earn(15, 30);
    play.StandIn("till/cash", 0.25);
    EXPECT_EQ(play.Cash(), 450);
    EXPECT_TRUE(play.Sees("+450"));
    EXPECT_FALSE(cash.Self().FindInChildren<TokenInstance>());
    EXPECT_THAT(Audio::TakeLog(), Contains("cash"));
    EXPECT_EQ(VibrationsSince(), 1);

    // Two tokens of 7 add 14 to the 450. No new entry has happened, so the message count stays at
    // 1 and the phone does not vibrate.
    Earn(2, 7);
    play.Wait(0.15);
    EXPECT_EQ(play.Cash(), 464);
    EXPECT_FALSE(cash.HasToken());
    EXPECT_EQ(collections, 1);
    EXPECT_EQ(VibrationsSince(), 0);

    play.WalkTo(kAway);
    Earn(1, 100);
    play.Wait(1);
    EXPECT_EQ(play.Cash(), 464);
}

TEST_F(TokenZones, WalkingInOnNothingTakesNothingUntilHeComesBack) {
    play.StandIn("till/cash", 0.1);
    Earn(3, 10);
    // Removes one of three tokens but none of the value, so the later visit still brings 3 times
    // 10.
    ReturnToPool(*cash.Pop());
    play.Wait(1);
    EXPECT_EQ(play.Cash(), 0);
    play.WalkTo(kAway);
    play.StandIn("till/cash", 0.1);
    EXPECT_EQ(play.Cash(), 30) << "a stolen token takes no value with it";
}

TEST_F(TokenZones, ATokenTakenInMidBounceLiesStillOnItsNextPile) {
    Earn(1, 1);
    play.Wait(0.3);
    Object& token = cash.ObjectAt(0);
    const Vec3 slot = token.Position();
    auto& other = Place<TokenHolder>("other", "desk2", AddCashPile);
    // The first pass moves the token from `cash` to `other`; in the second `cash` is empty, so it
    // is popped from `other` and returns to `cash`. The ASSERT proves that the pool hands out the
    // same object, and four frames leave its bounce unfinished before the next move.
    for (TokenHolder* pile : {&other, &cash}) {
        if (!cash.PopDestroy()) other.PopDestroy();
        pile->Self().Get<MakeToken>().Creat(*pile);
        ASSERT_EQ(&pile->ObjectAt(0), &token);
        play.Frames(4);
    }
    play.Wait(0.5);
    EXPECT_LT(Distance(token.Position(), slot), 1e-4f);
}

TEST_F(TokenZones, TheMagnetTakesCashFromAfarEveryTenSecondsButNoGems) {
    Earn(3, 10);
    LayGems(2);
    Simulation::Schedule<ActiveMagnetEvent>();
    play.Wait(1);
    EXPECT_EQ(play.Cash(), 30);
    EXPECT_FALSE(cash.Self().FindInChildren<TokenInstance>());
    Earn(1, 5);
    // Together with the first second this makes 9.9, just short of the next pull; the 0.2 that
    // follows crosses the ten.
    play.Wait(8.9);
    EXPECT_EQ(play.Cash(), 30);
    play.Wait(0.2);
    EXPECT_EQ(play.Cash(), 35);

    Simulation::Schedule<DeactiveMagnetEvent>();
    Earn(1, 5);
    // Longer than one full period, so a magnet that was still on would have pulled the last 5.
    play.Wait(11);
    EXPECT_EQ(play.Cash(), 35);
    EXPECT_EQ(play.Gems(), 0);
    EXPECT_EQ(VibrationsSince(), 0);
}

TEST_F(TokenZones, GemsAreWorthOneEachAndOnlyThoseFoundOnEntryAreAnnounced) {
    Count<GemGetEvent>(collections);
    LayGems(3);
    play.StandIn("mine/cash", 0.25);
    EXPECT_EQ(play.Gems(), 3);
    EXPECT_TRUE(play.Sees("+3"));
    EXPECT_EQ(Store::GetInt("FirstGem"), 1);

    LayGems(2);
    play.Wait(0.2);
    EXPECT_EQ(play.Gems(), 5);
    EXPECT_EQ(collections, 1);
    EXPECT_FALSE(gems.Self().FindInChildren<TokenInstance_Gem>());
}

TEST_F(TokenZones, TheBossRewardIsWorthItsTokensOnce) {
    Count<TokenGetEvent>(collections);
    auto& reward = Place<TokenHolder>("reward", "desk2", [](Object& root, const StationLayout& layout, Table&) {
        auto& zone = AddZone<TokenPrintedZone>(root, "cash", layout.LocalZone("cash"));
        zone._tokenHolder = AddStack<TokenHolder>(zone.Self(), "pile", kZero, "cash_pile");
    });
    for (int i = 0; i < 4; ++i) {
        TokenInstance& gift = CurrentOffice().tokenfactory_BossGift.Create(kZero);
        gift.currency.Amount = 25;
        reward.Push(gift);
    }
    // Becomes empty once the token is destroyed, which shows after the visits that the gift is
    // gone. Four tokens of 25 make the 100, and the second visit adds nothing.
    const Ref<TokenInstance> last = reward.Top();
    for (int visit = 0; visit < 2; ++visit) {
        play.StandIn("reward/cash", 0.2);
        EXPECT_EQ(play.Cash(), 100);
        play.WalkTo(kAway);
    }
    EXPECT_FALSE(last);
    EXPECT_EQ(collections, 1);
}

} // namespace
} // namespace Quillmont
