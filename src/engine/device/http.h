#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/task.h"

namespace engine {

/// A request failed: no connection, a time-out, an error status or a body that was cut short.
struct HttpError : Error {
    using Error::Error;
};

struct HttpRequest {
    /// Only http and https are followed, in redirects too. Certificates are verified.
    std::string url;
    int connectSeconds = 10;
    /// How long the server may stay silent once connected.
    int stallSeconds = 15;
    std::size_t largestBody = 64 << 20;
    /// Called on the main thread, at most once a frame. `total` is 0 while it is unknown.
    std::function<void(std::int64_t received, std::int64_t total)> onProgress;
};

/// Fetches the body on a worker thread. The transfer is given up when `owner` dies.
Task<std::string> HttpGet(Lifetime owner, HttpRequest request);

}  // namespace engine
