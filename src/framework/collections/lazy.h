#pragma once

#include <any>
#include <cstdint>
#include <typeindex>
#include <utility>
#include <vector>

#include "framework/collections/search.h"

// Operations that give a `Sequence`: nothing is read or called until it is walked. They keep their inputs as
// `AsSequence` does, and those that take a function also take one of a pair's two fields.

// NOLINTBEGIN(*-capturing-lambda-coroutines): each walk keeps its recipe alive.
namespace kivo {

template <std::ranges::input_range R, class F, class T = ElementOf<R>>
Sequence<T> Where(R&& range, F predicate) {
    return Sequence<T>(
        [source = AsSequence(std::forward<R>(range)), predicate](WalkScope& scope) -> Steps<T> {
            for (T& item : scope.Open(source)) {
                if (detail::Apply(predicate, item)) co_yield std::move(item);
            }
        });
}

template <std::ranges::input_range R, class F, class T = detail::ResultOf<F, R>>
Sequence<T> Select(R&& range, F selector) {
    return Sequence<T>([source = AsSequence(std::forward<R>(range)), selector](WalkScope& scope) -> Steps<T> {
        for (auto& item : scope.Open(source)) co_yield detail::Apply(selector, item);
    });
}

template <std::ranges::input_range R, class F, class T = ElementOf<detail::ResultOf<F, R>>>
Sequence<T> SelectMany(R&& range, F selector) {
    return Sequence<T>([source = AsSequence(std::forward<R>(range)), selector](WalkScope& scope) -> Steps<T> {
        for (auto& item : scope.Open(source)) {
            for (T& result : scope.Open(AsSequence(detail::Apply(selector, item))))
                co_yield std::move(result);
        }
    });
}

/// The elements whose position is a multiple of `n`; for 0, only the first.
template <std::ranges::input_range R, class T = ElementOf<R>>
Sequence<T> EveryNthElement(R&& list, int n) {
    return Sequence<T>([source = AsSequence(std::forward<R>(list)), n](WalkScope& scope) -> Steps<T> {
        for (std::int64_t index = 0; T & item : scope.Open(source)) {
            if ((n == 0 ? index : index % n) == 0) co_yield std::move(item);
            ++index;
        }
    });
}

/// The elements, then default values until there have been `len`.
template <std::ranges::input_range R, class T = ElementOf<R>>
Sequence<T> EnsureMinLength(R&& list, int len) {
    return Sequence<T>([source = AsSequence(std::forward<R>(list)), len](WalkScope& scope) -> Steps<T> {
        std::int64_t count = 0;
        for (T& item : scope.Open(source)) {
            co_yield std::move(item);
            ++count;
        }
        for (; count < len; ++count) co_yield T{};
    });
}

template <std::ranges::input_range R>
Sequence<int> NullIndices(R&& list) {
    return Sequence<int>([source = AsSequence(std::forward<R>(list))](WalkScope& scope) -> Steps<int> {
        for (int index = 0; const auto& item : scope.Open(source)) {
            if (Item::IsNull(item)) co_yield index;
            ++index;
        }
    });
}

/// The run-time type of each element, or of what it points to.
template <std::ranges::input_range R>
Sequence<std::type_index> Types(R&& set) {
    return Select(std::forward<R>(set), []<class T>(const T& item) -> std::type_index {
        if constexpr (Nullable<T>) {
            if (!item) throw engine::ArgumentError("A null element has no type");
            const auto& object = *item;
            return typeid(object);
        }
        return typeid(item);
    });
}

/// Pairs each element with a number. The counter belongs to the result: a second walk carries on counting.
template <std::ranges::input_range R>
auto Enumerate(R&& range, int start = 0) {
    return Select(std::forward<R>(range), [next = std::make_shared<int>(start)](const auto& item) {
        return std::pair((*next)++, item);
    });
}

/// The source over and over, read once per walk; empty if the source is.
template <std::ranges::input_range R, class T = ElementOf<R>>
Sequence<T> Cycle(R&& range) {
    return Sequence<T>([source = AsSequence(std::forward<R>(range))](WalkScope& scope) -> Steps<T> {
        std::vector<T> cache;
        for (T& item : scope.Open(source)) co_yield cache.emplace_back(std::move(item));
        while (!cache.empty()) {
            for (const T& item : cache) co_yield item;
        }
    });
}

/// The source is measured, and if need be copied, at the call.
template <std::ranges::input_range R, class T = ElementOf<R>>
Sequence<T> TakeLast(R&& range, int count) {
    if constexpr (std::ranges::sized_range<R>) {
        const std::int64_t skipped = std::int64_t{Count(range)} - count;
        return Sequence<T>(
            [source = AsSequence(std::forward<R>(range)), skipped](WalkScope& scope) -> Steps<T> {
                for (std::int64_t index = 0; T & item : scope.Open(source)) {
                    if (index++ >= skipped) co_yield std::move(item);
                }
            });
    } else {
        return TakeLast(ToList(range), count);
    }
}

/// Each run of equal neighbours reduced to its first element. What follows a null element is never a repeat.
template <std::ranges::input_range R, class T = ElementOf<R>>
Sequence<T> IgnoreRepeats(R&& list) {
    return Sequence<T>([source = AsSequence(std::forward<R>(list))](WalkScope& scope) -> Steps<T> {
        std::optional<T> previous;
        for (T& item : scope.Open(source)) {
            if (!previous || Item::IsNull(*previous) || !(item == *previous)) co_yield item;
            previous.emplace(std::move(item));
        }
    });
}

/// The leading entries for which `testSame` gives the first entry's value. A null value equals nothing.
template <std::ranges::input_range R, class F, class T = ElementOf<R>>
Sequence<T> TakeSame(R&& list, F testSame) {
    return Sequence<T>([source = AsSequence(std::forward<R>(list)), testSame](WalkScope& scope) -> Steps<T> {
        std::optional<detail::ResultOf<F, R>> reference;
        for (T& entry : scope.Open(source)) {
            const auto value = detail::Apply(testSame, entry);
            if (reference && (Item::IsNull(*reference) || *reference != value)) break;
            if (!reference) reference.emplace(value);
            co_yield std::move(entry);
        }
    });
}

template <class T>
struct PrevAndCurrent {
    T Prev;
    T Current;

