#include "engine/device/http.h"

#include <atomic>

#include <curl/curl.h>

#include "engine/core/workers.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 8;

/// One request's run on its worker. The main thread reads only the two counts.
class Transfer {
public:
    Transfer(Lifetime owner, HttpRequest request) : owner_(std::move(owner)), request_(std::move(request)) {}

    std::string Run(std::stop_token stop) {
        stop_ = std::move(stop);
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
        if (!curl) throw HttpError("The HTTP client cannot start");
        char reason[CURL_ERROR_SIZE] = "";
        Configure(curl.get(), reason);

        const CURLcode outcome = curl_easy_perform(curl.get());
        long status = 0;
        curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
        if (outcome == CURLE_WRITE_ERROR) Fail("the body is too large");
        if (outcome != CURLE_OK) Fail(*reason ? reason : curl_easy_strerror(outcome));
        if (status < 200 || status >= 300) Fail(fmt::format("status {}", status));
        return std::move(body_);
    }

    std::atomic<std::int64_t> received = 0;
    std::atomic<std::int64_t> total = 0;

private:
    void Configure(CURL* curl, char* reason) {
        const auto set = [&](CURLoption option, auto value) {
            if (const CURLcode code = curl_easy_setopt(curl, option, value)) Fail(curl_easy_strerror(code));
        };
        set(CURLOPT_ERRORBUFFER, reason);
        set(CURLOPT_URL, request_.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, kMostRedirects);
        set(CURLOPT_CONNECTTIMEOUT, long{request_.connectSeconds});
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, long{request_.stallSeconds});
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_WRITEFUNCTION, &Receive);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_XFERINFOFUNCTION, &NoteProgress);
        set(CURLOPT_XFERINFODATA, this);
        set(CURLOPT_NOPROGRESS, 0L);
    }

    /// A query may hold a signature, which has no place in a log.
    [[noreturn]] void Fail(std::string_view reason) const {
        throw HttpError("GET {} failed: {}", request_.url.substr(0, request_.url.find('?')), reason);
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.body_.size() + size > transfer.request_.largestBody) return 0;
        transfer.body_.append(data, size);
        return size;
    }

    static int NoteProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
        auto& transfer = *static_cast<Transfer*>(self);
        transfer.total = total;
        transfer.received = received;
        const bool shouldAbort = transfer.stop_.stop_requested() || !transfer.owner_.IsAlive();
        return shouldAbort;
    }

    Lifetime owner_;
    HttpRequest request_;
    std::stop_token stop_;
    std::string body_;
};

/// The client's global set-up, which must not race with a transfer.
struct HttpLibrary {
    HttpLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~HttpLibrary() { curl_global_cleanup(); }
};

}  // namespace

Task<std::string> HttpGet(Lifetime owner, HttpRequest request) {
    // Left to itself, the client would guess a scheme.
    if (request.url.find("://") == std::string::npos)
        throw HttpError("'{}' is not an absolute address", request.url);
    System<HttpLibrary>();

    const auto onProgress = std::exchange(request.onProgress, nullptr);
    const auto transfer = std::make_shared<Transfer>(owner, std::move(request));
    const Task<std::string> body =
        RunOnWorker(owner, [transfer](std::stop_token stop) { return transfer->Run(stop); });
    for (std::int64_t reported = 0; onProgress && !body.IsDone();) {
        co_await NextFrame();
        const std::int64_t received = transfer->received;
        if (std::exchange(reported, received) != received) onProgress(received, transfer->total);
    }
    co_return co_await body;
}

}  // namespace engine
