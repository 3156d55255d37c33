#pragma once

#include <set>

#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "game/boosters/BoosterController.h"
#include "game/customers/Cashier.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/BoosterMessages.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/kernel/messages/StationMessages.h"
#include "game/repair/Breakage.h"
#include "game/repair/RepairHelper.h"
#include "game/repair/Repairman.h"
#include "game/stacks/BoxHolder.h"
#include "game/stacks/PaperHolder.h"
#include "game/stacks/TokenHolder.h"
#include "game/upgrades/UpgradableItemsList.h"
#include "game/upgrades/UpgradeSystem.h"
#include "packages/ads/AdsController.h"
#include "support/Play.h"

namespace Quillmont {

/// The first office with everything bought and hired, left to itself while boosters and upgrades come at random.
class Soak : public Referable {
public:
    static constexpr int kTallestPile = 100;

    /// The least of each that there was during a stretch, which leaves out whatever comes and goes.
    struct Census {
        size_t objects = SIZE_MAX; ///< All but goods and tokens.
        size_t goods = SIZE_MAX;   ///< Sheets, boxes and equipment, wherever they lie, but for the pools' spares.
        size_t routines = SIZE_MAX;
        size_t subscriptions = SIZE_MAX;

        /// What has risen by more than a full queue of customers, or upgraded tables and hands, account for.
        std::vector<std::string> GrownSince(const Census& earlier) const {
            std::vector<std::string> grown;
            const auto compare = [&](std::string_view what, size_t before, size_t now, size_t slack) {
                if (now > before + slack) grown.push_back(fmt::format("{} rose from {} to {}", what, before, now));
            };
            compare("objects", earlier.objects, objects, 200);
            compare("goods", earlier.goods, goods, 200);
            compare("routines", earlier.routines, routines, 50);
            compare("subscriptions", earlier.subscriptions, subscriptions, 60);
            return grown;
        }
    };
    struct Stretch {
        std::vector<std::string> stalled; ///< Who delivered nothing, and in what state he is.
        Census least;
        int tallestPile = 0; ///< The most goods that any stack held.
        std::string tallestPileAt;
    };

    /// `store` is written before the office starts.
    explicit Soak(uint64_t seed, Store::Entries store = {})
        : play(EverythingBought(seed, std::move(store))), _chance(seed) {
        PaperTransportToHolderStart::OnExecute().Add(*this, [this](const auto& sent) { Note(*sent.fromHolder); });
        BoxTransportToHolderStart::OnExecute().Add(*this, [this](const auto& sent) { Note(*sent.fromHolder); });
        // The player stands aside, so these can only be the repair pair's.
        FirstRepairInteraction::OnExecute().Add(*this, [this] { Note(*Scenes::Find<Repairman>()); });
        PutFixedObjecOnTableInteraction::OnExecute().Add(*this, [this] { Note(*Scenes::Find<RepairHelper>()); });
        // An advert break would wait for a tap.
        AdsController::RemoveAds(true);
        play.Wait(kOpeningSeconds);
        Simulation::Schedule<StartItemBreaking>();
        for (int i = 0; i < kHires; ++i) Buy(OfficeDataName::HelperHireLevel);
    }

    Stretch Run(int seconds) {
        _delivered.clear();
        _customersPaid = false;
        Stretch stretch;
        // These three have work only now and then, so each stretch gives them some.
        CurrentOffice().boosterController->ActiveVIPhelper();
        TableItemBreakController::Instance()->BreakOneMonitor();
        for (int passed = 0; passed < seconds; passed += kStepSeconds) {
            play.Wait(kStepSeconds);
            WatchTill();
            Disturb();
            if (passed % kCensusSeconds == 0) Count(stretch);
        }
        for (const Ref<StaffGraph>& graph : Scenes::FindAll<StaffGraph>()) {
            if (graph->IsEnabled() && !_delivered.contains(graph->Self().Path()))
                stretch.stalled.push_back(graph->Self().Path() + " in " + graph->CurState());
        }
        if (!_customersPaid) stretch.stalled.push_back("the customers");
        return stretch;
    }

