/*
 * Rotates booster offers through zones placed near the player and runs the timed boosters once
 * they are taken. CheckRevenueToStart wires the zones and starts a routine that takes a name from
 * the queue, places and opens its zone, and puts the name back at the end. Taking a timed offer
 * leads through Activate and RunFor to a countdown that ends in Deactivate, whose event brings
 * ActiveNextBooster to free the zone's point. A table of member pointers lets the five timed
 * boosters share that path. Boosters reserved for a mission stay out of the queue until their
 * first use.
 */
#include "game/boosters/BoosterController.h"

#include "game/boosters/BoosterHud.h"
#include "game/boosters/BoosterZone.h"
#include "game/boosters/RewardCasePopup.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/PlayerprefManager.h"
#include "game/kernel/messages/BoosterMessages.h"
#include "game/kernel/messages/MissionMessages.h"
#include "game/player/PlayerMovementController.h"
#include "game/sound/AudioManager.h"
#include "game/stacks/TokenHolder.h"
#include "game/wheel/SpinWheelController.h"
#include "packages/windows/WindowController.h"

namespace Quillmont {
namespace {

using enum BoosterName;

constexpr int kExtensionSeconds = 60;
constexpr float kUseReportDelay = 1;
// Only the second component doubles: a step of (1, 0.2, 1) becomes (1, 0.4, 1).
constexpr Vec3 kDoubleIncomePileGrowth{1, 2, 1};

template <class M>
void Raise() {
    Simulation::Schedule<M>();
}

/// A booster that a mission gives away once.
struct FirstUse {
    BoosterName name;
    OfficeName office;
    std::string_view key;
    MissionID mission;
};

constexpr FirstUse kFirstUses[] = {
    {Scooter, OfficeName::Office1, "FirstSkate", MissionID::FreeSkate},
    {FeverMode, OfficeName::Office1, "FirstFever", MissionID::FreeFeverMode},
    {XIncom, OfficeName::Office2, "FirstXIncome", MissionID::FreeXIncom},
};

/// In the order of `BoosterName`.
constexpr void (*kAnnounceOffer[])() = {Raise<XIncomeEvent>, Raise<ScooterEvent>,   Raise<FeverModeEvent>,
                                        Raise<MagnetEvent>,  Raise<VIPhelperEvent>, Raise<SuitcaseEvent>};

bool IsIn(OfficeName office) {
    return CurrentOffice().officeInitData->officeName == office;
}

// A stored 0 means not yet used. Scooter in Office1 with "FirstSkate" at 0 gives its entry; in
// Office2, or once the key is 1, the result is null. The pointer leads into a static table and
// stays valid.
const FirstUse* PendingFirstUse(BoosterName name) {
    for (const FirstUse& use : kFirstUses) {
        if (use.name == name && IsIn(use.office) && Store::GetInt(use.key) == 0) return &use;
    }
    return nullptr;
}

void OpenOffer(BoosterZoneObject& zone) {
    zone.boosterZone->ResetView();
    zone.SetBoosterZone(true);
    zone.ObjectState(true);
    // The enum value is the index, so a new booster name needs its entry at the same place in the
    // array.
    kAnnounceOffer[size_t(zone.name)]();
}

} // namespace

/// All that tells one timed booster from another.
struct BoosterController::Timed {
    BoosterName name;
    bool BoosterController::*running;
    int BoosterController::*counter;
    Ref<BoosterBadge> BoosterController::*badge;
    int OfferData::*duration;
    void (*countUses)(int);
    void (*announceStart)();
    void (*announceEnd)();
};

// Suitcase has no row and gives null. Activate and RunFor use the result unchecked, so they may be
// called only with the five timed names.
const BoosterController::Timed* BoosterController::FindTimed(BoosterName name) {
    using C = BoosterController;
    static constexpr Timed kBoosters[] = {
        {XIncom, &C::_IsActivexIncome, &C::xcomeCounter, &C::xIncomeImg, &OfferData::active2XIncomeMode,
         PlayerprefManager::Set2xIncomeUseCount, Raise<Active2xIncomeEvent>, Raise<Deactive2xIncomeEvent>},
        {Scooter, &C::_IsActiveScooter, &C::scooterCounter, &C::scooterImg, &OfferData::activeScooterMode,
         PlayerprefManager::SetScooterUseCount, Raise<ActiveScooterEvent>, Raise<DeactiveScooterEvent>},
        {FeverMode, &C::_IsActiveFeverMode, &C::feverCounter, &C::feverModeImg, &OfferData::activeFeverMode,
         PlayerprefManager::SetFeverModeUseCount, Raise<ActiveFeverModeEvent>, Raise<DeactiveFeverModeEvent>},
        {Magnet, &C::_IsActiveMagnet, &C::magnetCounter, &C::magnetImg, &OfferData::activeMagnetMode,
         PlayerprefManager::SetMagnetUseCount, Raise<ActiveMagnetEvent>, Raise<DeactiveMagnetEvent>},
        {VipHelper, &C::_IsActiveVipHelper, &C::viphelperCounter, &C::vipHelperImg, &OfferData::activeVipHelperMode,
         PlayerprefManager::SetVipHelperUseCount, Raise<ActiveVipHelperEvent>, Raise<DeactiveVipHelperEvent>},
    };
    const Timed* found = std::ranges::find(kBoosters, name, &Timed::name);
    return found == std::end(kBoosters) ? nullptr : found;
}

void BoosterController::OnCreated() {
    for (const BoosterName name : {XIncom, Scooter, FeverMode, Magnet, VipHelper, Suitcase})
        ZoneOf(name)->Self().Hide();
    // Read before a double income can change it; both the end of the boost and the scene's end
    // restore this value.
    tokenScaleInDeactiveXIncom = TokenScaleSO::Load().ScaleAmount;
}

void BoosterController::OnFirstFrame() {
    SuitcaseReward::Owed().PayAll();
    WheelPrize::PayWhatIsOwed();
}

void BoosterController::OnEnabled() {
    WhileEnabled(DeactiveBoosterModeEvent::OnExecute(), &BoosterController::ActiveNextBooster);
}

void BoosterController::OnDestroyed() {
    // The asset outlives the scene, and the next office would take the doubled step for the normal one.
    if (_IsActivexIncome) TokenScaleSO::Load().ScaleAmount = tokenScaleInDeactiveXIncom;
}

// True while the booster's free first use is pending in this office. It then stays out of the
// queue, and its zone is neither closed on taking nor cleared away by ActiveNextBooster.
bool BoosterController::IsHeldBack(BoosterName name) {
    return PendingFirstUse(name) != nullptr;
}

// Only stores the mark: unlike TakeFirstUse it neither queues the booster nor ends the mission.
void BoosterController::SkipFirstUse(MissionID mission) {
    for (const FirstUse& use : kFirstUses) {
        if (use.mission == mission) Store::SetInt(use.key, 1);
    }
}

int BoosterController::DurationOf(BoosterName name) const {
    const Timed* booster = FindTimed(name);
    return booster ? _offerData->data.*booster->duration : 0;
}

Ref<BoosterZoneObject> BoosterController::ZoneOf(BoosterName name) const {
    for (const auto& zone : {xIncomeZone, scooterZone, feverModeZone, magnetZone, vipHelperZone, suitcaseZone}) {
        if (zone->name == name) return zone;
    }
    return nullptr;
}

// Offers

void BoosterController::CheckRevenueToStart() {
    // The exchange returns the old value, so only the first call gets past this line; ShowBooster
    // can therefore call in each time.
    if (std::exchange(isInitial, true)) return;
    SetUpZone(Suitcase, "SuitcaseBooster", &BoosterController::ActiveSuitcase);
    SetUpZone(XIncom, "XIncomeBooster", &BoosterController::Active2XIncomeMode);
    SetUpZone(Scooter, "ScooterBooster", &BoosterController::ActiveSkateWithAD);
    SetUpZone(FeverMode, "FeverModeBooster", &BoosterController::ActiveFeverWithAD);
    SetUpZone(Magnet, "MagnetBooster", &BoosterController::ActiveMagnet);
    SetUpZone(VipHelper, "VipHelperBooster", &BoosterController::ActiveVIPhelper);

    // This is the order of the first round. The VIP helper is left out because his zone has its
    // own place and does not rotate.
    for (const BoosterName name : {Magnet, Suitcase, Scooter, FeverMode, XIncom}) {
        if (!IsHeldBack(name)) boosterQueu.push_back(name);
    }
    vipHelperZone->Self().Show();
    ShowVIPhelper();
    StartRoutine(ShowNextBoosterFromQueue());
}

void BoosterController::SetUpZone(BoosterName name, std::string label, void (BoosterController::*take)()) {
    // An advert may pay after the scene has gone.
    ZoneOf(name)->Initialized(std::move(label), [self = Ref<BoosterController>(*this), take] {
        if (self) std::invoke(take, *self);
    });
}

// Offer appends the name again, which makes the queue a ring: Magnet, Suitcase, Scooter becomes
// Suitcase, Scooter, Magnet after one step. A held-back name is not appended, and if the queue
// runs empty the routine sleeps until one is.
Routine BoosterController::ShowNextBoosterFromQueue() {
    while (true) {
        co_await Until([this] { return !boosterQueu.empty(); });
        const BoosterName next = boosterQueu.front();
        boosterQueu.pop_front();
        Offer(next);
        co_await Seconds(float(_offerData->data.activeNextBoosterObject));
    }
}

void BoosterController::ShowBooster(BoosterName name) {
    CheckRevenueToStart();
    // Any other name, such as Magnet, repeats the last offer instead.
    Offer(name == XIncom || name == Scooter || name == FeverMode ? name : _lastOffered);
}

void BoosterController::ShowVIPhelper() {
    if (IsIn(OfficeName::Office1)) {
        OpenOffer(*vipHelperZone);
    } else {
        vipHelperZone->Self().Hide();
    }
}

void BoosterController::Offer(BoosterName name) {
    _lastOffered = name;
    BoosterZoneObject& zone = *ZoneOf(name);
    // When no point is free the offer is passed over, but the name still goes back in the queue
    // and gets its turn next round.
    if (Place(zone)) OpenOffer(zone);
    if (!IsHeldBack(name)) boosterQueu.push_back(name);
}

bool BoosterController::Place(BoosterZoneObject& zone) {
    // The zone's old point is returned first, so it can be chosen again.
    FreePoint(zone);
    const std::vector<Object*>& points = boosterPointsParent->Children();
    // The minimum below must not be taken of an empty range.
    if (points.empty()) return false;

    const Vec3 player = CurrentOffice().player->Self().Position();
    Object& nearest =
        *std::ranges::min(points, {}, [&](const Object* point) { return glm::distance(point->Position(), player); });
    // The parent records whether a point is taken: moved out of the free points' children, it
    // cannot be given to a second zone. This changes the list that `points` refers to, so the list
    // is not used after this line.
    nearest.SetParent(reserveParent);
    zone.showPoint = nearest;
    // Hidden in between, so that a player who stands there already enters it anew.
    zone.Self().Hide().SetPosition(nearest.Position()).Show();
    return true;
}

// Clearing `showPoint` makes a repeated call harmless to a point that another zone has taken
// since.
void BoosterController::FreePoint(BoosterZoneObject& zone) {
    if (zone.showPoint) zone.showPoint->SetParent(boosterPointsParent);
    zone.showPoint = nullptr;
}

void BoosterController::ActiveNextBooster(const DeactiveBoosterModeEvent& message) {
    const Ref<BoosterZoneObject> zone = message.boosterObj;
    // A mission waits for a held-back offer, which the rotation would never bring back.
    if (!zone || zone->name == VipHelper || IsHeldBack(zone->name)) return;
    FreePoint(*zone);
    if (const auto own = ZoneOf(zone->name)) {
        own->ObjectState(false);
        own->Self().Hide();
    }
}

// Running boosters

void BoosterController::ActiveSkateWithAD() {
    // The first use is settled before activation, because RunFor leaves the zone of a held-back
    // booster open.
    TakeFirstUse(Scooter);
    Activate(Scooter);
}

void BoosterController::ActiveFeverWithAD() {
    TakeFirstUse(FeverMode);
    Activate(FeverMode);
}

void BoosterController::Active2XIncomeMode() {
    TakeFirstUse(XIncom);
    Activate(XIncom);
    // Computed from the saved normal step, not the current one, so taking the boost again while it
    // runs does not double it twice: a height of 0.2 stays at 0.4 and never reaches 0.8.
    TokenScaleSO::Load().ScaleAmount = tokenScaleInDeactiveXIncom * kDoubleIncomePileGrowth;
}

void BoosterController::ActiveVIPhelper() {
    if (IsIn(OfficeName::Office2)) {
        vipHelperZone->Self().Hide();
    } else {
        Activate(VipHelper);
    }
}

// There is no countdown here, so the end events are scheduled at once, and the second one releases
// the zone's point.
void BoosterController::ActiveSuitcase() {
    WindowController::ShowDialogAsync(WindowType::RewardCollectionPopup, WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING);
    Simulation::Schedule<DeactiveSuitcaseEvent>();
    Simulation::Schedule<DeactiveBoosterModeEvent>().boosterObj = suitcaseZone;
}

void BoosterController::TakeFirstUse(BoosterName name) {
    const FirstUse* use = PendingFirstUse(name);
    if (!use) return;
    Store::SetInt(use->key, 1);
    // The booster was left out of the rotation until now and joins it here. The key is already
    // stored, so a second call returns early and cannot queue it twice.
    boosterQueu.push_back(name);
    EndMissionEvent::Raise(use->mission);
}

// Each taking counts as a use, including one that only extends a running booster.
void BoosterController::Activate(BoosterName name) {
    RunFor(name, DurationOf(name), kExtensionSeconds);
    FindTimed(name)->countUses(1);
    Simulation::Schedule<ActiveBoosterEvent>(kUseReportDelay).boosterName = name;
}

void BoosterController::RunFor(BoosterName name, int seconds, int extension) {
    const Timed& booster = *FindTimed(name);
    if (!IsHeldBack(name)) ZoneOf(name)->SetBoosterZone(false);
    AudioManager::PlaySoundEffect(AudioType::Upgrade);
    // A running booster only gets more time: with 30 seconds left it goes to 90. The countdown
    // already under way picks this up, so no second one starts and the start is not announced
    // again.
    if (this->*booster.running) {
        this->*booster.counter += extension;
        return;
    }
    this->*booster.counter = seconds;
    this->*booster.running = true;
    booster.announceStart();
    (this->*booster.badge)->ShowImage();
    StartRoutine(CountDownOf(&booster));
}

Routine BoosterController::CountDownOf(const Timed* booster) {
    // The reference reads the live counter, which is how an extension reaches this loop. Zero is
    // shown too: from 3 the badge goes 3, 2, 1, 0, a second each, and the counter ends at -1 until
    // RunFor sets it anew.
    for (int& left = this->*booster->counter; left >= 0; --left) {
        (this->*booster->badge)->SetTime(left);
        co_await Seconds(1);
    }
    Deactivate(*booster);
}

void BoosterController::Deactivate(const Timed& booster) {
    // From here on a new taking starts a full run with its own countdown instead of extending this
    // one.
    this->*booster.running = false;
    booster.announceEnd();
    (this->*booster.badge)->Self().Hide();
    // The VIP helper reopens his zone himself, once he is back in it.
    if (booster.name != VipHelper) Simulation::Schedule<DeactiveBoosterModeEvent>().boosterObj = ZoneOf(booster.name);
    if (booster.name == XIncom) TokenScaleSO::Load().ScaleAmount = tokenScaleInDeactiveXIncom;
}

} // namespace Quillmont
