#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace Quillmont {

/// Collects the messages of one type while it lives. Make it after the runtime.
template <class T>
struct Heard : Engine::Referable {
    Heard() {
        T::OnExecute().Add(*this, [this](const T& message) { messages.push_back(message); });
    }
    std::vector<T> messages;
};

} // namespace Quillmont
