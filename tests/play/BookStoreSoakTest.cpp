// The book store with everything bought and hired, left to itself while boosters come and its areas are upgraded at
// random moments: every helper keeps delivering, customers keep paying, and nothing grows.
#include <gmock/gmock.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "game/bookstore/ShelfArea.h"
#include "game/bookstore/Thief.h"
#include "game/boosters/BoosterController.h"
#include "game/customers/Cashier.h"
#include "game/day/DayController.h"
#include "game/kernel/Office2Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/kernel/messages/UpgradeMessages.h"
#include "game/stacks/BookHolder.h"
#include "game/staff/StaffGraph.h"
#include "game/staff/StaffMember.h"
#include "packages/ads/AdsController.h"
#include "packages/windows/WindowController.h"
#include "support/Play.h"

namespace Quillmont {
namespace {

using testing::IsEmpty;

constexpr int kMinute = 60;

/// What one stretch of the store saw.
struct Stretch {
    std::vector<std::string> stalled; ///< Who delivered nothing, and in what state; or the customers.
    size_t objects = SIZE_MAX;        ///< The least during the stretch, which leaves out what comes and goes.
    size_t routines = SIZE_MAX;
    size_t subscriptions = SIZE_MAX;
    int payments = 0;
};

class StoreSoak : public Referable {
public:
    explicit StoreSoak(uint64_t seed)
        : play({.everythingBought = true, .scene = "Office2", .runtime = {.seed = seed}}), _chance(seed) {
        BookTransportToHolderStart::OnExecute().Add(*this, [this](const auto& sent) { Note(sent.fromHolder); });
        // An advert break would wait for a tap.
        AdsController::RemoveAds(true);
        play.Wait(1.5);
        while (WindowController::IsDialogShowing()) play.Back();
    }

    Stretch Run(int seconds) {
        _delivered.clear();
        Stretch stretch;
        const Ref<Cashier> cashier = CurrentOffice().cashierList.at(0);
        const ListenerId paid = cashier->OnPaid.Add(*this, [&stretch] { ++stretch.payments; });
        for (int passed = 0; passed < seconds; passed += kStepSeconds) {
            play.Wait(kStepSeconds);
            Disturb();
            if (passed % kCensusSeconds == 0) Count(stretch);
        }
        cashier->OnPaid.Remove(paid);
        for (const Ref<StaffGraph>& graph : Scenes::FindAll<StaffGraph>()) {
            if (graph->IsEnabled() && !_delivered.contains(graph->Self().Path()))
                stretch.stalled.push_back(graph->Self().Path() + " in " + graph->CurState());
        }
        if (stretch.payments == 0) stretch.stalled.push_back("the customers");
        return stretch;
    }

    Play play;

private:
    static constexpr int kStepSeconds = 2;
    static constexpr int kCensusSeconds = 6;
    static constexpr int kStepsPerDisturbance = 60; ///< Of each kind, on average.

    static void CountTree(const Object& root, size_t& count) {
        ++count;
        for (const Object* child : root.Children()) CountTree(*child, count);
    }

    static void Count(Stretch& stretch) {
        size_t objects = 0;
        CountTree(Scenes::Root(), objects);
        CountTree(Scenes::KeptRoot(), objects);
        stretch.objects = std::min(stretch.objects, objects);
        stretch.routines = std::min(stretch.routines, Runtime::Get<World>().scheduler.Count());
        stretch.subscriptions = std::min(stretch.subscriptions, ListenerTally::Total());
    }

    void Note(const Ref<BookHolder>& from) {
        if (!from) return;
        if (const auto staff = from->Self().FindInParents<StaffMember>()) _delivered.insert(staff->Self().Path());
    }

    /// An area's next level, as its window sells it.
    void UpgradeAnyArea() {
        const auto areas = Scenes::FindAll<ShelfAreaController>();
        const Ref<ShelfAreaController> area = areas[size_t(_chance.Range(0, int(areas.size())))];
        if (!area->IsEndLvl()) Simulation::Schedule<ShelfAreaUpgradeEvent>().bookType = area->Genre();
    }