    Play play;

private:
    static constexpr int kOpeningSeconds = 7; ///< Until the desks can break.
    static constexpr int kHires = 5;
    static constexpr int kStepSeconds = 2;
    static constexpr int kCensusSeconds = 6;
    static constexpr int kStepsPerDisturbance = 90; ///< Of each kind, on average.
    static constexpr std::array kOtherUpgrades{OfficeDataName::ProfitUpLevel, OfficeDataName::ManagerMoveSpeedLevel,
                                               OfficeDataName::ManagerCapacityLevel};

    static PlayOptions EverythingBought(uint64_t seed, Store::Entries store) {
        PlayOptions options{.everythingBought = true, .store = std::move(store)};
        options.runtime.seed = seed;
        return options;
    }

    static void Buy(OfficeDataName upgrade) {
        UpgradeSystem& upgrades = *CurrentOffice().upgradeSystem;
        if (!upgrades.IsMaxed(upgrade)) upgrades.Buy(upgrade, UpgradeSystem::Payment::Ad);
    }

    static void CountTree(const Object& root, Census& census) {
        if (const auto item = root.Find<ITransportable>()) {
            if (!item.As<Collectible>() && root.IsActive()) ++census.goods;
            return;
        }
        ++census.objects;
        for (const Object* child : root.Children()) CountTree(*child, census);
    }

    static void Count(Stretch& stretch) {
        Census now{0, 0, Runtime::Get<World>().scheduler.Count(), ListenerTally::Total()};
        CountTree(Scenes::Root(), now);
        CountTree(Scenes::KeptRoot(), now);
        for (const auto figure : {&Census::objects, &Census::goods, &Census::routines, &Census::subscriptions})
            stretch.least.*figure = std::min(stretch.least.*figure, now.*figure);

        for (const Ref<Holder>& stack : Scenes::FindAll<Holder>(Hidden::Include)) {
            if (stack->Count() <= stretch.tallestPile || stack->ObjectAt(0).Find<Collectible>()) continue;
            stretch.tallestPile = stack->Count();
            stretch.tallestPileAt = stack->Self().Path();
        }
    }

    void Note(const Component& partOfStaff) {
        if (const auto staff = partOfStaff.Self().FindInParents<StaffMember>()) _delivered.insert(staff->Self().Path());
    }

    void WatchTill() {
        const int takings = CurrentOffice().cashierList.at(0)->_tokenHolder->TokensAmount;
        _customersPaid |= takings > std::exchange(_takings, takings);
    }

    /// A station's ring is away during fever.
    void UpgradeAnyStation() {
        const auto stations = Scenes::FindAll<BaseUpgradableItemsList>();
        if (!stations.empty()) stations[size_t(_chance.Range(0, int(stations.size())))]->Upgrade();
    }

    void Disturb() {
        BoosterController& boosters = *CurrentOffice().boosterController;
        switch (_chance.Range(0, kStepsPerDisturbance)) {
            case 0: return boosters.ActiveFeverAnotherWhere();
            case 1: return boosters.ActiveVIPhelper();
            case 2: return boosters.ActiveMagnet();
            case 3: return boosters.ActiveSkateAnotherWhere();
            case 4: return boosters.Active2XIncomeMode();
            case 5: return Buy(OfficeDataName::HelperMoveSpeedLevel);
            case 6: return Buy(OfficeDataName::HelperCapacityLevel);
            case 7: return Buy(kOtherUpgrades[size_t(_chance.Range(0, int(kOtherUpgrades.size())))]);
            case 8:
            case 9: return UpgradeAnyStation();
            default: return;
        }
    }

    RandomSource _chance;
    std::set<std::string> _delivered; ///< By path.
    int _takings = 0;
    bool _customersPaid = false;
};

} // namespace Quillmont
