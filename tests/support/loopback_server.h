#pragma once

#include <memory>
#include <string>

namespace test {

struct Reply {
    enum class Delivery { Whole, WithoutLength, CutOff, Never };

    std::string body;
    int status = 200;
    /// Where a redirect leads.
    std::string location{};
    Delivery delivery = Delivery::Whole;
};

/// A real HTTP server on a free port of 127.0.0.1. Paths it was not given answer 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// Answers GET `path` with `reply` from now on, and returns its full address.
    std::string Serve(const std::string& path, Reply reply);
    std::string Url(const std::string& path) const;
    int RequestsFor(const std::string& path) const;
    /// Further connections are refused.
    void Stop();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace test
