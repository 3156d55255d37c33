// The people who live in the joy room: the maid who keeps it clean, the waiter who serves the guests, the masseuse, and
// the bar seat where the manager may rest a moment.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/Quillmont.h"
#include "game/localization/LocalizationManager.h"
#include "game/stacks/Zone.h"
#include "packages/utility/NamedEnum.h"

namespace Engine {
class Animator;
class NavAgent;
class Text;
} // namespace Engine

namespace Quillmont {

class Player;

/// What the maid is doing; also her animator's "State".
NAMED_ENUM(MaideState, Idle, Walk, Sweep, Clean)

/// Walks a ring of points, and cleans or sweeps at the second and the fourth of them.
class Maide final : public Component {
public:
    /// Takes the children of `pointsParent` as her ring, in order, and starts.
    void Initialized(Object& pointsParent);
    /// What to do next: on arriving, by the point; after standing, walk on.
    void MakeDecision();
    void Idle();
    void Walk();
    void Sweep();
    void Clean();
    void FillWalkList(Object& pointsParent);
    void SetAnim(MaideState state);

    std::vector<Ref<Object>> pointList;
    int currentPointIndex = 0;
    Ref<NavAgent> agent;
    Ref<Animator> anim;
    bool isStand = false;
    MaideState currentState = MaideState::Idle;
    Ref<Object> sweep; ///< Her broom, in her hands only while she sweeps.
    bool isSweep = false;
    bool initialized = false;

private:
    void OnUpdate() override;
    void Stand(MaideState state, float seconds);
};

/// What the waiter does at a place; a `WaiterPoint` says which.
NAMED_ENUM(WaiterPointType, Idle, GetBeer, AngrySpeek, HappySpeek, Massage)

/// The waiter's animator's "State".
NAMED_ENUM(WaiterAnimationType, Idle, Walk, WalkWithBeer, AngrySpeek, HappySpeek)

/// How long the waiter stays at a place of that kind.
struct WaiterPointAction {
    WaiterPointType actionType = WaiterPointType::Idle;
    int stayTime = 0; ///< Seconds.
};

/// On a trigger at one of the waiter's places.
class WaiterPoint final : public Component {
public:
    WaiterPointType action = WaiterPointType::Idle;
};

class Dialoge;

/// Fetches a beer from the bar, then takes it to a happy or a grumpy guest, who get a word with it, or to the spa.
class Waiter final : public Component, public ContactListener {
public:
    void Initialized();
    void Walk(WaiterPointType type);
    void GetBeer();
    void Massage();
    void HappySpeek() { Speak(WaiterAnimationType::HappySpeek, WaiterPointType::HappySpeek, true); }
    void AngrySpeek() { Speak(WaiterAnimationType::AngrySpeek, WaiterPointType::AngrySpeek, false); }
    void Idle() {}
    /// Runs the action that many seconds from now.
    void RunAction(float seconds, std::function<void()> action);
    void SetAnim(WaiterAnimationType type);
    void BeerState(bool shown);

    Object& GetBeerPoint() const { return *beerPoint; }
    Object& GetMassagePoint() const { return *massagePoint; }
    Object& GetIdlePoint() const;
    Object& GetHappyPoint() const;
    Object& GetAngryPoint() const;

    std::vector<Ref<Object>> idlePoints, happyPoints, angryPoints;
    Ref<Object> massagePoint;
    Ref<Object> beerPoint;
    std::vector<WaiterPointAction> pointActionList; ///< One for each kind of place but `Idle`.
    Ref<NavAgent> agent;
    Ref<Animator> anim;
    std::vector<Ref<Object>> beer; ///< What he carries from the bar.
    Ref<Dialoge> speekObj;
    bool canShowDialog = false; ///< He has a beer that has not been talked over yet.

private:
    void OnEnabled() override { Initialized(); }
    void OnTriggerEnter(Collider& other) override;
    void Speak(WaiterAnimationType look, WaiterPointType place, bool isHappy);
    /// 0 for a kind of place that the list does not name.
    float StayTime(WaiterPointType type) const;
};

/// A speech bubble that writes its lines one character a frame, a colour tag at once.
class Dialoge final : public Component {
public:
    void ShowDialog(bool isHappy);
    void HideDialog() { Self().Hide(); }
    void NextMessage();

    Ref<Text> text;
    std::vector<TextId> happyText, angryText; ///< Lines, in the order said.
    float WaitTime = 0;                       ///< Not read.
    /// What shows the words. It is kept out of sight while the bar game is played: its camera looks past the speaker,
    /// whose words would fill the screen in front of the glasses.
    Ref<Object> face;

private:
    void OnCreated() override;
    void SetHushed(bool hushed);
    Routine WriteDialoge();

    std::vector<std::string> textMessage; ///< The lines being said, in the current language.
    size_t messageIndex = 0;
    size_t charIndex = 0; ///< Bytes of the current line written.
};

/// Gives the massage while a worker lies on the spa's table.
class MassaeurGirl final : public Component {
public:
    Ref<Animator> anim;

private:
    void OnEnabled() override;
    void Startmassage();
    void EndMassage();
};

/// A seat at the bar: the manager who walks onto it sits down for a while.
class BarSitZone final : public Zone {
public:
    void Sit();

    bool canSit = true;
    Ref<Player> _player;
    Ref<Object> lookAtPos;   ///< What the seated manager faces.
    Ref<Object> interactImg; ///< Says that he may sit.
    float sitHeight = 0;     ///< Of his feet while seated, above the floor.

private:
    void OnEnabled() override;
    void OnTriggerEnter(Collider& other) override;
    void StandUp();
    /// Frees the seat once he has walked away from it.
    Routine FreeOnceLeft();
};

} // namespace Quillmont
