#pragma once

#include <utility>

#include "engine/core/describe.h"
#include "engine/core/event.h"

namespace engine {

/// A value that tells its subscribers when it changes. In JSON it is {"Value": ...}.
template <class T>
class Reactive {
public:
    using Element = T;
    static constexpr TypeKind kTypeKind = TypeKind::Reactive;

    Reactive() = default;
    Reactive(T value) : value_(std::move(value)) {}
    Reactive(const Reactive&) = default;
    /// Takes the other's value and keeps its own subscribers.
    Reactive& operator=(const Reactive& other) {
        Set(other.value_);
        return *this;
    }

    const T& Value() const { return value_; }
    void Set(T value) {
        if (value == value_) return;
        value_ = value;
        changed(value);
    }

    /// Calls back with the current value at once, and with every later one.
    void Subscribe(const Callback<const T&>& callback) {
        changed.Add(callback);
        callback(value_);
    }

    Event<const T&> changed;

private:
    T value_{};
};

}  // namespace engine
