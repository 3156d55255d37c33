#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace Engine {

/// Bounds on what a server can make us hold or wait for.
struct WebLimits {
    size_t maxBytes = 1 << 20;
    std::chrono::milliseconds maxTime{10'000};
};

/// An HTTP GET that runs off the main thread. Dropping it abandons the transfer without waiting for the server.
class WebRequest {
public:
    WebRequest(std::string url, WebLimits limits);
    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    ~WebRequest();

    bool Done() const;
    /// Done, with a status of success and the whole body.
    bool Ok() const;
    /// Empty unless Ok.
    std::string Body() const;
    /// Why it failed; empty while it runs and when Ok.
    std::string Error() const;

private:
    class Transfer;
    std::unique_ptr<Transfer> _transfer;
};

} // namespace Engine
