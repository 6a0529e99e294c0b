#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "framework/collections/lazy.h"

// `MinObj`, `MaxObj` and `MinIndex` of search.h and `ForEachIndex` of lists.h serve arrays too.

// NOLINTBEGIN(*-capturing-lambda-coroutines): each walk keeps its recipe alive.
namespace kivo {

/// `count` new elements; smart pointers each get an object of their own.
template <class T>
std::vector<T> MakeNew(int count) {
    if (count < 0) throw engine::OutOfRangeError("Count {} is negative", count);
    std::vector<T> array;
    std::generate_n(std::back_inserter(array), count, detail::MakeElement<T>);
    return array;
}

/// A view of the array itself, not a copy.
template <std::ranges::contiguous_range R>
std::span<const ElementOf<R>> AsReadOnly(R& array) {
    return array;
}

template <IndexedList R>
ElementOf<R> SecondLast(R&& array) {
    if (Count(array) < 2) throw engine::OutOfRangeError("The array has fewer than two elements");
    return std::ranges::begin(array)[Count(array) - 2];
}

bool ArrayEquals(const IndexedList auto& array, const IndexedList auto& otherArray) {
    return std::ranges::equal(array, otherArray);
}

/// Wraps around at 32 bits. An integer counts as itself and a null element as 0.
template <IndexedList R>
std::int32_t GetArrayHashCode(const R& array) {
    auto hash = static_cast<std::uint32_t>(std::ranges::size(array));
    for (const auto& item : array) {
        hash *= 314159;
        if constexpr (std::integral<ElementOf<R>>) {
            hash += static_cast<std::uint32_t>(item);
        } else if (Item::IsNotNull(item)) {
            hash += static_cast<std::uint32_t>(std::hash<ElementOf<R>>{}(item));
        }
    }
    return static_cast<std::int32_t>(hash);
}

/// Lazy: the even positions going up, then the odd ones coming down.
template <IndexedList R, class T = ElementOf<R>>
Sequence<T> CurveOrder(R&& listToOrder) {
    return Sequence<T>([source = AsSequence(std::forward<R>(listToOrder))](WalkScope&) -> Steps<T> {
        const auto items = ToList(source);
        const int length = Count(items);
        for (int i = 0; i < length; i += 2) co_yield items[i];
        for (int i = length - length % 2 - 1; i >= 0; i -= 2) co_yield items[i];
    });
}

}  // namespace kivo
// NOLINTEND(*-capturing-lambda-coroutines)
