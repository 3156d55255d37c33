#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/WebRequest.h"

namespace Engine {

/// What the game has asked of the device.
struct DeviceLog {
    std::vector<std::string> links;
    int vibrations = 0;
};

/// The part of a device that a player would notice. Only the real program attaches one.
class Hardware {
public:
    virtual ~Hardware() = default;
    virtual void Vibrate() = 0;
    virtual void OpenLink(const std::string& url) = 0;
};

/// Vibration, links, the web and the version text. Tests watch them through the log.
class Device {
public:
    static void Vibrate();
    /// Opens only web addresses and those of `trustedScheme`, if that is an application's own: a link may come from a
    /// server, and any other kind could start a local program. A link that holds a blank or unprintable text is
    /// refused too, since it could show as another. False if it was refused.
    static bool OpenLink(const std::string& url, const std::string& trustedScheme = "https");
    /// Whether links of `scheme` go to an application: it is letters only, and none that reads a file or runs code.
    static bool IsOwnScheme(std::string_view scheme);
    static WebRequest HttpGet(std::string url, WebLimits limits = {});
    static std::string Version();
    /// The memory that the program holds now.
    static size_t ResidentBytes();

    static void Attach(std::unique_ptr<Hardware> hardware);
    static DeviceLog& Log();

private:
    std::unique_ptr<Hardware> _hardware;
    DeviceLog _log;
};

} // namespace Engine
