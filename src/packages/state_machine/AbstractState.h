#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "packages/Corvex.h"

namespace Corvex {

class AbstractState;
class EventLink;

/// A way out of a state.
class ILink : public Referable {
public:
    /// The state to move to, or null while the link is not valid.
    virtual AbstractState* Validate() const = 0;
    virtual void Enable() {}
    virtual void Disable() {}
};

/// A link that is always valid.
class Link final : public ILink {
public:
    explicit Link(AbstractState& nextState) : _nextState(nextState) {}
    AbstractState* Validate() const override { return &_nextState; }

private:
    AbstractState& _nextState;
};

/// A trigger of a state graph. Raising it reaches only the link that was enabled last.
struct StateMachineStateEvent {
    Ref<EventLink> eventLink;

    void Execute() const;
};

/// A link that becomes valid once its trigger is raised. Enabling or disabling it forgets an earlier raise.
class EventLink final : public ILink {
public:
    EventLink(StateMachineStateEvent& stateEvent, AbstractState& nextState)
        : _stateEvent(stateEvent), _nextState(nextState) {}

    AbstractState* Validate() const override { return _eventRaised ? &_nextState : nullptr; }
    void Enable() override;
    void Disable() override { _eventRaised = false; }
    void OnEventRaised() { _eventRaised = true; }

private:
    StateMachineStateEvent& _stateEvent;
    AbstractState& _nextState;
    bool _eventRaised = false;
};

/// One state of a graph: an entry action, a behaviour over several frames, an exit action and its links.
/// A graph's states, triggers and machine are members of one owner, and so live equally long.
class AbstractState {
public:
    AbstractState() = default;
    AbstractState(const AbstractState&) = delete;
    AbstractState& operator=(const AbstractState&) = delete;
    virtual ~AbstractState() = default;

    std::string Name;

    virtual void Enter() {}
    virtual Routine Execute() = 0;
    virtual void Exit() {}

    /// Adds a plain link. Of several valid links, the one added first wins.
    ILink& AddLink(AbstractState& nextState);
    /// Adds a link that waits for a trigger.
    ILink& AddLink(StateMachineStateEvent& stateEvent, AbstractState& nextState);
    void RemoveLink(const ILink& link);
    void RemoveAllLinks() { _links.clear(); }

    /// Where the first valid link leads, or null.
    AbstractState* ValidateLinks() const;
    void EnableLinks();
    void DisableLinks();

private:
    std::vector<std::unique_ptr<ILink>> _links;
};

/// A ready-made state that waits one frame and then calls back.
class State final : public AbstractState {
public:
    explicit State(std::function<void()> onExecute = {}) : _onExecute(std::move(onExecute)) {}
    Routine Execute() override;

private:
    std::function<void()> _onExecute;
};

} // namespace Corvex
