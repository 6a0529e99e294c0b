#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/scene/scene_object.h"

namespace kivo {

/// A method of a component that a timeline's event clip may call by name.
struct EventMethod {
    /// What an argument is read as. An enumeration is read as its number.
    enum class Parameter { None, Text, Float, Integer, Bool, Unsupported };
    using Argument = std::variant<std::monostate, std::string, float, int, bool>;

    template <class Class>
    EventMethod(std::string name, void (Class::*method)())
        : name(std::move(name)), call([method](engine::Component& target, const Argument&) {
              (dynamic_cast<Class&>(target).*method)();
          }) {}

    template <class Class, class Declared>
    EventMethod(std::string name, void (Class::*method)(Declared)) : name(std::move(name)) {
        using Value = std::remove_cvref_t<Declared>;
        using Read = std::conditional_t<std::is_enum_v<Value>, int, Value>;
        parameter = ParameterFor<Read>();
        if constexpr (ParameterFor<Read>() != Parameter::Unsupported) {
            call = [method](engine::Component& target, const Argument& argument) {
                (dynamic_cast<Class&>(target).*method)(static_cast<Value>(std::get<Read>(argument)));
            };
        }
    }

    std::string name;
    Parameter parameter = Parameter::None;
    std::function<void(engine::Component& target, const Argument& argument)> call;

private:
    template <class T>
    static constexpr Parameter ParameterFor() {
        if (std::is_same_v<T, std::string>) return Parameter::Text;
        if (std::is_same_v<T, float>) return Parameter::Float;
        if (std::is_same_v<T, int>) return Parameter::Integer;
        return std::is_same_v<T, bool> ? Parameter::Bool : Parameter::Unsupported;
    }
};

/// The class marker by which a registered component offers methods to timelines:
///
///     static kivo::EventMethods Attributes() { return {{"Open", &Door::Open}, {"Close", &Door::Close}}; }
using EventMethods = std::vector<EventMethod>;

}  // namespace kivo
