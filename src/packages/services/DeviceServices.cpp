#include "packages/services/DeviceServices.h"

#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "packages/services/ServiceReplies.h"

namespace Corvex {

bool Reachability::IsReachable() {
    return Settings::Get("network.reachable", true);
}

void StoreUpdates::RequestInfo(const Referable& owner, std::function<void(UpdateInfo)> done) {
    const std::string state = Settings::Choice("store.update", {"none", "available", "fails"});
    UpdateInfo info;
    if (state == "none") info = {true, UpdateAvailability::UpdateNotAvailable};
    if (state == "available") info = {true, UpdateAvailability::UpdateAvailable};
    ServiceReplies::Post(owner, [done = std::move(done), info] { done(info); });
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
    return Settings::Get<std::string>("store.scheme", "store");
}

} // namespace Corvex
