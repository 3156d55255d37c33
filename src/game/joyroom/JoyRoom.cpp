/*
 * Places bought packs in the joy room and runs the visits to it as a chain of routines.
 * MakeDecision leads to an advert popup or to GoToJoyroom; Visit sends the staff off, VisitTimer
 * counts the seconds, and Return calls them back and starts the fever. Three flags tell the phases
 * apart: activeGoJoyroomEvent covers the stay, activeFeverAfterJoy runs from the return to the
 * fever's end, and activeTimer holds off the next visit. Purchases arrive as events, are saved at
 * once and placed after a short delay; at start-up the saved choices are placed again.
 */
#include "game/joyroom/JoyRoom.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/platform/Store.h"
#include "engine/render/Camera.h"
#include "game/boosters/BoosterController.h"
#include "game/joyroom/JoyRoomCast.h"
#include "game/joyroom/JoyroomPopups.h"
#include "game/joyroom/JoyroomZone.h"
#include "game/joyroom/Mood.h"
#include "game/kernel/Office1Model.h"
#include "game/kernel/OfficeModel.h"
#include "game/kernel/messages/BoosterMessages.h"
#include "game/kernel/messages/PlayerMessages.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovementController.h"
#include "game/sound/AudioManager.h"
#include "game/staff/AnimationController.h"
#include "game/zones/Unlockzone.h"
#include "packages/analytics/AnalyticsController.h"
#include "packages/analytics/FirebaseManager.h"
#include "packages/economy/Economy.h"

