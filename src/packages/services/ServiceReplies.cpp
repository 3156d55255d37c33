#include "packages/services/ServiceReplies.h"

#include "engine/core/Errors.h"
#include "engine/core/Time.h"

namespace Corvex {

void ServiceReplies::Post(const Referable& owner, std::function<void()> reply) {
    Runtime::Get<ServiceReplies>()._pending.push_back({Time::FrameCount(), owner.Life(), std::move(reply)});
}

void ServiceReplies::Run(Phase phase) {
    if (phase != Phase::Services) return;
    while (!_pending.empty() && _pending.front().askedInFrame < Time::FrameCount()) {
        const Reply reply = std::move(_pending.front());
        _pending.pop_front();
        if (reply.owner.Alive()) Guard(reply.deliver);
    }
}

} // namespace Corvex
