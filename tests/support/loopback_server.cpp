/*
 * Serves canned replies over real HTTP from a background thread, broken deliveries included. A
 * request is counted and its reply looked up by path, then sent in the manner the reply asks for.
 * Handlers run on the server's threads while the test calls Serve and RequestsFor from its own, so
 * the two maps are touched with the mutex held.
 */
#include "support/loopback_server.h"

#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

namespace test {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kContentType = "application/octet-stream";

}  // namespace

// The request handler keeps a reference to this object, so it must stay at one address until the
// server has stopped.
struct LoopbackServer::State {
    Reply ReplyTo(const std::string& path) {
        const std::lock_guard lock(mutex);
        // Counted before the lookup, so requests for unknown paths count too.
        ++requests[path];
        // Returns a copy, so that the lock is free again while the answer is sent. A reply that
        // hangs would otherwise block Serve and RequestsFor.
        return replies.contains(path) ? replies[path] : Reply{.status = 404};
    }

    void Answer(const Reply& reply, httplib::Response& response) {
        response.status = reply.status;
        if (!reply.location.empty()) response.set_header("Location", reply.location);
        switch (reply.delivery) {
            case Reply::Delivery::Whole: return response.set_content(reply.body, kContentType);
            case Reply::Delivery::WithoutLength:
                // Chunked transfer announces no length; the client learns of the end from done().
                return response.set_chunked_content_provider(
                    kContentType, [body = reply.body](std::size_t, httplib::DataSink& sink) {
                        sink.write(body.data(), body.size());
                        sink.done();
                        return true;
                    });
            case Reply::Delivery::CutOff:
                // Announces the whole length but breaks off after half: a body of 10 bytes
                // promises 10 and delivers 5.
                return response.set_content_provider(
                    reply.body.size(), kContentType,
                    [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                        sink.write(body.data(), body.size() / 2);
                        return false;
                    });
            // Holds the request open until Stop sets the flag, and returns at once if it is
            // already set.
            case Reply::Delivery::Never: return isStopping.wait(false);
        }
    }

    httplib::Server server;
    int port = 0;
    std::mutex mutex;
    std::map<std::string, Reply> replies;
    std::map<std::string, int> requests;
    std::atomic<bool> isStopping = false;
    std::jthread thread;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    // Keeps clients that honour proxy variables from sending loopback requests to a proxy. It
    // applies to the whole process.
    setenv("no_proxy", kHost, 1);
    State& state = *state_;
    state.server.Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
        state.Answer(state.ReplyTo(request.path), response);
    });
    // Binding before the thread starts makes the port known to Url as soon as the constructor
    // returns.
    state.port = state.server.bind_to_any_port(kHost);
    if (state.port < 0) throw std::runtime_error("No loopback port is free");
    state.thread = std::jthread([&state] { state.server.listen_after_bind(); });
    // Stopping a server that is not yet running has no effect.
    while (!state.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

std::string LoopbackServer::Serve(const std::string& path, Reply reply) {
    const std::lock_guard lock(state_->mutex);
    state_->replies[path] = std::move(reply);
    return Url(path);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://{}:{}{}", kHost, state_->port, path);
}

int LoopbackServer::RequestsFor(const std::string& path) const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests[path];
}

void LoopbackServer::Stop() {
    // The destructor calls this again after an explicit Stop; joining the thread a second time
    // would throw.
    if (state_->isStopping.exchange(true)) return;
    // Hanging handlers must be woken first, or the server could not finish and the join would
    // never return.
    state_->isStopping.notify_all();
    state_->server.stop();
    state_->thread.join();
}

}  // namespace test
