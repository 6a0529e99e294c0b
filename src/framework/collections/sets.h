/*
 * Fills, empties and reads sets through one concept; bulk changes go through `ForEach`, so the
 * items can come from any input range.
 */
#pragma once

#include <unordered_set>

#include "framework/collections/sequence.h"

namespace kivo {

// Maps do not qualify, since their `value_type` is a pair and not the key.
template <class S>
concept Set = std::same_as<typename S::key_type, typename S::value_type>;

template <Set S>
void AddNonNull(S& set, typename S::value_type val) {
    if (Item::IsNotNull(val)) set.insert(std::move(val));
}

void AddRange(Set auto& set, std::ranges::input_range auto&& items) {
    ForEach(items, [&](const auto& item) { set.insert(item); });
}

void RemoveRange(Set auto& set, std::ranges::input_range auto&& items) {
    // Passing the set itself as `items` throws after the first erase, because the walk checks that
    // its container keeps its size.
    ForEach(items, [&](const auto& item) { set.erase(item); });
}

/// The union of the ranges.
template <class T, std::ranges::input_range... R>
std::unordered_set<T> MakeHashSet(R&&... lists) {
    std::unordered_set<T> set;
    (AddRange(set, lists), ...);
    return set;
}

auto First(const Set auto& set) {
    if (set.empty()) throw engine::InvalidOperationError("No elements.");
    return *set.begin();
}

}  // namespace kivo