namespace Quillmont {
namespace {

using Animation = AnimationController::AnimationType;

struct PackRow {
    CosmeticSlot slot;
    const char* unlockKey;
    int joyTime;      ///< Seconds of a visit.
    int drainMinutes; ///< Of a full mood.
    float placeAfter; ///< Seconds from the purchase to the unveiling.
};

// A row's position is the pack index used throughout, so the rows must keep the order of
// currentJoyPackList and of the items array in PurchasePack. The slot list must not be longer than
// this table.
constexpr std::array<PackRow, 4> kPacks{{
    {CosmeticSlot::BarPack, "UnlockJoyRoomPartOne", 45, 5, 1},
    {CosmeticSlot::ArcadePack, "UnlockJoyRoomPartTwo", 60, 9, 1.5f},
    {CosmeticSlot::DancePack, "UnlockJoyRoomPartThree", 75, 12, 1.5f},
    {CosmeticSlot::SpaPack, "UnlockJoyRoomPartFour", 90, 13, 1.5f},
}};

// Outlasts the longest placeAfter, 1.5 seconds, so that a pack appears while the purchase camera
// is still on it.
constexpr float kCameraSeconds = 2;
// Equals the sum of Visit's waits, 0.5 + 0.5 + 1 + 1 seconds, so the call camera goes when the
// tutorial's camera blend comes.
constexpr float kCallCameraSeconds = 3;

void Report(std::string_view event) {
    AnalyticsController::SendEvent(event);
    FirebaseManager::LogEvent(event);
}

// Null when the office has no movement controller or that object carries no Player, so callers
// must test the result.
Ref<Player> ThePlayer() {
    const Ref<PlayerMovementController> movement = CurrentOffice().player;
    return movement ? movement->Self().Find<Player>() : nullptr;
}

/// Takes the player's control and stacks away while he whistles, or gives them back.
void HoldPlayer(bool hold, Animation animation) {
    // Every hold needs a matching release. The release shows both stacks whatever their state was
    // before the hold.
    const Ref<Player> player = ThePlayer();
    if (!player) return;
    if (player->_animationController) player->_animationController->SetAnimation(animation);
    for (Object* stack : {player->_paperHolder ? &player->_paperHolder->Self() : nullptr,
                          player->_boxHolder ? &player->_boxHolder->Self() : nullptr}) {
        if (stack) stack->SetActive(!hold);
    }
    if (hold) {
        player->_playerMovementController->PlayerCantControllWithoutAnim();
    } else {
        player->_playerMovementController->PlayerCanControll();
    }
}

// A missing item counts as not owned, so ShowJoypackZone stops at it instead of passing on to the
// next pack.
bool Owns(const Ref<PlayerInventoryItem>& item) {
    return item && CosmeticPurchase::IsOwned(*item);
}

} // namespace

const JoyPackMoveAction* Joypack::GetAction(int index) const {
    // The signed size lets a negative index be compared correctly. The pointer leads into the
    // vector and holds only until moveActionList changes.
    return index >= 0 && index < std::ssize(moveActionList) ? &moveActionList[size_t(index)] : nullptr;
}

Ref<Object> Joypack::GetPoint(int index) {
    const JoyPackMoveAction* action = GetAction(index);
    if (!action) {
        Log::Problem("There isnt any Action");
        return nullptr;
    }
    if (!HasPoint(index)) {
        Log::Problem("There isnt any Point");
        return nullptr;
    }
    Object* point = Random::Pick(action->PointsParent->Children());
    // The change of parent is the reservation itself: the point is no longer among the free
    // children, so HasPoint and later picks pass it over until FreePoint moves it back.
    point->SetParent(action->ReservePointsParent);
    return point;
}

Ref<Object> Joypack::GetPoint(JoyroomActionType type) {
    for (int i = 0; i < std::ssize(moveActionList); ++i) {
        // The first step of that kind decides; a later one of the same kind is not tried when this
        // one is full. Testing HasPoint first keeps the index version from logging.
        if (moveActionList[size_t(i)].ActionType == type) return HasPoint(i) ? GetPoint(i) : nullptr;
    }
    return nullptr;
}

bool Joypack::HasPoint(int index) const {
    const JoyPackMoveAction* action = GetAction(index);
    return action && action->PointsParent && !action->PointsParent->Children().empty();
}

JoyroomActionType Joypack::GetActionType(int index) const {
    const JoyPackMoveAction* action = GetAction(index);
    if (!action) Log::Problem("There isnt any Action");
    return action ? action->ActionType : JoyroomActionType::None;
}

int Joypack::GetStayTime(JoyroomActionType type) const {
    // The first matching entry wins, so a duplicate further down has no effect.
    for (const JoyPackPointAction& entry : pointActionList) {
        if (entry.ActionType == type) return entry.StayTime;
    }
    return 0;
}

void Joypack::FreePoint(Ref<Object> point, int index) {
    const JoyPackMoveAction* action = GetAction(index);
    // The point must still hang below this step's reserve parent. Releasing it twice, or with the
    // index of a step that has another reserve parent, changes nothing.
    if (point && action && point->Parent() == action->ReservePointsParent) point->SetParent(action->PointsParent);
}

const EnvironmentPack* JoyroomSO::GetJoypackData(JoypackType type) const {
    switch (type) {
        case JoypackType::Bar: return &bar;
        case JoypackType::Arcade: return &arcade;
        case JoypackType::Dance: return &dance;
        case JoypackType::Spa: return &spa;
    }
    return nullptr;
}

void JoyRoomManager::OnEnabled() {
    WhileEnabled(PurchasedJoypackEvent::OnExecute(), &JoyRoomManager::PurchasePack);
    WhileEnabled(SelectedJoyroomPackEvent::OnExecute(), &JoyRoomManager::SelectPack);
    WhileEnabled(MinigameBarEvent::OnExecute(), &JoyRoomManager::BarMinigame);
    WhileEnabled(DeactiveFeverModeEvent::OnExecute(), &JoyRoomManager::OnFeverEnded);
}

void JoyRoomManager::Initialized() {
    if (_maide) _maide->Initialized(*maidePointsParent);
    InstantiatJoyroom();
    // The zone is given true until PurchasePack has stored 1 under the first pack's key.
    if (joyroomZoneObj) joyroomZoneObj->SetZone(Store::GetInt(kPacks[0].unlockKey) != 1);
}

void JoyRoomManager::InstantiatJoyroom() {
    // The order matters because each PlacePack overwrites the visit length and the mood's drain:
    // with bar, arcade and dance saved, JoyTime runs through 45, 60 and 75 and stays at 75.
    for (int i = 0; i < std::ssize(currentJoyPackList); ++i) {
        const EnvironmentPack* pack = joyRoomSO->GetJoypackData(currentJoyPackList[size_t(i)].Type);
        const std::string saved = CosmeticChoice::Get(kPacks[size_t(i)].slot);
        if (pack && pack->Item() && !saved.empty() && saved == pack->Item()->Id) PlacePack(i);
    }
    // Goes out even when no pack was placed.
    Simulation::Schedule<InstantiateJoypackEvent>();
}

void JoyRoomManager::PlacePack(int index) {
    JoyPackData& slot = currentJoyPackList.at(size_t(index));
    const EnvironmentPack* pack = joyRoomSO->GetJoypackData(slot.Type);
    // These checks come before the old model is destroyed, so a pack that cannot be built leaves
    // the slot as it was.
    if (!pack || !pack->modelPack.recipe) return;
    if (slot.CurrentJoyRoom) slot.CurrentJoyRoom->Self().Destroy();
    // A pack's furniture and points are laid out in the room's own coordinates.
    CustomModelPack& model = pack->modelPack.Create();
    model.inventoryItem = pack->inventoryItem;
    if (room) model.Self().SetParent(room);
    // If no Joypack is found the slot still counts as unlocked, but SelectJoyRoom then skips it.
    slot.CurrentJoyRoom = model.Self().Find<Joypack>();
    slot.isUnlock = true;
    // The pack placed last sets the length, not the one with the longest time. A visit already
    // under way keeps counting against its own copy in tempJoyTime.
    JoyTime = kPacks[size_t(index)].joyTime;
    if (const Ref<MoodController> mood = Simulation::GetModel<Office1Model>().moodController) {
        mood->SetTime(kPacks[size_t(index)].drainMinutes);
    }
}

void JoyRoomManager::BuyJoyroom(JoypackType type) {
    const EnvironmentPack* pack = joyRoomSO->GetJoypackData(type);
    if (!pack) return;
    const Ref<PlayerInventoryItem> item = pack->Item();
    // The callback holds its own reference to the item, so it does not rely on this call's locals.
    // The event it schedules leads to PurchasePack, which saves and places the pack.
    CosmeticPurchase::BuyCustom(item, pack->purchaseData,
                                {.report = false, .afterGrant = [item] {
                                     Simulation::Schedule<PurchasedJoypackEvent>().inventoryItem = item;
                                 }});
}

void JoyRoomManager::ShowJoypackZone() {
    const std::array<std::pair<Ref<PlayerInventoryItem>, Ref<Unlockzone>>, 3> later{
        {{arcade, arcadeZone}, {dance, danceZone}, {spa, spaZone}}};
    // A zone stands below "offer", which its purchase hides, below the wrapper that shows it.
    const auto wrapper = [](const Ref<Unlockzone>& zone) { return zone ? zone->Self().Parent()->Parent() : nullptr; };
    // All three are hidden first, so that a zone shown earlier cannot stay beside the new one.
    // With arcade owned and dance not, only dance's wrapper comes back; with all owned, none does.
    for (const auto& [item, zone] : later) {
        if (const Ref<Object> shown = wrapper(zone)) shown->Hide();
    }
    for (const auto& [item, zone] : later) {
        if (Owns(item)) continue;
        if (const Ref<Object> shown = wrapper(zone)) shown->Show();
        // Stops at the first pack not owned even if its zone is missing, so a later pack is not
        // offered before its turn.
        return;
    }
}

void JoyRoomManager::SetNewPrice() {
    for (JoypackType type : {JoypackType::Arcade, JoypackType::Dance, JoypackType::Spa}) {
        auto* pack = const_cast<EnvironmentPack*>(joyRoomSO->GetJoypackData(type));
        if (!pack || !pack->Item()) continue;
        const PlayerInventoryItem& item = *pack->Item();
        if (item.Price) pack->purchaseData.price = float(item.Price->Amount - Store::GetInt(item.Id + "Paid"));
    }
}

void JoyRoomManager::SetunlockJoypack(JoypackType type) {
    for (JoyPackData& slot : currentJoyPackList) {
        if (slot.Type == type) slot.isUnlock = true;
    }
}

void JoyRoomManager::ShowUnlockParticle(int index) {
    AudioManager::PlaySoundEffect(AudioType::Unlock);
    if (joypackParticle.recipe) joypackParticle.Create(currentJoyPackList.at(size_t(index)).UnlockParticlePos);
}

std::string JoyRoomManager::GetClip(JoyroomActionType type) const {
    const std::vector<std::string>* clips = nullptr;
    switch (type) {
        case JoyroomActionType::DrinkSit: clips = &sitClip; break;
        case JoyroomActionType::Dance: clips = &danceClip; break;
        case JoyroomActionType::Walk: clips = &walkClip; break;
        case JoyroomActionType::DrunkWalk: clips = &drunkWalkClip; break;
        case JoyroomActionType::DrunkIdle: clips = &drunkIdleClip; break;
        case JoyroomActionType::Idle: clips = &idleClip; break;
        case JoyroomActionType::SitPlay: clips = &sitPlayClip; break;
        case JoyroomActionType::StandPlay: clips = &standPlayClip; break;
        case JoyroomActionType::Massage: clips = &MassageClip; break;
        case JoyroomActionType::None: break;
    }
    // An empty set gives the same empty string as None, and Pick is not handed an empty list.
    return clips && !clips->empty() ? Random::Pick(*clips) : std::string();
}

// Deals the workers out to the packs in turn, from the last unlocked one down: with three packs
// and counter at 2, the answers are 2, 1, 0, then 2 again. A pack whose first step has no free
// point is passed over. At most one full round is made, so a full room ends in null and not in an
// endless loop.
JoyPackData* JoyRoomManager::SelectJoyRoom() {
    const int count = int(unlockedList.size());
    for (int looked = 0; looked < count; ++looked) {
        if (counter < 0 || counter >= count) counter = count - 1;
        JoyPackData* pack = unlockedList[size_t(counter)];
        // Moves on before the test, so the next call starts at the following pack whether or not
        // this one is returned.
        if (--counter < 0) counter = count - 1;
        if (pack->CurrentJoyRoom && pack->CurrentJoyRoom->HasPoint(0)) return pack;
    }
    return nullptr;
}

void JoyRoomManager::PurchasePack(const PurchasedJoypackEvent& message) {
    const std::string id = message.inventoryItem ? message.inventoryItem->Id : std::string();
    AnalyticsController::SendEvent("Purchase " + id);
    FirebaseManager::LogEvent("Purchase_" + id);
    if (camUnlockJoyPack) {
        camUnlockJoyPack->Show();
        After(kCameraSeconds, [this] { camUnlockJoyPack->Hide(); });
    }
    const std::array<Ref<PlayerInventoryItem>, 4> items{bar, arcade, dance, spa};
    for (int i = 0; i < 4; ++i) {
        // An id that matches none of the items has been reported and shown the camera, but nothing
        // is saved or placed for it.
        if (!items[size_t(i)] || items[size_t(i)]->Id != id) continue;
        // Stored before the delayed unveiling, so the purchase does not depend on Unveil
        // finishing: InstantiatJoyroom finds the choice at the next start.
        CosmeticChoice::Set(kPacks[size_t(i)].slot, id);
        if (i == 0) Simulation::Schedule<UnlockJoyRoomPartOneEvent>();
        Store::SetInt(kPacks[size_t(i)].unlockKey, 1);
        StartRoutine(Unveil(i, kPacks[size_t(i)].placeAfter));
    }
}

Routine JoyRoomManager::Unveil(int index, float delay) {
    co_await Seconds(delay);
    ShowUnlockParticle(index);
    PlacePack(index);
}

void JoyRoomManager::SelectPack(const SelectedJoyroomPackEvent& message) {
    // The selection goes to the manager registered in the office model, which need not be this
    // instance.
    if (const Ref<JoyRoomManager> registered = Simulation::GetModel<Office1Model>().joyRoomManager) {
        registered->selectedItem = message.joyItem;
    }
}

// The visit

void JoyRoomManager::MakeDecision() {
    // A running visit or its fever ignores the full ring altogether. A cool-down on its own can be
    // skipped through the popup, so it is tested second.
    if (activeGoJoyroomEvent || activeFeverAfterJoy) return;
    if (activeTimer) {
        ShowADPopup();
        return;
    }
    GoToJoyroom();
}

void JoyRoomManager::ShowADPopup() {
    Log::Info("----------------ShowADPopup---------");
    // The callback keeps a reference that it tests, because the manager may be gone by the time
    // the popup answers.
    WindowHelper::ShowJoyroomShowADPopup(
        WindowShowType::DONT_SHOW_IF_OTHERS_SHOWING,
        [self = Ref<JoyRoomManager>(*this)] {
            if (self) self->AfterAD();
        },
        fmt::format("JoyroomAD__{}", NameOf(CurrentOffice().officeInitData->officeName)));
}

void JoyRoomManager::AfterAD() {
    activeTimer = false;
    // GoToJoyroom tests all three flags again after the half second, so a phase that began
    // meanwhile still blocks the visit.
    After(0.5f, [this] { GoToJoyroom(); });
}

void JoyRoomManager::GoToJoyroom() {
    // Counts every attempt, while the second report counts only those that lead to a visit.
    Report("FillJoyRoomZone");
    if (!CanGoJoyroom()) return;
    Report("GoToJoyRoom");
    StartRoutine(Visit());
}

Routine JoyRoomManager::Visit() {
    // Set before the first wait: activeGoJoyroomEvent follows only a second later, and
    // CanGoJoyroom must refuse a second visit until then.
    activeTimer = true;
    // The key stays 0 until Return stores 1, so a first visit that is broken off gets its
    // introduction again.
    const bool firstVisit = Store::GetInt("JoyRoomTutorialChangeCamera") == 0;
    if (firstVisit) {
        if (camCallToJoy) camCallToJoy->Show();
        After(kCallCameraSeconds, [this] {
            if (camCallToJoy) camCallToJoy->Hide();
            Simulation::Schedule<PlayerMoveTowardTargetEvent>().targetIndex = 3;
        });
        if (tutorialFlash) tutorialFlash->Hide();
    }
    if (Store::GetInt("FirstSleepMode") == 1) {
        Store::SetInt("FirstSleepMode", 2);
        if (tutorialFlash) tutorialFlash->Hide();
    }
    HoldPlayer(true, Animation::Whistle);
    co_await Seconds(0.5f);
    AudioManager::PlaySoundEffect(AudioType::Whistle);
    co_await Seconds(0.5f);

    // The list points into currentJoyPackList, so that vector must not grow or be reordered while
    // a visit uses it. Rebuilding it here takes in packs unlocked since the last visit.
    unlockedList.clear();
    for (JoyPackData& slot : currentJoyPackList) {
        if (slot.isUnlock) unlockedList.push_back(&slot);
    }
    activeGoJoyroomEvent = true;
    // List and counter must be ready before the event goes out, since SelectJoyRoom works from
    // them. An empty list gives -1, which is not used as an index because SelectJoyRoom's loop
    // then makes no pass.
    counter = int(unlockedList.size()) - 1;
    Simulation::Schedule<GoJoyroomEvent>();
    // VisitTimer compares against this copy, so it is set before the routine starts. Bar games
    // shorten the copy and leave JoyTime whole for the fever.
    tempJoyTime = JoyTime;
    _timer = StartRoutine(VisitTimer());
    co_await Seconds(1);

    HoldPlayer(false, Animation::Idle);
    co_await Seconds(1);
    if (Store::GetInt("JoyRoomTutorialChangeCamera") == 0 && tutorialCameraBlender) tutorialCameraBlender->Show();
}

Routine JoyRoomManager::VisitTimer() {
    joyTimeCounter = 0;
    while (joyTimeCounter < tempJoyTime) {
        // A second is counted when it begins: a bar game that starts 9.5 seconds in finds 10 here.
        ++joyTimeCounter;
        co_await Seconds(1);
    }
    // The return is a routine of its own, so stopping _timer cannot cut it short.
    StartRoutine(Return());
}

void JoyRoomManager::BarMinigame(const MinigameBarEvent& message) {
    // A game played while no visit runs (its zone stays open until its introduction is done) neither resumes nor
    // ends anything.
    if (!activeGoJoyroomEvent) return;
    if (message.start) {
        _timer.Stop();
        return;
    }
    _timer.Stop();
    // Takes off the seconds used before the game: a visit of 45 interrupted at 10 goes on with 35,
    // and one interrupted in its last second has 0 left and returns at once. VisitTimer counts
    // from 0 again, so no second is taken off twice.
    tempJoyTime -= joyTimeCounter;
    if (tempJoyTime > 0) {
        _timer = StartRoutine(VisitTimer());
    } else if (!activeFeverAfterJoy) {
        StartRoutine(Return());
    }
}

Routine JoyRoomManager::Return() {
    if (joyroomZoneObj) joyroomZoneObj->StartTimer();
    // A skipped cool-down cleared the flag; the countdown that starts now blocks the next visit again.
    activeTimer = true;
    // One flag falls and the other rises before the first wait, which leaves MakeDecision no gap
    // between stay and fever.
    activeGoJoyroomEvent = false;
    activeFeverAfterJoy = true;
    zoomIn = true;
    HoldPlayer(true, Animation::LookAtWatch);
    co_await Seconds(1);
    // Looked up again because a player found before the wait need not still exist.
    if (const Ref<Player> player = ThePlayer(); player && player->_animationController) {
        player->_animationController->SetAnimation(Animation::Whistle);
    }
    co_await Seconds(0.5f);
    AudioManager::PlaySoundEffect(AudioType::Whistle);
    co_await Seconds(2);
    HoldPlayer(false, Animation::Idle);
    if (Store::GetInt("JoyRoomTutorialChangeCamera") == 0) {
        Store::SetInt("JoyRoomTutorialChangeCamera", 1);
        if (camCallToJoy) {
            camCallToJoy->Show();
            After(kCallCameraSeconds, [this] { camCallToJoy->Hide(); });
        }
    }
    activeGoJoyroomEvent = false;
    // Raised again because an earlier fever ending during the 3.5 seconds of waits clears it
    // through OnFeverEnded. Otherwise the end of this visit's own fever would be ignored.
    activeFeverAfterJoy = true;
    if (const Ref<BoosterController> boosters = CurrentOffice().boosterController) boosters->ActiveFeverMode(JoyTime);
    Simulation::Schedule<BackToWorkEvent>();
}

void JoyRoomManager::CoolDownEnded() {
    // Only the countdown of the last return ends the cool-down: one that a skip left behind has been restarted.
    activeTimer = false;
}

void JoyRoomManager::OnFeverEnded() {
    // A fever that ends while no visit has raised the flag leaves the zone alone.
    if (!activeFeverAfterJoy) return;
    activeFeverAfterJoy = false;
    if (joyroomZoneObj) joyroomZoneObj->ShowADState(true);
}

void JoyRoomManager::OnUpdate() {
    const Ref<CameraRig> rig = CurrentOffice().virtualCamera;
    if (!rig) return;
    const float delta = Time::Delta();
    if (zoomIn) {
        // Each frame closes a share of the remaining gap, so the view slows as it nears endFov and
        // the step is ended 5 degrees early, at 25 for a target of 20. At 60 frames a second the
        // first step from 60 is 40 / 30, to about 58.7. The clamp keeps a long frame from
        // overshooting.
        rig->fieldOfView += (float(endFov) - rig->fieldOfView) * std::clamp(2 * delta, 0.0f, 1.0f);
        if (rig->fieldOfView <= float(endFov) + 5) {
            zoomIn = false;
            // The pause of 2.5 seconds between the two zooms is measured on the real clock, not
            // summed from frame deltas.
            waitTime = Time::RealNow() + 2.5;
            waiting = true;
        }
    }
    if (waiting && Time::RealNow() >= waitTime) {
        waiting = false;
        zoomOut = true;
    }
    if (zoomOut) {
        rig->fieldOfView += (float(startFov) - rig->fieldOfView) * std::clamp(3 * delta, 0.0f, 1.0f);
        if (rig->fieldOfView >= float(startFov) - 5) zoomOut = false;
    }
}

} // namespace Quillmont
