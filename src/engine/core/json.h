#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/type.h"

// Described values to and from JSON. Wrap a value with RefTo (type_of.h): `ToJsonText(RefTo(record))`.

namespace engine {

class TypeRegistry;

using Json = nlohmann::ordered_json;

struct JsonReading {
    /// Authored files are strict: an unknown member is an error. Otherwise it is skipped, and names match
    /// in any case.
    bool isStrict = false;
    /// Where the value lies in its file, to start error messages with.
    std::string path;
    /// Reads the references between scene objects.
    std::function<void(Ref handle, const Json& json)> readHandle;
    /// Where "$type" is looked up. A worker thread, which cannot ask the run for its registry, must set it.
    const TypeRegistry* types = nullptr;
};

/// Enumerations are written as numbers. A pointer to a derived class gets a leading "$type", and a member
/// that leads back to an object being written is left out.
Json ToJson(Ref value);
std::string ToJsonText(Ref value);

/// Fills `value` in place: absent members keep their values, nested objects are filled, collections are
/// replaced. "$type" must name a registered class that fits the member. For brevity an enumeration may be
/// given by name, a colour as "#rrggbb", and an object as an array of its first members: [1, 2, 3].
/// Throws a FormatError that names the member.
void ReadJson(Ref value, const Json& json, const JsonReading& reading = {});
void ReadJsonText(Ref value, std::string_view text, const JsonReading& reading = {});

/// Allows comments. Throws a FormatError that gives the line.
Json ParseJson(std::string_view text);

}  // namespace engine
