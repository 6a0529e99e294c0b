#pragma once

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "framework/collections/sequence.h"

// Questions about a range that change nothing. Where there is no answer, the result is the element type's
// default value. The functions that take a test also take one of a pair's two fields.

namespace kivo {
namespace detail {

template <class R, class Test>
std::optional<ElementOf<R>> FindFirst(R&& range, Test&& test) {
    std::optional<ElementOf<R>> found;
    IndexOf(range, [&](const auto& item) {
        if (Apply(test, item)) found.emplace(item);
        return found.has_value();
    });
    return found;
}

template <class R, class F, class Score, class Better>
ElementOf<R> BestByScore(R&& range, F& scoreOf, Score bound, Better isBetter) {
    ElementOf<R> best{};
    ForEach(range, [&](const auto& item) {
        const Score score = Apply(scoreOf, item);
        if (!isBetter(score, bound) && Item::IsNotNull(best)) return;
        best = item;
        bound = score;
    });
    return best;
}

}  // namespace detail

int FirstIndex(std::ranges::input_range auto&& list, auto&& func) {
    return IndexOf(list, func);
}

/// Gives the first match and its position; without one, the default value and the number of elements.
template <std::ranges::input_range R>
bool TryGetItem(R&& source, auto&& predicate, ElementOf<R>& item, int& index) {
    if (Item::IsNull(predicate)) throw engine::ArgumentError("Value cannot be null: predicate");
    index = 0;
    const auto found = detail::FindFirst(source, [&](const auto& candidate) {
        if (detail::Apply(predicate, candidate)) return true;
        ++index;
        return false;
    });
    item = found.value_or(ElementOf<R>{});
    return found.has_value();
}

/// The first pointer, raw or shared, to an object that is a `T`.
template <class T, std::ranges::input_range R>
auto FirstOfTypeOrDefault(R&& list) {
    const auto isWanted = [](const auto& item) { return item && dynamic_cast<const T*>(&*item); };
    const auto found = detail::FindFirst(list, isWanted).value_or(nullptr);
    if constexpr (std::is_pointer_v<ElementOf<R>>) {
        return dynamic_cast<T*>(found);
    } else {
        return std::dynamic_pointer_cast<T>(found);
    }
}

/// Walks only a range that does not know its size.
int Count(std::ranges::input_range auto&& source) {
    return static_cast<int>(std::ranges::distance(source));
}

bool HasIndex(std::ranges::sized_range auto&& list, int index) {
    return index >= 0 && index < Count(list);
}

template <std::ranges::sized_range R>
ElementOf<R> IndexOrDefault(R&& list, int index, ElementOf<R> defaultVal = {}) {
    if (!HasIndex(list, index)) return defaultVal;
    return *std::ranges::next(std::ranges::begin(list), index);
}

auto GetAtIndexOrDefault(IndexedList auto&& list, int index) {
    return IndexOrDefault(list, index);
}

auto EnumerableElementAt(std::ranges::input_range auto&& list, int index) {
    return detail::FindFirst(list,
                             [index, position = 0](const auto&) mutable { return position++ == index; });
}

/// The position of the very object, or -1: pointers match by what they point to, other elements by address.
template <std::ranges::input_range R>
int EnumerableIndexOf(R&& list, const ElementOf<R>& obj) {
    int index = 0;
    for (const auto& item : list) {
        if constexpr (requires { typename std::pointer_traits<ElementOf<R>>::element_type; }) {
            if (item == obj) return index;
        }
        if (std::addressof(item) == std::addressof(obj)) return index;
        ++index;
    }
    return -1;
}

template <std::ranges::input_range R>
bool Contains(R&& source, const auto& value) {
    if constexpr (requires { source.contains(value); }) {
        return source.contains(value);
    } else {
        return std::ranges::find(source, value) != std::ranges::end(source);
    }
}

bool ContainsAll(const auto& source, std::ranges::input_range auto&& values) {
    return IndexOf(values, [&](const auto& value) { return !Contains(source, value); }) < 0;
}

bool ContainsAny(const auto& source, std::ranges::input_range auto&& values) {
    return IndexOf(values, [&](const auto& value) { return Contains(source, value); }) >= 0;
}

/// Whether there are elements and all are equal, and if so the first.
template <std::ranges::input_range R>
std::pair<bool, ElementOf<R>> AllSame(R&& set) {
    const auto items = ToList(set);
    if (items.empty() || std::ranges::adjacent_find(items, std::not_equal_to{}) != items.end()) return {};
    return {true, items.front()};
}

/// The earliest element with the lowest score. A NaN never wins, but anything replaces a null element.
auto MinObj(std::ranges::input_range auto&& list, auto&& distanceFunc) {
    return detail::BestByScore(list, distanceFunc, std::numeric_limits<float>::max(), std::less{});
}

/// As `MinObj`, for the highest score, in the precision that `distanceFunc` gives.
template <std::ranges::input_range R, class F>
ElementOf<R> MaxObj(R&& list, F&& distanceFunc) {
    using Score = std::common_type_t<float, detail::ResultOf<F, R>>;
    return detail::BestByScore(list, distanceFunc, std::numeric_limits<Score>::lowest(), std::greater{});
}

/// The position of the earliest smallest element, or -1. `comparer` answers below, at or above zero.
int MinIndex(IndexedList auto&& list, auto&& comparer) {
    if (std::ranges::empty(list)) return -1;
    const auto isLess = [&](const auto& a, const auto& b) { return comparer(a, b) < 0; };
    return static_cast<int>(std::ranges::min_element(list, isLess) - std::ranges::begin(list));
}

/// The smallest element itself, not its position.
template <IndexedList R>
ElementOf<R> MinIndex(R&& list) {
    return std::ranges::empty(list) ? ElementOf<R>{} : *std::ranges::min_element(list, std::less{});
}

/// The middle element in ascending order; of two, the upper.
template <IndexedList R>
ElementOf<R> Median(R&& list, bool sorted = false) {
    const int middle = Count(list) / 2;
    if (sorted || std::ranges::empty(list)) return IndexOrDefault(list, middle);
    auto scratch = ToList(list);
    std::ranges::nth_element(scratch, scratch.begin() + middle, std::less{});
    return scratch[middle];
}

/// An element that follows a null one counts as in order.
template <std::ranges::input_range R>
bool IsSortedAscending(R&& list) {
    std::optional<ElementOf<R>> previous;
    const auto descends = [&](const auto& item) {
        const bool isBelow = previous && Item::IsNotNull(*previous) && item < *previous;
        previous.emplace(item);
        return isBelow;
    };
    return IndexOf(list, descends) < 0;
}

}  // namespace kivo
