/*
 * Keeps a list of what was subscribed through this bus, so that it can refuse duplicates and end
 * its own subscriptions without touching those of other buses on the shared channels. The mutex
 * guards the list and the disposed flag. TrySubscribe adds to the channel only once Record has
 * returned Done.
 */
#include "framework/signals/signal_bus.h"

#include <algorithm>

#include "framework/injection/dependency_container.h"

namespace kivo {
namespace {

void RequirePresent(const engine::AnyCallback& callback) {
    // Compares with an empty callback instead of testing for false, because a callback whose owner
    // has died also tests false and must not throw.
    if (callback == engine::AnyCallback()) throw engine::ArgumentError("callback");
}

}  // namespace

SignalBus::SignalBus(IDependencyContainer& container)
    : broker_(container.TryResolve(engine::TypeId::Of<engine::MessageBroker>()).As<engine::MessageBroker>()) {
}

void SignalBus::LateDispose() {
    std::vector<Subscription> ended;
    const std::lock_guard lock(mutex_);
    ended.swap(subscriptions_);
    for (const auto& [channel, callback] : ended) channel->RemoveAny(callback);
    isDisposed_ = true;
}

SignalBus::Outcome SignalBus::Record(engine::EventBase& channel, const engine::AnyCallback& callback) {
    const std::lock_guard lock(mutex_);
    // Comes before the check of the callback, so after disposal even an empty one is ignored.
    if (isDisposed_) return Outcome::Ignored;
    RequirePresent(callback);
    // Drops entries whose owners have died, or they would pile up until disposal.
    std::erase_if(subscriptions_, [](const Subscription& subscription) { return !subscription.callback; });
    const Subscription subscription{&channel, callback};
    if (std::ranges::count(subscriptions_, subscription) > 0) return Outcome::Refused;
    subscriptions_.push_back(subscription);
    return Outcome::Done;
}

SignalBus::Outcome SignalBus::Forget(engine::EventBase& channel, const engine::AnyCallback& callback) {
    const std::lock_guard lock(mutex_);
    if (isDisposed_) return Outcome::Ignored;
    RequirePresent(callback);
    // A dead owner's subscriptions have ended already, so it is no mistake to end one.
    if (!callback) return Outcome::Ignored;
    if (std::erase(subscriptions_, Subscription{&channel, callback}) == 0) return Outcome::Refused;
    channel.RemoveAny(callback);
    return Outcome::Done;
}

void SignalBus::Refuse(engine::TypeId signal, const engine::AnyCallback& callback, const char* why) {
    throw engine::ArgumentError("{} - {} - {}", signal.Name(), callback.Signature(), why);
}

void SignalBus::ThrowNotDeclared(engine::TypeId signal) {
    throw engine::InvalidOperationError("{} - Signal not declared", signal.Name());
}

}  // namespace kivo
