#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <vector>

namespace Corvex {

/// The failures of several calls that were all made regardless.
class AggregateError : public std::runtime_error {
public:
    explicit AggregateError(std::vector<std::exception_ptr> failures);

    std::vector<std::exception_ptr> failures;
};

/// Calls every target in order, also after one has thrown, and then throws their failures as one.
/// The targets are copied, so a call may add or remove some.
template <class Target, class Call, class... Args>
void SafeInvoke(std::vector<Target> targets, Call call, const Args&... args) {
    std::vector<std::exception_ptr> failures;
    for (const Target& target : targets) {
        try {
            std::invoke(call, target, args...);
        } catch (const std::exception&) {
            failures.push_back(std::current_exception());
        }
    }
    if (!failures.empty()) throw AggregateError(std::move(failures));
}

} // namespace Corvex
