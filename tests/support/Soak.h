#pragma once

#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "game/boosters/BoosterController.h"
#include "game/customers/Cashier.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/BoosterMessages.h"
#include "game/kernel/messages/StackMessages.h"
#include "game/kernel/messages/StationMessages.h"
#include "game/repair/RepairHelper.h"
#include "game/stacks/BoxHolder.h"
#include "game/stacks/PaperHolder.h"
#include "game/stacks/TokenHolder.h"
#include "game/staff/HelperBase.h"
#include "game/staff/StaffGraph.h"
#include "game/stations/PaperToMoneyTable.h"
#include "game/upgrades/UpgradeSystem.h"
#include "packages/ads/AdsController.h"
#include "support/Play.h"

namespace Quillmont {

/// The first office with everything bought and hired, left to itself while boosters and upgrades come at random.
class Soak : public Referable {
public:
    /// The least of each that there was during a stretch, which leaves out whatever comes and goes.
    struct Census {
        size_t objects = SIZE_MAX; ///< Without goods and tokens.
        size_t routines = SIZE_MAX;
        size_t subscriptions = SIZE_MAX;

        /// What has risen by more than a full queue of customers accounts for.
        std::vector<std::string> GrownSince(const Census& earlier) const {
            std::vector<std::string> grown;
            const auto compare = [&](std::string_view what, size_t before, size_t now, size_t slack) {
                if (now > before + slack) grown.push_back(fmt::format("{} rose from {} to {}", what, before, now));
            };
            compare("objects", earlier.objects, objects, 200);
            compare("routines", earlier.routines, routines, 50);
            compare("subscriptions", earlier.subscriptions, subscriptions, 20);
            return grown;
        }
    };
    struct Stretch {
        std::vector<std::string> stalled; ///< Who delivered nothing, and in what state he is.
        Census least;
    };

    explicit Soak(uint64_t seed) : play(EverythingBought(seed)), _chance(seed) {
        PaperTransportToHolderStart::OnExecute().Add(*this, [this](const auto& sent) { Note(*sent.fromHolder); });
        BoxTransportToHolderStart::OnExecute().Add(*this, [this](const auto& sent) { Note(*sent.fromHolder); });
        // An advert break would wait for a tap.
        AdsController::RemoveAds(true);
        play.Wait(2);
        Simulation::Schedule<StartItemBreaking>();
        for (int i = 0; i < kHires; ++i) Buy(OfficeDataName::HelperHireLevel);
    }

    Stretch Run(int seconds) {
        _delivered.clear();
        _customersPaid = false;
        Stretch stretch;
        CurrentOffice().boosterController->ActiveVIPhelper();
        for (int passed = 0; passed < seconds; passed += kStepSeconds) {
            play.Wait(kStepSeconds);
            WatchTill();
            WatchRepairs();
            Disturb();
            Count(stretch.least);
        }
        for (const Ref<UpgradableStaff>& helper : Scenes::FindAll<UpgradableStaff>()) {
            const auto& graph = helper->Self().Get<StaffGraph>();
            if (graph.IsEnabled() && std::ranges::find(_delivered, helper) == _delivered.end())
                stretch.stalled.push_back(helper->Self().Path() + " in " + graph.CurState());
        }
        if (!_customersPaid) stretch.stalled.push_back("the customers");
        return stretch;
    }

    Play play;

private:
    static constexpr int kHires = 5;
    static constexpr int kStepSeconds = 2;
    static constexpr int kStepsPerDisturbance = 90; ///< Of each kind, on average.

    static PlayOptions EverythingBought(uint64_t seed) {
        PlayOptions options{.everythingBought = true};
        options.runtime.seed = seed;
        return options;
    }

    static void Buy(OfficeDataName upgrade) { CurrentOffice().upgradeSystem->Buy(upgrade, UpgradeSystem::Payment::Ad); }

    static size_t CountObjects(const Object& root) {
        if (root.Find<ITransportable>()) return 0;
        size_t count = 1;
        for (const Object* child : root.Children()) count += CountObjects(*child);
        return count;
    }

    /// On the stacks, and on the messages that all staff and customers hear.
    static size_t CountSubscriptions() {
        size_t count = ActiveFeverModeEvent::OnExecute().Count() + DeactiveFeverModeEvent::OnExecute().Count();
        for (const Ref<Holder>& stack : Scenes::FindAll<Holder>(Hidden::Include)) {
            for (Notification<>* notification : {&stack->OnHolderGetFull, &stack->OnHolderGetEmpty, &stack->OnPust,
                                                 &stack->OnPop, &stack->OnStartPush, &stack->OnEndPop})
                count += notification->Count();
        }
        return count;
    }

    static void Count(Census& least) {
        least.objects = std::min(least.objects, CountObjects(Scenes::Root()) + CountObjects(Scenes::KeptRoot()));
        least.routines = std::min(least.routines, Runtime::Get<World>().scheduler.Count());
        least.subscriptions = std::min(least.subscriptions, CountSubscriptions());
    }

    void Note(Holder& load) {
        const auto helper = load.Self().FindInParents<UpgradableStaff>();
        if (helper && std::ranges::find(_delivered, helper) == _delivered.end()) _delivered.push_back(helper);
    }

    void WatchTill() {
        const int takings = CurrentOffice().cashierList.at(0)->_tokenHolder->TokensAmount;
        _customersPaid |= takings > std::exchange(_takings, takings);
    }

    /// He has work only now and then, so it is enough that he has none or has gone on to another desk.
    void WatchRepairs() {
        const RepairHelperStateMachine& errands = *Scenes::Find<RepairHelperStateMachine>();
        const Ref<Table> desk = errands.HasTable() ? &errands.GetTable() : nullptr;
        if (std::exchange(_brokenDesk, desk) != desk || !desk) Note(*errands._helper->_tableItemHolder);
    }

    void Disturb() {
        BoosterController& boosters = *CurrentOffice().boosterController;
        const UpgradeSystem& upgrades = *CurrentOffice().upgradeSystem;
        const auto raise = [&](OfficeDataName upgrade) {
            if (!upgrades.IsMaxed(upgrade)) Buy(upgrade);
        };
        switch (_chance.Range(0, kStepsPerDisturbance)) {
            case 0: return boosters.ActiveFeverAnotherWhere();
            case 1: return boosters.ActiveVIPhelper();
            case 2: return boosters.ActiveMagnet();
            case 3: return boosters.ActiveSkateAnotherWhere();
            case 4: return raise(OfficeDataName::HelperMoveSpeedLevel);
            case 5: return raise(OfficeDataName::HelperCapacityLevel);
            default: return;
        }
    }

    RandomSource _chance;
    std::vector<Ref<UpgradableStaff>> _delivered;
    Ref<Table> _brokenDesk;
    int _takings = 0;
    bool _customersPaid = false;
};

} // namespace Quillmont
