#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Owner;

/// Tells whether some owner still lives. Tasks, tweens and callbacks carry one and stop when it ends.
/// Only IsAlive may be used off the main thread.
class Lifetime {
public:
    /// Keeps an OnEnd action waiting; destroying it withdraws the action.
    class Watch;

    /// A lifetime that has already ended.
    Lifetime() = default;
    /// Implicit, so that an owner passes `this` wherever a lifetime is asked for.
    Lifetime(const Owner* owner);

    bool IsAlive() const { return state_ && state_->isAlive.load(std::memory_order_relaxed); }
    /// Runs `action` when the lifetime ends, or at once if it has.
    [[nodiscard]] Watch OnEnd(std::function<void()> action) const;

    bool operator==(const Lifetime&) const = default;

private:
    friend class LifetimeSource;

    struct State {
        std::atomic<bool> isAlive = true;
        std::vector<std::weak_ptr<std::function<void()>>> actions;
    };

    std::shared_ptr<State> state_;
};

class Lifetime::Watch {
private:
    friend class Lifetime;

    std::shared_ptr<std::function<void()>> action_;
};

/// Starts and ends a lifetime by hand: the way to cancel some of an owner's work but not all of it.
class LifetimeSource {
public:
    LifetimeSource();
    ~LifetimeSource() { End(); }
    LifetimeSource(const LifetimeSource&) = delete;
    LifetimeSource& operator=(const LifetimeSource&) = delete;

    const Lifetime& Get() const { return lifetime_; }
    void End();
    /// Ends the current lifetime and returns the next.
    Lifetime Renew();

private:
    Lifetime lifetime_;
};

/// The base of whatever starts tasks or tweens or hands out callbacks: they all stop when it dies.
class Owner {
public:
    const Lifetime& GetLifetime() const { return source_.Get(); }
    /// Stops the owner's work for good, ahead of its destruction. Scenes and scopes do this for what they
    /// hold.
    void EndLifetime() { source_.End(); }

protected:
    Owner() = default;
    ~Owner() = default;

private:
    LifetimeSource source_;
};

}  // namespace engine
