#pragma once

#include "engine/core/Notification.h"
#include "engine/core/Runtime.h"
#include "packages/Corvex.h"

namespace Corvex {

/// Tells the game what happens to the adverts of one kind, whoever asked for them.
struct AdEventListener {
    Notification<> OnAdLoaded;
    Notification<> OnAdLoadFailed;
    Notification<> OnRequestToShow; ///< An advert was asked for while none was ready.
    Notification<> OnAdShown;       ///< It has paid.
    Notification<> OnAdFullScreenContentOpened;
    Notification<> OnAdFullScreenContentClosed;
    Notification<> OnAdFullScreenContentFailed;
};

struct RewardedAdsEventListener : AdEventListener {
    static AdEventListener& Instance() { return Runtime::Get<RewardedAdsEventListener>(); }
};

struct RewardedInterstitialEventListener : AdEventListener {
    static AdEventListener& Instance() { return Runtime::Get<RewardedInterstitialEventListener>(); }
};

} // namespace Corvex