    bool operator==(const PrevAndCurrent&) const = default;
};

/// One pair per element; the first one's `Prev` is the default value.
template <std::ranges::input_range R, class Pair = PrevAndCurrent<ElementOf<R>>>
Sequence<Pair> GetPrevAndCurrentPairs(R&& list) {
    return Sequence<Pair>([source = AsSequence(std::forward<R>(list))](WalkScope& scope) -> Steps<Pair> {
        Pair pair{};
        for (auto& item : scope.Open(source)) {
            pair.Prev = std::exchange(pair.Current, std::move(item));
            co_yield pair;
        }
    });
}

template <class T>
struct NodeAndLevel {
    T Node;
    int Level;

    bool operator==(const NodeAndLevel&) const = default;
};

/// Pre-order. `getChildren` gives a range, or a pointer to or an optional of one, and is asked about a node
/// only when the walk moves on from it.
template <class T, class F, class Visit = NodeAndLevel<T>>
Sequence<Visit> DepthFirstTraversal(T root, F getChildren) {
    return Sequence<Visit>([root, getChildren](WalkScope&) -> Steps<Visit> {
        std::vector<Visit> stack;
        stack.push_back({root, 0});
        while (!stack.empty()) {
            const Visit visit = std::move(stack.back());
            stack.pop_back();
            co_yield visit;

            const std::size_t firstChild = stack.size();
            const auto push = [&](const T& child) { stack.push_back({child, visit.Level + 1}); };
            auto&& children = getChildren(visit.Node);
            if constexpr (std::ranges::range<decltype(children)>) {
                ForEach(children, push);
            } else if (children) {
                ForEach(*children, push);
            }
            std::reverse(stack.begin() + firstChild, stack.end());
        }
    });
}

/// The loose items; with none, name their type.
template <class T = void, class... Items>
auto List(Items... items) {
    using Element = typename std::conditional_t<std::is_void_v<T>, std::common_type<Items...>,
                                                std::type_identity<T>>::type;
    return AsSequence(std::vector<Element>{std::move(items)...});
}

template <class T = void, class... Items>
auto NonNull(Items... items) {
    return Where(List<T>(std::move(items)...), Item::IsNotNull);
}

template <class T>
Sequence<T> Repeat(T item, int count) {
    return Sequence<T>([item, count](WalkScope&) -> Steps<T> {
        for (int i = 0; i < count; ++i) co_yield item;
    });
}

template <class T>
Sequence<T> ToEnumerable(T item) {
    return Repeat(std::move(item), 1);
}

/// A tuple's elements as `T`s. Reaching one of another type throws `std::bad_any_cast`.
template <class T = std::any, class... Elements>
Sequence<T> ToEnumerable(std::tuple<Elements...> tuple) {
    const auto untyped = std::apply(List<std::any, Elements...>, std::move(tuple));
    if constexpr (std::same_as<T, std::any>) {
        return untyped;
    } else {
        return Select(untyped, [](const std::any& element) { return std::any_cast<T>(element); });
    }
}

}  // namespace kivo
// NOLINTEND(*-capturing-lambda-coroutines)
