#pragma once

#include "game/kernel/messages/Message.h"

#include <string>

// Adverts, the shop and the settings.
namespace Quillmont {

/// A rewarded advert finished loading.
struct ADAvailableEvent final : Message<ADAvailableEvent> {
    bool isADAvalable = false;
};

/// An interstitial advert finished loading.
struct RewardedInterstitialAvailableEvent final : Message<RewardedInterstitialAvailableEvent> {
    bool isADAvalable = false;
};

/// A requested advert paid out.
struct ADSuccessfulEvent final : Message<ADSuccessfulEvent> {};

/// A requested advert did not pay out.
struct ADErrorEvent final : Message<ADErrorEvent> {
    bool ShowAdUnavailable = false;
};

/// The no-ads reward was granted. Switches adverts off.
struct AdsRemoveEvent final : Message<AdsRemoveEvent> {
    void Execute() override;
};

/// The shop granted a pack.
struct PurchaseSuccessfulEvent final : Message<PurchaseSuccessfulEvent> {
    std::string packageName;
};

/// The time of a granted booster pack ran out.
struct EndVipSubscribeEvent final : Message<EndVipSubscribeEvent> {}; // Waits for a sender.

/// The prize wheel finished and its popup closes.
struct SpinWheelPopUpCloseedEvent final : Message<SpinWheelPopUpCloseedEvent> {};

/// The player asked to reconnect.
struct ReconnectInternetEvent final : Message<ReconnectInternetEvent> {};

/// The gramophone started, or the music switch was toggled.
struct GramControllEvent final : Message<GramControllEvent> {};

/// The language was applied or changed; texts and sprites refresh.
struct ChangelanguageEvent final : Message<ChangelanguageEvent> {};

} // namespace Quillmont
