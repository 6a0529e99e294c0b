#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/ordered_map.h"
#include "framework/collections/text_form.h"

// These work on the standard maps and on `OrderedMap`. The ones that make a new map also take pointers to
// their sources, where null counts as empty.

namespace kivo {
namespace detail {

template <class Source>
const auto& EntriesOf(const Source& source) {
    if constexpr (Dictionary<Source>) {
        return source;
    } else {
        static const std::remove_cvref_t<decltype(*source)> kEmpty;
        return source ? *source : kEmpty;
    }
}

}  // namespace detail

/// Throws `ArgumentError` when the key is taken.
template <Dictionary D>
auto& Add(D& dictionary, const typename D::key_type& key, typename D::mapped_type value) {
    const auto [entry, isNew] = dictionary.try_emplace(key, std::move(value));
    if (!isNew) {
        throw engine::ArgumentError("An item with the same key has already been added. Key: {}",
                                    TextFormOf(key).value_or(""));
    }
    return entry->second;
}

template <Dictionary D>
void AddNonNullKey(D& dict, const typename D::key_type& key, typename D::mapped_type val) {
    if (Item::IsNotNull(key)) Add(dict, key, std::move(val));
}

template <Dictionary D>
typename D::mapped_type GetOrDefault(const D& dictionary, const typename D::key_type& key) {
    const auto found = Item::IsNull(key) ? dictionary.end() : dictionary.find(key);
    return found == dictionary.end() ? typename D::mapped_type{} : found->second;
}

/// The value under `key`, which `valueFunc` makes first if there is none.
template <Dictionary D, class F>
    requires std::convertible_to<std::invoke_result_t<F&>, typename D::mapped_type>
auto& GetOrAdd(D& dictionary, const typename D::key_type& key, F&& valueFunc) {
    const auto found = dictionary.find(key);
    return found != dictionary.end() ? found->second : Add(dictionary, key, valueFunc());
}

/// Every key of the inputs, with the value of the first input that holds it.
auto Merge(const auto& source, const auto&... dictionaries) {
    using Source = std::remove_cvref_t<decltype(detail::EntriesOf(source))>;
    engine::OrderedMap<typename Source::key_type, typename Source::mapped_type> merged;
    const auto take = [&](const auto& input) {
        for (const auto& [key, value] : detail::EntriesOf(input)) merged.try_emplace(key, value);
    };
    (take(source), ..., take(dictionaries));
    return merged;
}

auto Copy(const auto& source) {
    return Merge(source);
}

engine::OrderedMap<std::string, Untyped> ToGeneric(const auto& source) {
    engine::OrderedMap<std::string, Untyped> converted;
    for (const auto& [key, value] : detail::EntriesOf(source))
        Add(converted, TextFormOf(key).value_or(""), value);
    return converted;
}

engine::OrderedMap<std::string, std::optional<std::string>> ToStringVals(const auto& source) {
    engine::OrderedMap<std::string, std::optional<std::string>> converted;
    for (const auto& [key, value] : detail::EntriesOf(source)) {
        Add(converted, TextFormOf(key).value_or(""), TextFormOf(value));
    }
    return converted;
}

/// None when the key is missing or its value is null.
std::optional<std::string> TryGetString(const Dictionary auto& source, const std::string& key) {
    const auto found = source.find(key);
    return found == source.end() ? std::nullopt : TextFormOf(found->second);
}

/// "{a=1,b=2}".
std::string ToDebugString(const Dictionary auto& dictionary) {
    std::string pairs;
    for (const auto& [key, value] : dictionary) {
        if (!pairs.empty()) pairs += ',';
        pairs += TextFormOf(key).value_or("") + "=" + TextFormOf(value).value_or("");
    }
    return "{" + pairs + "}";
}

}  // namespace kivo
