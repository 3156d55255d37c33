/*
 * Answers questions about the network, store updates and store links from the settings. An update
 * request reads its setting at once but hands the answer to ServiceReplies for delivery, while
 * links go to Device together with the scheme chosen here.
 */
#include "packages/services/DeviceServices.h"

#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "packages/services/ServiceReplies.h"

namespace Corvex {

bool Reachability::IsReachable() {
    return Settings::Get("network.reachable", true);
}

void StoreUpdates::RequestInfo(const Referable& owner, std::function<void(UpdateInfo)> done) {
    const std::string state = State();
    // Any state but the two below, such as "fails", leaves success false and the availability
    // Unknown.
    UpdateInfo info;
    if (state == "none") info = {true, UpdateAvailability::UpdateNotAvailable};
    if (state == "available") info = {true, UpdateAvailability::UpdateAvailable};
    ServiceReplies::Post(owner, [done = std::move(done), info] { done(info); });
}

std::string StoreUpdates::State() {
    return Settings::Choice("store.update", {"none", "available", "fails"});
}

void StoreUpdates::StartImmediateUpdate() {
    ++Runtime::Get<StoreUpdates>().updatesStarted;
}

void StoreLinks::OpenDetails(const std::string& applicationId) {
    Open(Scheme() + "://details?id=" + applicationId);
}

void StoreLinks::Open(const std::string& url) {
    Device::OpenLink(url, Scheme());
}

std::string StoreLinks::Scheme() {
    constexpr auto kFallback = "store";
    const std::string scheme = Settings::Get<std::string>("store.scheme", kFallback);
    // A scheme that Device does not accept is reported, and the fallback is used instead.
    if (Device::IsOwnScheme(scheme)) return scheme;
    Settings::Reject("store.scheme", "letters only, and not a scheme of files, scripts or data");
    return kFallback;
}

} // namespace Corvex
