/*
 * Fills described values from JSON by walking a value's Type and the JSON tree together. ReadJson
 * hands the outermost value to JsonReader::Read, which leaves the choice by kind to TryRead; the
 * readers for containers, pointers and objects come back to Read for their parts. A mismatch
 * returns false and becomes an exception in Read. path_ grows on the way in and is cut back after
 * success, so at a failure it still names the member for ReadJson's message.
 */
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/core/json.h"
#include "engine/core/serialization_callbacks.h"
#include "engine/core/text.h"
#include "engine/core/type_registry.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 128;

std::optional<std::int64_t> AsInteger(const Json& json, const Type& type) {
    // A larger unsigned number would wrap to a negative one in the conversion below.
    if (json.is_number_unsigned() && json.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
        return std::nullopt;
    }
    if (json.is_number_integer()) return json.get<std::int64_t>();
    if (json.is_boolean() && type.kind == TypeKind::Bool) return json.get<bool>();
    if (json.is_number_float()) {
        const double number = json.get<double>();
        // 3.0 is taken as 3, while 2.5 falls through and is refused. The bound keeps the cast
        // inside 64 bits, beyond which it is undefined.
        if (number == std::trunc(number) && std::abs(number) < 1e18) return static_cast<std::int64_t>(number);
    }
    if (!json.is_string()) return std::nullopt;
    const auto& text = json.get_ref<const std::string&>();
    for (const Enumerator& enumerator : type.enumerators) {
        if (EqualsIgnoreCase(enumerator.name, text)) return enumerator.value;
    }
    return ParseNumber<std::int64_t>(text);
}

