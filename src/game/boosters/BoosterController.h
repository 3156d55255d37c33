#pragma once

#include <deque>

#include "game/kernel/Declarations.h"
#include "game/kernel/Kinds.h"
#include "game/kernel/MissionID.h"
#include "game/kernel/TuningRecords.h"

namespace Quillmont {

class BoosterBadge;
class BoosterPopup;
struct BoosterDataSo;
struct DeactiveBoosterModeEvent;

/// Offers an office's boosters in turn on the floor, and counts down those that run. What a booster does is up to
/// the listeners of its messages. Nothing that runs is saved.
class BoosterController final : public Component {
public:
    /// Starts the rotation of offers. Only the first call counts.
    void CheckRevenueToStart();
    /// Offers double income, the scooter or fever mode out of turn.
    void ShowBooster(BoosterName name);
    void ShowVIPhelper();

    // Each starts its booster, or adds a minute to it. "WithAD" is taken from the zone, and may be the free first use.
    void ActiveSkateWithAD();
    void ActiveSkateAnotherWhere() { Activate(BoosterName::Scooter); }
    void ActiveFeverWithAD();
    void ActiveFeverAnotherWhere() { Activate(BoosterName::FeverMode); }
    void Active2XIncomeMode();
    void ActiveMagnet() { Activate(BoosterName::Magnet); }
    void ActiveVIPhelper();
    /// Starts fever mode for that long, or adds that much. It does not count as a use.
    void ActiveFeverMode(int seconds) { RunFor(BoosterName::FeverMode, seconds, seconds); }
    void ActiveSuitcase();

    /// Whether the booster's free first use in this office is still to come. Until then it stays out of the rotation,
    /// and its offer, once made, stays open.
    static bool IsHeldBack(BoosterName name);
    /// For prepared saves: stores the free use that ends this mission, if one does, as taken.
    static void SkipFirstUse(MissionID mission);
    /// In seconds; 0 for what is not timed.
    int DurationOf(BoosterName name) const;

    bool _IsActivexIncome = false;
    bool _IsActiveScooter = false;
    bool _IsActiveFeverMode = false;
    bool _IsActiveMagnet = false;
    bool _IsActiveVipHelper = false;
    Ref<BoosterPopup> popup; ///< The offer that the player is looking at.

    Ref<OfferDataSo> _offerData;
    Ref<BoosterDataSo> boosterDataSo;
    Ref<BoosterZoneObject> xIncomeZone, scooterZone, feverModeZone, magnetZone, vipHelperZone, suitcaseZone;
    Ref<BoosterBadge> xIncomeImg, scooterImg, feverModeImg, magnetImg, vipHelperImg;
    Ref<Object> boosterPointsParent; ///< Its children are the free places for an offer.
    Ref<Object> reserveParent;       ///< Its children are the places in use.

private:
    struct Timed;
    static const Timed* FindTimed(BoosterName name);

    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    Ref<BoosterZoneObject> ZoneOf(BoosterName name) const;
    void SetUpZone(BoosterName name, std::string label, void (BoosterController::*take)());
    Routine ShowNextBoosterFromQueue();
    void Offer(BoosterName name);
    bool Place(BoosterZoneObject& zone);
    void FreePoint(BoosterZoneObject& zone);
    void ActiveNextBooster(const DeactiveBoosterModeEvent& message);

    void TakeFirstUse(BoosterName name);
    void Activate(BoosterName name);
    void RunFor(BoosterName name, int seconds, int extension);
    Routine CountDownOf(const Timed* booster);
    void Deactivate(const Timed& booster);

    std::deque<BoosterName> boosterQueu;
    BoosterName _lastOffered = BoosterName::Magnet;
    bool isInitial = false;
    // Seconds left.
    int xcomeCounter = 0, scooterCounter = 0, feverCounter = 0, magnetCounter = 0, viphelperCounter = 0;
    Vec3 tokenScaleInDeactiveXIncom{};
};

} // namespace Quillmont
