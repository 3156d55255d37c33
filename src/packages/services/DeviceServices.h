// What a phone's platform would provide, as local stand-ins that the settings steer.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Notification.h"
#include "packages/Corvex.h"
#include "packages/utility/NamedEnum.h"

namespace Corvex {

/// Whether the network can be reached: the setting "network.reachable", true by default. The machine's real state is
/// never asked, since nothing here needs a network.
struct Reachability {
    static bool IsReachable();
};

/// Push messages. Nothing raises these but a test.
struct PushMessaging {
    Notification<const std::string&> tokenReceived;
    Notification<const std::string&> messageReceived; ///< Carries the sender.
};

NAMED_ENUM(UpdateAvailability, Unknown, UpdateNotAvailable, UpdateAvailable)

struct UpdateInfo {
    bool success = false;
    UpdateAvailability availability = UpdateAvailability::Unknown;
};

/// Updates through the application store. The setting "store.update" is "none" (the default), "available" or "fails".
struct StoreUpdates {
    static void RequestInfo(const Referable& owner, std::function<void(UpdateInfo)> done);
    static void StartImmediateUpdate();
    /// The setting.
    static std::string State();

    int updatesStarted = 0;
};

/// Links into the application store, whose scheme is the setting "store.scheme": letters only, and none that reads a
/// file or runs code.
struct StoreLinks {
    static void OpenDetails(const std::string& applicationId);
    /// A store link or a web address; anything else is refused.
    static void Open(const std::string& url);
    static std::string Scheme();
};

/// Watches the quality of the adverts shown; there is nothing to watch in the local ones.
struct AdQuality {
    static void Initialize(const std::string& /*appKey*/) {}
};

} // namespace Corvex