std::optional<double> AsFloat(const Json& json) {
    if (json.is_number()) return json.get<double>();
    if (!json.is_string()) return std::nullopt;
    // JSON has no such numbers; the writer stores them as these texts.
    if (json == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (json == "Infinity") return std::numeric_limits<double>::infinity();
    if (json == "-Infinity") return -std::numeric_limits<double>::infinity();
    return ParseNumber<double>(json.get_ref<const std::string&>());
}

class JsonReader {
public:
    explicit JsonReader(const JsonReading& reading) : reading_(reading), path_(reading.path) {}

    /// The member being read; after a failure, the one that failed.
    const std::string& Path() const { return path_; }

    void Read(Ref value, const Json& json) {
        if (TryRead(value, json)) return;
        const std::string found = json.is_primitive() ? json.dump() : fmt::format("an {}", json.type_name());
        const std::string_view name = value.type->kind == TypeKind::String ? "text" : value.type->Name();
        throw FormatError("cannot read {} as {}", found, name);
    }

private:
    // False means the JSON does not fit. Null and text are offered to the type's own clear and
    // parse before its kind is looked at, and a parse that fails is final.
    bool TryRead(Ref value, const Json& json) {
        const Type& type = *value.type;
        if (json.is_null() && type.clear) {
            type.clear(value.address);
            return true;
        }
        if (json.is_string() && type.parse)
            return type.parse(value.address, json.get_ref<const std::string&>());

        switch (type.kind) {
            case TypeKind::Bool:
            case TypeKind::Integer:
            case TypeKind::Enum: {
                const auto number = AsInteger(json, type);
                return number && type.setInteger(value.address, *number);
            }
            case TypeKind::Float: return ReadFloat(value, json);
            case TypeKind::String: return ReadString(*value.As<std::string>(), json);
            case TypeKind::Optional:
                // Read whole into a new object, so a failure leaves the optional as it was, and a
                // success keeps nothing of the value it held.
                type.put(value.address, nullptr, ReadNew(type.element(), json));
                return true;
            case TypeKind::Pointer: ReadPointerOrNull(value, json); return true;
            case TypeKind::Reactive: return ReadReactive(value, json);
            case TypeKind::List: return ReadList(value, json);
            case TypeKind::Map: return ReadMap(value, json);
            case TypeKind::Object: return ReadObject(value, json);
            case TypeKind::Handle:
                if (reading_.readHandle) reading_.readHandle(value, json);
                return reading_.readHandle || json.is_null();
            case TypeKind::Text:
            case TypeKind::Injected: break;
        }
        return json.is_null();
    }

    static bool ReadFloat(Ref value, const Json& json) {
        const auto number = AsFloat(json);
        if (!number) return false;
        // A null from As<float>() means the value is a double.
        if (auto* single = value.As<float>()) {
            *single = static_cast<float>(*number);
        } else {
            *value.As<double>() = *number;
        }
        return true;
    }

    static bool ReadString(std::string& text, const Json& json) {
        if (!json.is_primitive()) return false;
        // Other primitives are kept as their JSON text: 12 becomes "12", and null an empty string.
        text = json.is_string() ? json.get<std::string>() : json.is_null() ? "" : json.dump();
        return true;
    }

    std::shared_ptr<void> ReadNew(const Type& type, const Json& json) {
        const Instance instance = type.Create();
        Read(instance.GetRef(), json);
        return instance.object;
    }

    void ReadPointerOrNull(Ref pointer, const Json& json) {
        const std::size_t outer = path_.size();
        try {
            ReadPointer(pointer, json);
        } catch (const Error&) {
            // The mark is looked for on the declared class, not on the derived one being read. A
            // marked pointer becomes null and the rest of the reading goes on.
            if (!pointer.type->element().FindAttribute<NullIfUnreadable>()) throw;
            pointer.type->clear(pointer.address);
            // The failed read left the path deep inside the object.
            path_.resize(outer);
        }
    }

    void ReadPointer(Ref pointer, const Json& json) {
        const Type& declared = pointer.type->element();
        const Ref existing = Ref{&declared, pointer.type->get(pointer.address)}.MostDerived();
        const Type* type = existing.type;
        if (json.is_object() && json.contains("$type")) type = &NamedType(json["$type"], declared);
        // Filled in place, so other holders of the object see the change and absent members keep
        // their values.
        if (existing && type == existing.type) return Read(existing, json);

        // The new object is read before it is put, so a failure up to then leaves the old one
        // held. As() converts it to the declared class, which is what the pointer stores.
        const Instance instance{type, ReadNew(*type, json)};
        pointer.type->put(pointer.address, nullptr, instance.As(declared.id));
    }

    const Type& NamedType(const Json& json, const Type& declared) const {
        const std::string text = json.is_string() ? json.get<std::string>() : json.dump();
        // The text is a name, a comma and a module, and the module is ignored: "game.Gate, Main"
        // looks up game.Gate.
        const std::string name = text.substr(0, text.find(','));
        const TypeRegistry& types = reading_.types ? *reading_.types : Types();
        // The declared class is matched by name first, so it need not be registered.
        const Type* type = name == declared.Name() ? &declared : types.Find(name, declared.id);
        if (!type) throw FormatError("\"{}\" is not a known kind of {}", text, declared.Name());
        return *type;
    }

    bool ReadReactive(Ref reactive, const Json& json) {
        // An object without "Value" is accepted and changes nothing.
        if (json.is_object() && json.contains("Value")) {
            reactive.type->put(reactive.address, nullptr, ReadNew(reactive.type->element(), json["Value"]));
        }
        return json.is_object() || json.is_null();
    }

    bool ReadList(Ref list, const Json& json) {
        if (!json.is_array()) return false;
        // Cleared once the JSON is known to be an array; a failure later on leaves the elements
        // read so far.
        list.type->clear(list.address);
        for (std::size_t i = 0; i < json.size(); ++i) {
            const std::size_t outer = path_.size();
            path_ += fmt::format("[{}]", i);
            list.type->put(list.address, nullptr, ReadNew(list.type->element(), json[i]));
            path_.resize(outer);
        }
        return true;
    }

    bool ReadMap(Ref map, const Json& json) {
        if (!json.is_object()) return false;
        map.type->clear(map.address);
        for (const auto& [name, element] : json.items()) {
            const std::size_t outer = Enter(name);
            // A JSON key is text, so it is read as a JSON string: "3" becomes an integer key
            // through AsInteger, and an enumeration key may be a name.
            const auto key = ReadNew(map.type->key(), name);
            map.type->put(map.address, key.get(), ReadNew(map.type->element(), element));
            path_.resize(outer);
        }
        return true;
    }

    bool ReadObject(Ref object, const Json& json) {
        if (!ReadFields(object, json)) return false;
        // Runs after the fields are filled, so nested objects have had their callback first.
        if (const auto* callbacks = object.type->FindAttribute<SerializationCallbacks>()) {
            callbacks->afterDeserialize(object);
        }
        return true;
    }

    bool ReadFields(Ref object, const Json& json) {
        const std::vector<Field>& fields = object.type->fields;
        // Members are matched by position, so reordering a description changes what such arrays
        // mean. Three elements for five fields leave the last two alone; six are refused below.
        if (json.is_array() && json.size() <= fields.size()) {
            for (std::size_t i = 0; i < json.size(); ++i) Read(fields[i].Of(object), json[i]);
            return true;
        }
        if (!json.is_object()) return json.is_null();
        for (const auto& [name, member] : json.items()) {
            // It names the class for ReadPointer and is no field, so a strict reading would refuse
            // it.
            if (name == "$type") continue;
            // Entered before the lookup, so the error for an unknown member names it.
            const std::size_t outer = Enter(name);
            if (const Field* field = FindField(*object.type, name)) Read(field->Of(object), member);
            path_.resize(outer);
        }
        return true;
    }

    const Field* FindField(const Type& type, std::string_view name) const {
        if (const Field* field = type.FindField(name)) return field;
        if (reading_.isStrict) throw FormatError("{} has no such member", type.Name());
        for (const Field& field : type.fields) {
            if (EqualsIgnoreCase(field.name, name)) return &field;
        }
        return nullptr;
    }

    /// Returns the path's length before the member was added.
    std::size_t Enter(std::string_view member) {
        const std::size_t outer = path_.size();
        if (outer > 0) path_ += '.';
        path_ += member;
        return outer;
    }

    const JsonReading& reading_;
    std::string path_;
};

}  // namespace

void ReadJson(Ref value, const Json& json, const JsonReading& reading) {
    JsonReader reader(reading);
    try {
        reader.Read(value.MostDerived(), json);
    } catch (const std::exception& error) {
        throw FormatError("{}{}{}", reader.Path(), reader.Path().empty() ? "" : ": ", error.what());
    }
}

void ReadJsonText(Ref value, std::string_view text, const JsonReading& reading) {
    ReadJson(value, ParseJson(text), reading);
}

Json ParseJson(std::string_view text) {
    // Copying and reading a value recurse, so a hostile text could overflow the stack.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // This error is not a Json::exception, so it passes the handler below unchanged.
        if (depth > kDeepestNesting) throw FormatError("JSON is nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitDepth, true, true);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        // The library starts its messages with a bracketed identifier, which is cut off.
        throw FormatError(std::string(message.substr(message.find("] ") + 2)));
    }
}

}  // namespace engine
