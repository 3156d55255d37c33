#pragma once

#include <deque>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "packages/Corvex.h"

namespace Corvex {

/// Delivers the answers of the local services as outside ones would arrive: on the main thread, in a later frame than
/// the question, whatever the time scale.
class ServiceReplies final : public System {
public:
    /// The reply is dropped if its owner is gone by then.
    static void Post(const Referable& owner, std::function<void()> reply);

private:
    struct Reply {
        int64_t askedInFrame;
        Ticket owner;
        std::function<void()> deliver;
    };

    void Run(Phase phase) override;

    std::deque<Reply> _pending;
};

} // namespace Corvex
