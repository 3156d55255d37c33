#include "packages/state_machine/AbstractState.h"

namespace Corvex {

void StateMachineStateEvent::Execute() const {
    if (eventLink) eventLink->OnEventRaised();
}

void EventLink::Enable() {
    _stateEvent.eventLink = this;
    _eventRaised = false;
}

ILink& AbstractState::AddLink(AbstractState& nextState) {
    return *_links.emplace_back(std::make_unique<Link>(nextState));
}

ILink& AbstractState::AddLink(StateMachineStateEvent& stateEvent, AbstractState& nextState) {
    return *_links.emplace_back(std::make_unique<EventLink>(stateEvent, nextState));
}

void AbstractState::RemoveLink(const ILink& link) {
    std::erase_if(_links, [&link](const auto& held) { return held.get() == &link; });
}

AbstractState* AbstractState::ValidateLinks() const {
    for (const auto& link : _links) {
        if (AbstractState* next = link->Validate()) return next;
    }
    return nullptr;
}

void AbstractState::EnableLinks() {
    for (const auto& link : _links) link->Enable();
}

void AbstractState::DisableLinks() {
    for (const auto& link : _links) link->Disable();
}

Routine State::Execute() {
    co_await NextFrame();
    if (_onExecute) _onExecute();
}

} // namespace Corvex
