#pragma once

#include <concepts>
#include <memory>

#include "engine/core/type_of.h"

namespace kivo {

/// Marks an event. Its class name is the event's name, and its described members, its bases' included, are
/// the parameters:
///
///     struct LevelStart : IEvent {
///         int Level = 0;
///         DESCRIBE(LevelStart, (IEvent), Level)
///     };
///     analyticServices.Track(LevelStart{.Level = 3});
struct IEvent {};

/// An event of any class, with the description of that class. Copies share the event.
class AnyEvent {
public:
    /// No event; tracking it does nothing.
    AnyEvent() = default;

    template <std::derived_from<IEvent> Event>
    AnyEvent(Event event) : event_{&engine::TypeOf<Event>(), std::make_shared<Event>(std::move(event))} {
        static_assert(std::is_empty_v<Event> || boost::describe::has_describe_members<Event>::value,
                      "An event with parameters, even inherited ones, needs a DESCRIBE of its own");
    }

    explicit operator bool() const { return static_cast<bool>(event_); }
    engine::Ref GetRef() const { return event_.GetRef(); }
    /// The event's exact class.
    engine::TypeId Class() const { return event_ ? event_.type->id : engine::TypeId(); }
    /// Null unless the event is an Event or derives from it.
    template <class Event>
    const Event* As() const {
        return GetRef().As<Event>();
    }

private:
    engine::Instance event_;
};

}  // namespace kivo
