#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace kivo {

/// "Level12Start" as "level_12_start". Every capital starts a word, so "UserID" gives "user_i_d": analytics
/// names rely on that. Throws `ArgumentError` unless the text is UTF-8.
std::string ToSnakeCase(std::string_view str);

/// Compact JSON without type names: `kivo::ToJson(engine::RefTo(value))`.
std::string ToJson(engine::Ref value);

}  // namespace kivo
