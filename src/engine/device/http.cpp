/*
 * Fetches a body over HTTP with libcurl, which is loaded at run time. HttpGet checks the address
 * and hands a shared Transfer to a worker thread, where curl blocks and calls back into Receive
 * and NoteProgress. Meanwhile the coroutine looks at the transfer's atomic counts once a frame and
 * reports progress. Failures on the worker are thrown as HttpError and reach the caller through
 * the task.
 */
#include "engine/device/http.h"

#include <atomic>

#include <curl/curl.h>
#include <dlfcn.h>

#include "engine/core/workers.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 8;

/// The client library, opened at the first request: with what it brings for secure and directory
/// connections, it would hold several megabytes through every run, and most runs ask for nothing.
class Curl {
public:
    // RTLD_NOW resolves the library's symbols at once, so a broken installation fails here and not
    // in the middle of a request. With RTLD_NODELETE the code stays mapped even after dlclose.
    Curl() : library_(dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE)) {
        if (!library_) throw HttpError("The HTTP client cannot start: {}", dlerror());
        Find(globalInit, "curl_global_init");
        Find(globalCleanup, "curl_global_cleanup");
        Find(easyInit, "curl_easy_init");
        Find(easyCleanup, "curl_easy_cleanup");
        Find(easySetOption, "curl_easy_setopt");
        Find(easyPerform, "curl_easy_perform");
        Find(easyGetInfo, "curl_easy_getinfo");
        Find(easyErrorText, "curl_easy_strerror");
        // This comes after every function has been found. If one is missing the constructor
        // throws, the destructor does not run, and there is nothing to clean up.
        globalInit(CURL_GLOBAL_DEFAULT);
    }
    ~Curl() {
        globalCleanup();
        dlclose(library_);
    }
    Curl(const Curl&) = delete;
    Curl& operator=(const Curl&) = delete;

    // The types come from curl's header, but decltype does not use the functions themselves, so
    // the program needs no link to the library.
    decltype(&curl_global_init) globalInit;
    decltype(&curl_global_cleanup) globalCleanup;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetOption;
    decltype(&curl_easy_perform) easyPerform;
    decltype(&curl_easy_getinfo) easyGetInfo;
    decltype(&curl_easy_strerror) easyErrorText;

private:
    template <class Function>
    void Find(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library_, name));
        if (!function) {
            // The constructor is about to fail and the destructor will not run, so the handle is
            // closed here.
            dlclose(library_);
            throw HttpError("The HTTP client has no {}", name);
        }
    }

    void* library_;
};

/// The run's hold on the client library. Transfers hold it too, for they may outlive the run.
struct HttpLibrary {
    std::shared_ptr<const Curl> curl = std::make_shared<const Curl>();
};

/// One request's run on its worker. The main thread reads only the two counts.
class Transfer {
public:
    Transfer(std::shared_ptr<const Curl> library, Lifetime owner, HttpRequest request)
        : library_(std::move(library)), owner_(std::move(owner)), request_(std::move(request)) {}

    // Blocks the worker until the transfer ends, then gives the body away, so a Transfer is good
    // for one run.
    std::string Run(std::stop_token stop) {
        stop_ = std::move(stop);
        const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(library_->easyInit(),
                                                                       library_->easyCleanup);
        if (!curl) throw HttpError("The HTTP client cannot start");
        char reason[CURL_ERROR_SIZE] = "";
        Configure(curl.get(), reason);

        const CURLcode outcome = library_->easyPerform(curl.get());
        long status = 0;
        library_->easyGetInfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
        // Receive refuses data by returning a short count, which curl reports as a write error.
        // Its own text would not tell that the size was the reason.
        if (outcome == CURLE_WRITE_ERROR) Fail("the body is too large");
        // Curl does not fill the buffer for every failure; when it is empty, the general text for
        // the code has to do.
        if (outcome != CURLE_OK) Fail(*reason ? reason : library_->easyErrorText(outcome));
        // To curl, a 404 is a successful transfer, so the status is checked here. Redirects have
        // been followed by now, and this is the last response's status.
        if (status < 200 || status >= 300) Fail(fmt::format("status {}", status));
        return std::move(body_);
    }

    std::atomic<std::int64_t> received = 0;
    std::atomic<std::int64_t> total = 0;

private:
    // The speed limit of one byte a second, held for `stallSeconds`, is what turns a silent server
    // into a time-out. NOSIGNAL keeps curl from using signals, which do not suit a worker thread,
    // and NOPROGRESS must be 0 or NoteProgress is not called.
    void Configure(CURL* curl, char* reason) {
        // The option function is variadic and converts nothing, so each value must already have
        // the exact type curl expects. That is why the numbers are passed as long.
        const auto set = [&](CURLoption option, auto value) {
            if (const CURLcode code = library_->easySetOption(curl, option, value))
                Fail(library_->easyErrorText(code));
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

    // Curl's element size is 1 by definition, so `size` is the count of bytes. The check comes
    // before the append: a body of exactly `largestBody` passes, and one byte more ends the
    // transfer.
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.body_.size() + size > transfer.request_.largestBody) return 0;
        transfer.body_.append(data, size);
        return size;
    }

    // Curl calls this during the whole transfer, even while no data arrives, so a stop or the
    // owner's death is noticed when the server is silent. A result other than 0 aborts the
    // transfer.
    static int NoteProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
        auto& transfer = *static_cast<Transfer*>(self);
        transfer.total = total;
        transfer.received = received;
        const bool shouldAbort = transfer.stop_.stop_requested() || !transfer.owner_.IsAlive();
        return shouldAbort;
    }

    std::shared_ptr<const Curl> library_;
    Lifetime owner_;
    HttpRequest request_;
    std::stop_token stop_;
    std::string body_;
};

}  // namespace

Task<std::string> HttpGet(Lifetime owner, HttpRequest request) {
    // Left to itself, the client would guess a scheme.
    if (request.url.find("://") == std::string::npos)
        throw HttpError("'{}' is not an absolute address", request.url);
    // The callback is taken out before the request moves into the transfer, so it stays with this
    // coroutine and the worker has no hold on it.
    const auto onProgress = std::exchange(request.onProgress, nullptr);
    // The coroutine and the job share the transfer, since the job may run on after the coroutine
    // is gone.
    const auto transfer = std::make_shared<Transfer>(System<HttpLibrary>().curl, owner, std::move(request));
    const Task<std::string> body =
        RunOnWorker(owner, [transfer](std::stop_token stop) { return transfer->Run(stop); });
    // Without a callback the loop is skipped and the body simply awaited.
    for (std::int64_t reported = 0; onProgress && !body.IsDone();) {
        co_await NextFrame();
        const std::int64_t received = transfer->received;
        // Frames without new data are silent: counts of 0, 500, 500 and 900 make two calls.
        if (std::exchange(reported, received) != received) onProgress(received, transfer->total);
    }
    co_return co_await body;
}

}  // namespace engine
