#pragma once

#include <random>
#include <string>

namespace Quillmont {

/// Damages JSON texts at one place each, the same way on every run.
class Mutator {
public:
    std::string operator()(std::string text) {
        const char* const kPieces[] = {"", "-", "99999999999", "1e999", ".5", "\"", "[", "}", "null", "\xff", "7"};
        const size_t at = _random() % text.size();
        const size_t length = _random() % 4;
        return text.replace(at, length, kPieces[_random() % std::size(kPieces)]);
    }

private:
    std::mt19937 _random;
};

} // namespace Quillmont
