#include "framework/text/string_extension.h"

#include <nlohmann/json.hpp>

#include "engine/core/text.h"

namespace kivo {
namespace {

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

void DropTypeNames(engine::Json& json) {
    if (!json.is_structured()) return;
    if (json.is_object()) json.erase("$type");
    for (engine::Json& member : json) DropTypeNames(member);
}

}  // namespace

std::string ToSnakeCase(std::string_view str) {
    std::string words;
    for (const char next : str) {
        const bool isCapital = next >= 'A' && next <= 'Z';
        if (!words.empty() && (isCapital || (IsDigit(next) && !IsDigit(words.back())))) words += '_';
        words += next;
    }
    return engine::ToLower(words);
}

std::string ToJson(engine::Ref value) {
    engine::Json json = engine::ToJson(value);
    DropTypeNames(json);
    return json.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

}  // namespace kivo
