#include "packages/utility/SafeInvoke.h"

#include <string>

namespace Corvex {
namespace {

std::string Describe(const std::vector<std::exception_ptr>& failures) {
    std::string text = "One or more errors occurred.";
    for (const auto& failure : failures) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            text += std::string(" (") + error.what() + ")";
        }
    }
    return text;
}

} // namespace

AggregateError::AggregateError(std::vector<std::exception_ptr> failures)
    : std::runtime_error(Describe(failures)), failures(std::move(failures)) {}

} // namespace Corvex
