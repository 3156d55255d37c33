/*
 * Passes the game's requests on to the device and records them. The static calls reach the
 * runtime's one Device through Self. Vibrations and accepted links go into its log first and then
 * to the attached Hardware, so the log fills even without one.
 */
#include "engine/platform/Device.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "engine/core/PrintableText.h"
#include "engine/core/Runtime.h"

namespace Engine {

namespace {

Device& Self() {
    return Runtime::Get<Device>();
}

bool IsSafeLink(const std::string& url, const std::string& trustedScheme) {
    const bool trusted = Device::IsOwnScheme(trustedScheme) && url.starts_with(trustedScheme + "://");
    return (url.starts_with("https://") || url.starts_with("http://") || trusted) && IsPrintableText(url) &&
           std::ranges::none_of(url, [](unsigned char letter) { return letter == ' '; });
}

} // namespace

void Device::Vibrate() {
    ++Log().vibrations;
    if (Self()._hardware) Self()._hardware->Vibrate();
}

bool Device::IsOwnScheme(std::string_view scheme) {
    // Schemes that read local files, run a script or carry their own content.
    constexpr std::string_view kForeign[]{"file",  "javascript", "vbscript", "data",   "blob",
                                          "about", "filesystem", "content",  "intent", "jar"};
    constexpr size_t kLongest = 32;
    std::string lower;
    // Lowered so that "JavaScript" matches the list. The cast is needed because tolower is
    // undefined for negative values.
    for (const char letter : scheme) lower += char(std::tolower(static_cast<unsigned char>(letter)));
    // isalpha follows the locale and may accept more than ASCII, hence the second limit.
    return !scheme.empty() && scheme.size() <= kLongest &&
           std::ranges::all_of(scheme, [](unsigned char letter) { return std::isalpha(letter) && letter < 0x80; }) &&
           std::ranges::find(kForeign, lower) == std::end(kForeign);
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
    // The file counts pages, total before resident: 2,000 resident pages of 4,096 bytes give
    // 8,192,000. If it cannot be read, the result is 0.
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
