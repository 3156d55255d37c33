/*
 * Defines the vocabulary shared by the game's reports, the providers and the services: advert
 * steps and kinds, resource flows, progression states and the extra fields. A provider implements
 * one method per kind of event and returns nothing, so a caller does not learn whether the service
 * took it.
 */
#pragma once

#include "packages/utility/NamedEnum.h"

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Corvex {

// clang-format off
NAMED_ENUM(AdAction, Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded)
NAMED_ENUM(AdType, Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner, AppOpen)
NAMED_ENUM(ResourceFlowType, Undefined, Source, Sink)
NAMED_ENUM(ProgressionStatus, Undefined, Start, Complete, Fail)
// clang-format on

/// The named values that go with an event, in order.
using EventFields = std::vector<std::pair<std::string, std::variant<std::string, double>>>;

/// A provider: translates the game's events for one analytics service.
class IAnalytics {
public:
    // Lets a provider be deleted through this interface.
    virtual ~IAnalytics() = default;

    // The shown providers call it on themselves before they subscribe, so events may rely on the
    // setup done here.
    virtual void Initialize() = 0;
    // The name and fields are only borrowed for the call; a provider that keeps them has to copy
    // them.
    virtual void CustomEvent(std::string_view eventName, const EventFields& parameters) = 0;
    virtual void SetUserProperty(std::string_view propertyName, std::string_view propertyValue) = 0;
    virtual void SetScreenVisit(std::string_view screenName, std::string_view screenClass) = 0;
    // Covers every step of every kind of advert, so an implementation tells them apart by the
    // first two arguments.
    virtual void AdEvent(AdAction adAction, AdType adType, std::string_view adNetwork, std::string_view placement,
                         const EventFields& fields) = 0;
    // Whether the amount was gained or spent is told by `flowType`: `Source` or `Sink`.
    virtual void ResourceEvent(ResourceFlowType flowType, std::string_view currency, float amount,
                               std::string_view itemType, std::string_view itemId, const EventFields& fields) = 0;
    virtual void ProgressionEvent(ProgressionStatus progressionStatus, std::string_view progression01,
                                  std::string_view progression02, std::string_view progression03, int score,
                                  const EventFields& fields) = 0;
};

} // namespace Corvex
