/*
 * Converts between text and the 16 bytes of a Uuid by way of Boost's uuid type, which also
 * supplies the hash.
 */
#include "engine/core/uuid.h"

#include <algorithm>
#include <stdexcept>

#include <boost/uuid/string_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include "engine/core/text.h"

namespace engine {
namespace {

boost::uuids::uuid ToBoost(const Uuid& id) {
    boost::uuids::uuid converted{};
    std::ranges::copy(id.bytes, converted.begin());
    return converted;
}

}  // namespace

std::optional<Uuid> Uuid::Parse(std::string_view text) {
    text = Trim(text);
    // Round brackets come off here, since Boost's parser knows only curly ones. A bracket without
    // its partner stays and makes the parse fail.
    if (text.starts_with('(') && text.ends_with(')')) text = text.substr(1, text.size() - 2);
    try {
        Uuid id;
        std::ranges::copy(boost::uuids::string_generator{}(text.begin(), text.end()), id.bytes.begin());
        return id;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::string Uuid::ToString() const {
    return to_string(ToBoost(*this));
}

}  // namespace engine

std::size_t std::hash<engine::Uuid>::operator()(const engine::Uuid& id) const {
    return hash_value(engine::ToBoost(id));
}
