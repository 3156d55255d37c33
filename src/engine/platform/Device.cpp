#include "engine/platform/Device.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/core/Runtime.h"

namespace Engine {

namespace {

Device& Self() {
    return Runtime::Get<Device>();
}

bool IsSafeLink(const std::string& url, const std::string& trustedScheme) {
    return (url.starts_with("https://") || url.starts_with("http://") || url.starts_with(trustedScheme + "://")) &&
           std::ranges::none_of(url, [](unsigned char letter) { return letter <= ' '; });
}

} // namespace

void Device::Vibrate() {
    ++Log().vibrations;
    if (Self()._hardware) Self()._hardware->Vibrate();
}

bool Device::OpenLink(const std::string& url, const std::string& trustedScheme) {
    if (!IsSafeLink(url, trustedScheme)) return false;
    Log().links.push_back(url);
    if (Self()._hardware) Self()._hardware->OpenLink(url);
    return true;
}

WebRequest Device::HttpGet(std::string url, WebLimits limits) {
    return {std::move(url), limits};
}

std::string Device::Version() {
    return PROGRAM_VERSION;
}

size_t Device::ResidentBytes() {
    size_t mappedPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * size_t(sysconf(_SC_PAGESIZE));
}

void Device::Attach(std::unique_ptr<Hardware> hardware) {
    Self()._hardware = std::move(hardware);
}

DeviceLog& Device::Log() {
    return Self()._log;
}

} // namespace Engine
