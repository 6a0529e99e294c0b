#include "engine/core/lifetime.h"

#include <utility>

#include "engine/core/console.h"

namespace engine {

Lifetime::Lifetime(const Owner* owner) {
    if (owner) *this = owner->GetLifetime();
}

Lifetime::Watch Lifetime::OnEnd(std::function<void()> action) const {
    Watch watch;
    if (!IsAlive()) {
        action();
        return watch;
    }
    auto& actions = state_->actions;
    // Sweeping only when the list would grow keeps a long-lived owner's list short at constant cost.
    if (actions.size() == actions.capacity()) {
        std::erase_if(actions, [](const auto& waiting) { return waiting.expired(); });
    }
    watch.action_ = std::make_shared<std::function<void()>>(std::move(action));
    actions.push_back(watch.action_);
    return watch;
}

LifetimeSource::LifetimeSource() {
    lifetime_.state_ = std::make_shared<Lifetime::State>();
}

void LifetimeSource::End() {
    if (!lifetime_.state_->isAlive.exchange(false)) return;
    // An action may destroy this source.
    for (const auto& waiting : std::exchange(lifetime_.state_->actions, {})) {
        if (const auto action = waiting.lock()) LogFailureOf(*action);
    }
}

Lifetime LifetimeSource::Renew() {
    LifetimeSource previous;
    std::swap(previous.lifetime_, lifetime_);
    return lifetime_;
}

}  // namespace engine
