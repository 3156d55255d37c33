/*
 * Downloads one web resource on a worker thread while the owner polls for the outcome.
 * Constructing a request starts its transfer at once; the worker fills in the body or an error
 * text and then raises an atomic flag, and the accessors read those two only after seeing it
 * raised. Destroying a request, or assigning over it, asks its worker to stop and waits until it
 * has.
 */
#include "engine/platform/WebRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <thread>

namespace Engine {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr int kPollMilliseconds = 1000;

} // namespace

/// The worker owns `body` and `error` until it sets `done`.
class WebRequest::Transfer {
public:
    Transfer(std::string url, WebLimits limits) : _url(std::move(url)), _limits(limits) {
        _worker = std::jthread([this](std::stop_token stop) {
            const CURLcode result = Fetch(stop);
            if (result != CURLE_OK) error = curl_easy_strerror(result);
            // Must come last: a reader that sees it set also sees the finished body and error.
            done = true;
        });
    }

    std::string body;
    std::string error;
    std::atomic<bool> done = false;

private:
    CURLcode Fetch(const std::stop_token& stop) {
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
        const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
        if (!easy || !multi) return CURLE_FAILED_INIT;
        Configure(easy.get());
        curl_multi_add_handle(multi.get(), easy.get());

        // Ends a poll at once on a stop, which could otherwise sit out its full second. Declared
        // after the handles, so it is unregistered before they are freed.
        const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });
        int running = 0;
        while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
            curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        int queued = 0;
        const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
        // A loop left early has no message, and must not pass for success.
        const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), easy.get());
        return result;
    }

    void Configure(CURL* easy) {
        curl_easy_setopt(easy, CURLOPT_URL, _url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        // Turns a status of 400 or above into an error, so that an error page is not taken for the
        // body.
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(_limits.maxTime.count()));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L); // Or giving up would wait for a slow name lookup.
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    }

    static size_t Receive(char* bytes, size_t /*always one*/, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // With a limit of 10 and 8 bytes held, a chunk of 2 still fits, while one of 3 fails the
        // whole transfer.
        if (transfer.body.size() + count > transfer._limits.maxBytes) return CURL_WRITEFUNC_ERROR;
        transfer.body.append(bytes, count);
        return count;
    }

    std::string _url;
    WebLimits _limits;
    std::jthread _worker; // Last, so that it is joined before the fields it uses go.
};

WebRequest::WebRequest(std::string url, WebLimits limits)
    : _transfer(std::make_unique<Transfer>(std::move(url), limits)) {}
WebRequest::WebRequest(WebRequest&&) noexcept = default;
WebRequest& WebRequest::operator=(WebRequest&&) noexcept = default;
WebRequest::~WebRequest() = default;

bool WebRequest::Done() const {
    return _transfer->done;
}

bool WebRequest::Ok() const {
    return Done() && _transfer->error.empty();
}

std::string WebRequest::Body() const {
    // After a failure the bytes received so far are withheld.
    return Ok() ? _transfer->body : std::string();
}

std::string WebRequest::Error() const {
    return Done() ? _transfer->error : std::string();
}

} // namespace Engine
