/*
 * Gives the rest of the game one shared entry point to the tutorial, and answers from the stored
 * index alone whether the upgrade zones may appear.
 */
#pragma once

#include "game/missions/GuideActions.h"
#include "game/tutorial/TutorialCreator.h"
#include "packages/events/Simulation.h"

namespace Quillmont {

/// Drives a tutorial by what happens in play. It also offers the actions for its steps.
class TutorialManager final : public Component, public GuideActions {
public:
    static Ref<TutorialManager>& Instance() { return Simulation::GetModel<Ref<TutorialManager>>(); }

    void StartTutorial() { tutorial->ShowNextTutorialIfHas(); }
    void EndTutorial();
    static void ExtraBtnState(bool shown) { MapBtnState(shown); }
    // At index 14 the step is still to be passed, so the zone stays hidden; from 15 on it may
    // show.
    static bool CanShowPrinterUpgradeZone() { return TutorialCreator::StepIndex() > kPrinterUpgradeStep; }
    static bool CanShowDeskUpgradeZone() { return TutorialCreator::StepIndex() > kDeskUpgradeStep; }

    Ref<TutorialCreator> tutorial;

private:
    // Positions in the chain, counted from 0. Adding or removing an earlier step shifts them.
    static constexpr int kPrinterUpgradeStep = 14;
    static constexpr int kDeskUpgradeStep = 11;

    void OnCreated() override { Instance() = this; }
    void OnEnabled() override;
    void OnFirstFrame() override;
    template <class Trigger>
    void PassOn(std::string_view id);
};

} // namespace Quillmont