    void Disturb() {
        BoosterController& boosters = *CurrentOffice().boosterController;
        switch (_chance.Range(0, kStepsPerDisturbance)) {
            case 0: return boosters.ActiveFeverAnotherWhere();
            case 1: return boosters.ActiveMagnet();
            case 2: return boosters.ActiveSkateAnotherWhere();
            case 3: return boosters.Active2XIncomeMode();
            case 4: return UpgradeAnyArea();
            default: return;
        }
    }

    RandomSource _chance;
    std::set<std::string> _delivered; ///< By path.
};

std::vector<std::string> GrownSince(const Stretch& earlier, const Stretch& now) {
    std::vector<std::string> grown;
    const auto compare = [&](std::string_view what, size_t before, size_t after, size_t slack) {
        if (after > before + slack) grown.push_back(fmt::format("{} rose from {} to {}", what, before, after));
    };
    // Slack for a full store of customers and the furnishings of the areas' levels.
    compare("objects", earlier.objects, now.objects, 300);
    compare("routines", earlier.routines, now.routines, 50);
    compare("subscriptions", earlier.subscriptions, now.subscriptions, 60);
    return grown;
}

TEST(BookStoreSoak, EveryHelperDeliversAndCustomersPayInEachStretch) {
    StoreSoak soak(3);
    const Stretch first = soak.Run(3 * kMinute);
    const Stretch second = soak.Run(3 * kMinute);
    EXPECT_THAT(first.stalled, IsEmpty());
    EXPECT_THAT(second.stalled, IsEmpty());
    EXPECT_THAT(GrownSince(first, second), IsEmpty());
}

/// The highest of each least count: what the store holds once it is full.
Stretch Fullest(const Stretch& one, const Stretch& other) {
    Stretch fullest;
    fullest.objects = std::max(one.objects, other.objects);
    fullest.routines = std::max(one.routines, other.routines);
    fullest.subscriptions = std::max(one.subscriptions, other.subscriptions);
    return fullest;
}

// The store fills up during the first hour: the street's queue and the vehicles' boxes, customers at every shelf, and
// the piles the guard knocks out of the thief at his post, which wait there for the idle player (a day's play time
// brings a visit at each interval, and no more). So the second hour is held to the fullest stretch of the first.
TEST(LongBookStoreSoak, TwoGameHoursLeftAloneKeepEveryoneAtWorkAndGrowNothing) {
    StoreSoak soak(5);
    const auto print = [](int number, const Stretch& stretch) {
        std::cout << fmt::format("ten minutes number {}: {} payments, {} objects, {} routines, {} subscriptions\n",
                                 number, stretch.payments, stretch.objects, stretch.routines, stretch.subscriptions);
    };
    Stretch firstHour;
    firstHour.objects = firstHour.routines = firstHour.subscriptions = 0;
    for (int stretch = 1; stretch <= 6; ++stretch) {
        SCOPED_TRACE(fmt::format("ten minutes number {}", stretch));
        const Stretch now = soak.Run(10 * kMinute);
        print(stretch, now);
        EXPECT_THAT(now.stalled, IsEmpty());
        firstHour = Fullest(firstHour, now);
    }
    const size_t piles = Scenes::Root().FindAllInChildren<ThiefLoot>(Hidden::Include).size();
    const ThiefManager& thief = *Simulation::GetModel<Office2Model>().thiefManager;
    EXPECT_GE(piles, 1u) << "the guard knocks the thief down at every visit";
    EXPECT_LE(piles, size_t(DayController::instance()->PlayTimeAllowed) / size_t(thief.thiefSecondsInterval));
    for (int stretch = 7; stretch <= 12; ++stretch) {
        SCOPED_TRACE(fmt::format("ten minutes number {}", stretch));
        const Stretch later = soak.Run(10 * kMinute);
        print(stretch, later);
        EXPECT_THAT(later.stalled, IsEmpty());
        EXPECT_THAT(GrownSince(firstHour, later), IsEmpty());
    }
}

} // namespace
} // namespace Quillmont
