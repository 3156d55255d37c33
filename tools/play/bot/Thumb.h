#pragma once

#include "engine/ui/UiSystem.h"
#include "play/Driver.h"

namespace Quillmont {

/// Deals with whatever covers the office: takes what is given, buys what the bot came for, and closes the rest.
class Thumb {
public:
    explicit Thumb(Driver& driver) : _driver(driver) {}

    /// Makes at most one tap.
    void Answer();

private:
    bool BuyStationUpgrade();
    bool FollowHand();
    /// Taps the button of that name, below an object named `within` if that is given. False if none can be tapped.
    bool Tap(std::string_view name, std::string_view within = {});

    Driver& _driver;
    std::vector<VisibleItem> _buttons; ///< Those that nothing covers.
};

} // namespace Quillmont
