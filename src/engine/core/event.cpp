/*
 * Holds subscribers in a shared vector that is replaced, not edited: Append publishes a new one,
 * while removal just flags a slot. Deliveries walk a Snapshot without the lock, and the flag still
 * reaches them.
 */
#include "engine/core/event.h"

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

// One lock serves every event: it is never held while a subscriber runs or is destroyed.
constinit std::mutex slotsMutex;

}  // namespace

void EventBase::Clear() {
    // Outlives the lock, so callbacks destroyed with the last reference may use events without
    // deadlock.
    Slots dropped;
    const std::lock_guard lock(slotsMutex);
    dropped.swap(slots_);
    if (!dropped) return;
    for (const auto& slot : *dropped) slot->isRemoved = true;
}

bool EventBase::IsEmpty() const {
    const Slots slots = Snapshot();
    return !slots ||
           std::ranges::none_of(*slots, [](const auto& slot) { return !slot->isRemoved && slot->callback; });
}

bool EventBase::RemoveAny(const AnyCallback& callback) {
    const Slots slots = Snapshot();
    return slots && std::ranges::any_of(*slots, [&](const auto& slot) {
               // The exchange lets one caller claim a slot, so a callback added twice needs two
               // removals.
               return slot->callback == callback && !slot->isRemoved.exchange(true);
           });
}

void EventBase::Append(const AnyCallback& callback) {
    auto next = std::make_shared<std::vector<std::shared_ptr<Slot>>>();
    Slots dropped;
    const std::lock_guard lock(slotsMutex);
    if (slots_) {
        std::ranges::copy_if(*slots_, std::back_inserter(*next),
                             [](const auto& slot) { return !slot->isRemoved && slot->callback; });
    }
    next->push_back(std::make_shared<Slot>(callback));
    dropped = std::exchange(slots_, std::move(next));
}

EventBase::Slots EventBase::Snapshot() const {
    const std::lock_guard lock(slotsMutex);
    return slots_;
}

}  // namespace engine
