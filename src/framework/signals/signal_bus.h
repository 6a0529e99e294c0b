#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "engine/container/entry_points.h"
#include "engine/container/message_broker.h"
#include "engine/core/describe.h"
#include "framework/injection/lifecycle.h"

namespace kivo {

class IDependencyContainer;

/// Typed publish and subscribe. Each scope has its own bus, and all of them share one channel for each type
/// of signal. Delivery is synchronous, on the thread that fires.
///
///     signalBus.Subscribe<LevelEndSignal>({this, &EndGameSystem::OnLevelEnd});
///
/// A subscription ends when it is unsubscribed, when its callback's owner dies, or with its bus's scope.
class SignalBus final : public ILateDisposable, public engine::IDisposable, public engine::Owner {
public:
    template <class Signal>
    using Callback = engine::Callback<const Signal&>;

    explicit SignalBus(IDependencyContainer& container);

    template <class Signal>
    void Fire(const Signal& signal = {}) {
        Channel<Signal>()(signal);
    }

    /// Throws if this bus already has that callback for that signal.
    template <class Signal>
    void Subscribe(const Callback<Signal>& callback) {
        if (!TrySubscribe(callback)) Refuse(engine::TypeId::Of<Signal>(), callback, "Already subscribed");
    }
    template <class Signal>
    bool TrySubscribe(const Callback<Signal>& callback) {
        auto& channel = Channel<Signal>();
        const Outcome outcome = Record(channel, callback);
        if (outcome == Outcome::Done) channel.Add(callback);
        return outcome != Outcome::Refused;
    }

    /// Throws unless the callback was subscribed through this bus.
    template <class Signal>
    void Unsubscribe(const Callback<Signal>& callback) {
        if (!TryUnsubscribe(callback)) Refuse(engine::TypeId::Of<Signal>(), callback, "Not subscribed");
    }
    template <class Signal>
    bool TryUnsubscribe(const Callback<Signal>& callback) {
        return Forget(Channel<Signal>(), callback) != Outcome::Refused;
    }

    /// Ends every subscription. Afterwards subscribing and unsubscribing succeed and do nothing; firing
    /// works.
    void LateDispose() override;
    void Dispose() override { LateDispose(); }

private:
    enum class Outcome { Done, Ignored, Refused };

    struct Subscription {
        engine::EventBase* channel;
        engine::AnyCallback callback;

        bool operator==(const Subscription&) const = default;
    };

    template <class Signal>
    engine::Event<const Signal&>& Channel() {
        if (!broker_) ThrowNotDeclared(engine::TypeId::Of<Signal>());
        return broker_->Channel<Signal>();
    }

    Outcome Record(engine::EventBase& channel, const engine::AnyCallback& callback);
    Outcome Forget(engine::EventBase& channel, const engine::AnyCallback& callback);
    [[noreturn]] static void Refuse(engine::TypeId signal, const engine::AnyCallback& callback,
                                    const char* why);
    [[noreturn]] static void ThrowNotDeclared(engine::TypeId signal);

    std::shared_ptr<engine::MessageBroker> broker_;
    std::mutex mutex_;
    std::vector<Subscription> subscriptions_;
    bool isDisposed_ = false;

    DESCRIBE(SignalBus, (ILateDisposable, IDisposable))
};

}  // namespace kivo
