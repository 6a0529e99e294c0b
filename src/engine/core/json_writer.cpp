/*
 * Turns described values into JSON by recursing over their Type: Write chooses a form by kind, and
 * the writers for lists, maps, held values and objects come back to it for their parts. open_
 * holds the objects being written, outermost first. WriteObject pushes and pops it, and LeadsBack
 * checks it so that a member, list element or map entry that points to one of them is left out.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/serialization_callbacks.h"
#include "engine/core/text.h"

namespace engine {
namespace {

Json WriteFloat(Ref value) {
    const bool isSingle = value.type->size == sizeof(float);
    const double number = isSingle ? *value.As<float>() : *value.As<double>();
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    // Widening 0.1f directly would write 0.10000000149011612.
    return isSingle ? ParseNumber<double>(fmt::format("{}", *value.As<float>())).value_or(number) : number;
}

std::string StoredName(const Type& type) {
    std::string name(type.id.FullName());
    // game::Gate in a module Main becomes "game.Gate, Main"; the reader's NamedType cuts it at the
    // comma.
    for (std::size_t at = 0; (at = name.find("::", at)) != std::string::npos;) name.replace(at, 2, ".");
    return fmt::format("{}, {}", name, type.Module());
}

class JsonWriter {
public:
    Json Write(Ref value) {
        const Type& type = *value.type;
        switch (type.kind) {
            case TypeKind::Bool: return *value.As<bool>();
            case TypeKind::Integer:
            case TypeKind::Enum: return type.getInteger(value.address);
            case TypeKind::Float: return WriteFloat(value);
            case TypeKind::String: return *value.As<std::string>();
            case TypeKind::Text: return type.toText(value.address);
            case TypeKind::Optional:
            case TypeKind::Pointer: return WriteHeld(value);
            case TypeKind::Reactive: return Json::object({{"Value", WriteHeld(value)}});
            case TypeKind::List: return WriteList(value);
            case TypeKind::Map: return WriteMap(value);
            case TypeKind::Object: return WriteObject(value, Json::object());
            case TypeKind::Handle:
            case TypeKind::Injected: break;
        }
        // Handles and injected members still get their key, with null as the value.
        return nullptr;
    }

private:
    static Ref Held(Ref holder) { return Ref{&holder.type->element(), holder.type->get(holder.address)}; }

    Json WriteHeld(Ref holder) {
        const Ref declared = Held(holder);
        if (!declared) return nullptr;
        const Ref whole = declared.MostDerived();
        // "$type" is needed just when the object's class differs from the declared one. The
        // ordered JSON keeps it in front of the fields added later.
        if (whole.type == declared.type) return Write(whole);
        return WriteObject(whole, Json::object({{"$type", StoredName(*whole.type)}}));
    }

    Json WriteList(Ref list) {
        Json json = Json::array();
        list.type->forEach(list.address, [&](void*, void* address) {
            const Ref element{&list.type->element(), address};
            // A skipped element leaves no gap: if the second of three leads back, the array has
            // two.
            if (!LeadsBack(element)) json.push_back(Write(element));
        });
        return json;
    }

    Json WriteMap(Ref map) {
        Json json = Json::object();
        map.type->forEach(map.address, [&](void* key, void* address) {
            const Ref element{&map.type->element(), address};
            if (!LeadsBack(element)) json[WriteKey({&map.type->key(), key})] = Write(element);
        });
        return json;
    }

    std::string WriteKey(Ref key) {
        // Keys use an enumerator's name, though enumeration values are written as numbers. A value
        // with no name falls through to its number, as text.
        for (const Enumerator& enumerator : key.type->enumerators) {
            if (enumerator.value == key.type->getInteger(key.address)) return std::string(enumerator.name);
        }
        const Json json = Write(key);
        return json.is_string() ? json.get<std::string>() : json.dump();
    }

    Json WriteObject(Ref object, Json json) {
        // Runs before the fields are read, so it can bring them up to date.
        if (const auto* callbacks = object.type->FindAttribute<SerializationCallbacks>()) {
            callbacks->beforeSerialize(object);
        }
        open_.push_back(object);
        for (const Field& field : object.type->fields) {
            const Ref member = field.Of(object);
            if (!LeadsBack(member)) json[std::string(field.name)] = Write(member);
        }
        open_.pop_back();
        return json;
    }

    bool LeadsBack(Ref value) const {
        if (value.type->kind != TypeKind::Pointer) return false;
        const Ref target = Held(value).MostDerived();
        // The type is compared too, since an object and its first member can share an address. An
        // object that is shared but not open is written again in full.
        return std::ranges::any_of(
            open_, [&](Ref open) { return open.address == target.address && open.type == target.type; });
    }

    std::vector<Ref> open_;
};

}  // namespace

Json ToJson(Ref value) {
    return JsonWriter().Write(value.MostDerived());
}

std::string ToJsonText(Ref value) {
    // Compact, on one line; invalid UTF-8 becomes a replacement character instead of an exception.
    return ToJson(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
