#pragma once

#include <atomic>
#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

/// The subscriber list of an Event.
class EventBase {
public:
    EventBase() = default;
    /// Subscribers stay with the event they subscribed to: copying takes none and assigning drops none.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }
    ~EventBase() { Clear(); }

    void Clear();
    bool IsEmpty() const;
    /// Removes one subscription of `callback`; false if it has none.
    bool RemoveAny(const AnyCallback& callback);

protected:
    struct Slot {
        AnyCallback callback;
        std::atomic<bool> isRemoved = false;
    };
    /// Never changed once published, so a delivery walks it without a lock or a copy.
    using Slots = std::shared_ptr<const std::vector<std::shared_ptr<Slot>>>;

    void Append(const AnyCallback& callback);
    Slots Snapshot() const;

private:
    Slots slots_;
};

/// Calls its subscribers in order. During a delivery anyone may subscribe, unsubscribe, fire or die, the
/// event included: a removed subscriber is not called again, and a new one waits for the next delivery.
/// A subscriber's exception ends the delivery and reaches the caller. Safe to use from several threads.
template <class... Args>
class Event : public EventBase {
public:
    void Add(const Callback<Args...>& callback) { Append(callback); }
    bool Remove(const Callback<Args...>& callback) { return RemoveAny(callback); }

    void operator()(Args... args) const {
        const Slots slots = Snapshot();
        if (!slots) return;
        for (const auto& slot : *slots) {
            if (!slot->isRemoved.load(std::memory_order_relaxed)) {
                Callback<Args...>::Deliver(slot->callback, args...);
            }
        }
    }
};

}  // namespace engine
