#pragma once

#include <memory>
#include <ranges>
#include <vector>

#include "engine/core/errors.h"
#include "framework/collections/item.h"
#include "framework/collections/walk.h"

// NOLINTBEGIN(*-capturing-lambda-coroutines): each walk keeps its recipe alive.
namespace kivo {

/// A lazy range that can be walked any number of times, each walk starting afresh. It is made from a recipe:
///
///     Sequence<int> doubled([source](WalkScope& scope) -> Steps<int> {
///         for (int number : scope.Open(source)) co_yield 2 * number;
///     });
///
/// Unlike a task, a recipe may capture: each walk keeps it alive.
template <class T>
class Sequence {
public:
    using Recipe = typename Walk<T>::Recipe;

    explicit Sequence(Recipe recipe) : recipe_(std::make_shared<const Recipe>(std::move(recipe))) {}

    Walk<T> Open() const { return Walk<T>(recipe_); }
    Walk<T> begin() const { return Open().begin(); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::shared_ptr<const Recipe> recipe_;
};

namespace detail {

template <class R>
concept AnySequence = std::same_as<std::remove_cvref_t<R>, Sequence<ElementOf<R>>>;

inline void RequireUnchanged(const auto& container, std::size_t size) {
    if (std::ranges::size(container) != size) {
        throw engine::InvalidOperationError(
            "Collection was modified; enumeration operation may not execute.");
    }
}

/// Lists go by index and other containers by a copy, so that a change on the way leaves no iterator dangling.
template <class T, class R>
Steps<T> StepThrough(R& range) {
    if constexpr (IndexedList<R>) {
        const std::size_t size = std::ranges::size(range);
        for (std::size_t i = 0; i < size; ++i) {
            co_yield std::ranges::begin(range)[i];
            RequireUnchanged(range, size);
        }
    } else if constexpr (std::ranges::sized_range<R>) {
        std::vector<T> items;
        for (auto&& item : range) items.push_back(item);
        for (auto&& item : items) {
            co_yield std::move(item);
            RequireUnchanged(range, items.size());
        }
    } else {
        for (auto&& item : range) co_yield item;
    }
}

}  // namespace detail

/// Any range as a sequence. A temporary is kept; a named container is read as it is at each walk, and must
/// outlive the result. Adding to it or removing from it during a walk throws `InvalidOperationError`.
template <std::ranges::input_range R>
Sequence<ElementOf<R>> AsSequence(R&& range) {
    using T = ElementOf<R>;
    if constexpr (detail::AnySequence<R>) {
        return range;
    } else if constexpr (std::is_lvalue_reference_v<R>) {
        return Sequence<T>([&range](WalkScope&) { return detail::StepThrough<T>(range); });
    } else {
        const auto kept = std::make_shared<R>(std::forward<R>(range));
        return Sequence<T>([kept](WalkScope&) { return detail::StepThrough<T>(*kept); });
    }
}

template <std::ranges::input_range R>
std::vector<ElementOf<R>> ToList(R&& range) {
    std::vector<ElementOf<R>> list;
    for (auto&& item : range) list.push_back(item);
    return list;
}

/// The first `count` elements; the one after them is not read.
template <std::ranges::input_range R, class T = ElementOf<R>>
Sequence<T> Take(R&& range, int count) {
    return Sequence<T>([source = AsSequence(std::forward<R>(range)), count](WalkScope& scope) -> Steps<T> {
        const auto walk = scope.Open(source);
        for (int taken = 0; taken < count; ++taken) {
            auto item = walk.Next();
            if (!item) break;
            co_yield std::move(*item);
        }
    });
}

/// The position of the first element that passes `test`, or -1. The eager operations all walk through here:
/// `test` sees a list's own elements, and changing the container from it throws `InvalidOperationError`.
template <std::ranges::input_range R, class Test>
int IndexOf(R&& range, Test&& test) {
    if constexpr (IndexedList<R>) {
        const std::size_t size = std::ranges::size(range);
        for (std::size_t i = 0; i < size; ++i) {
            const bool isMatch = detail::Apply(test, std::ranges::begin(range)[i]);
            detail::RequireUnchanged(range, size);
            if (isMatch) return static_cast<int>(i);
        }
    } else {
        const auto walk = AsSequence(range).Open();
        for (int index = 0; auto item = walk.Next(); ++index) {
            if (!detail::Apply(test, std::as_const(*item))) continue;
            walk.Release();
            return index;
        }
    }
    return -1;
}

/// Calls `action` with each element, or with the two fields of each pair.
template <std::ranges::input_range R, class Action>
void ForEach(R&& range, Action&& action) {
    IndexOf(range, [&](auto&& item) {
        detail::Apply(action, item);
        return false;
    });
}

}  // namespace kivo
// NOLINTEND(*-capturing-lambda-coroutines)
