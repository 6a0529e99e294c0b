#pragma once

#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/core/event.h"
#include "engine/core/type_id.h"

namespace engine {

/// One channel for each type of message, made when first asked for. Any thread may use it.
class MessageBroker {
public:
    template <class Message>
    Event<const Message&>& Channel() {
        const std::lock_guard lock(mutex_);
        auto& channel = channels_[TypeId::Of<Message>()];
        if (!channel) channel = std::make_shared<Event<const Message&>>();
        return static_cast<Event<const Message&>&>(*channel);
    }

private:
    std::mutex mutex_;
    std::unordered_map<TypeId, std::shared_ptr<EventBase>> channels_;
};

}  // namespace engine
