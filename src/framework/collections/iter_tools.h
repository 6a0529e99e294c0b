#pragma once

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/collections/sequence.h"

// NOLINTBEGIN(*-capturing-lambda-coroutines): each walk keeps its recipe alive.
namespace kivo {
namespace detail {

enum class ZipEnd { Shortest, Strict, Longest };

/// Whether a zip goes on after a step at which `reached` of its `inputs` gave an element.
bool ZipContinues(ZipEnd end, std::size_t reached, std::size_t inputs);

/// The shapes shared by the zips and the product, over an `Operation` that offers `Combine` and `Rows`.
template <class Operation>
struct Shapes {
    template <std::ranges::input_range A, std::ranges::input_range B,
              std::invocable<ElementOf<A>, ElementOf<B>> F>
    auto operator()(A&& first, B&& second, F resultSelector) const {
        return Operation::Combine(std::move(resultSelector), AsSequence(std::forward<A>(first)),
                                  AsSequence(std::forward<B>(second)));
    }

    template <std::ranges::input_range A, std::ranges::input_range B, std::ranges::input_range C, class F>
    auto operator()(A&& first, B&& second, C&& third, F resultSelector) const {
        return Operation::Combine(std::move(resultSelector), AsSequence(std::forward<A>(first)),
                                  AsSequence(std::forward<B>(second)), AsSequence(std::forward<C>(third)));
    }

    template <std::ranges::input_range A, std::ranges::input_range B>
    auto operator()(A&& first, B&& second) const {
        return (*this)(std::forward<A>(first), std::forward<B>(second),
                       [](auto a, auto b) { return std::pair(std::move(a), std::move(b)); });
    }

    template <std::ranges::input_range A, std::ranges::input_range B, std::ranges::input_range C>
    auto operator()(A&& first, B&& second, C&& third) const {
        return (*this)(std::forward<A>(first), std::forward<B>(second), std::forward<C>(third),
                       [](auto... items) { return std::tuple(std::move(items)...); });
    }

    template <std::ranges::input_range R>
    auto operator()(std::vector<R> enumerables) const {
        std::vector<Sequence<ElementOf<R>>> inputs;
        for (R& input : enumerables) inputs.push_back(AsSequence(std::move(input)));
        return Operation::Rows(std::move(inputs));
    }
};

template <ZipEnd kEnd>
struct Zipping {
    template <class F, class... T, class Result = std::invoke_result_t<const F&, T...>>
    static Sequence<Result> Combine(F selector, Sequence<T>... inputs) {
        return Sequence<Result>([=](WalkScope& scope) -> Steps<Result> {
            const std::tuple<Walk<T>...> walks{scope.Open(inputs)...};
            while (true) {
                auto result = Step(selector, walks, std::index_sequence_for<T...>{});
                if (!result) break;
                co_yield std::move(*result);
            }
        });
    }

    template <class T, class Row = std::vector<T>>
    static Sequence<Row> Rows(std::vector<Sequence<T>> inputs) {
        return Sequence<Row>([inputs = std::move(inputs)](WalkScope& scope) -> Steps<Row> {
            const auto walks = scope.OpenAll(inputs);
            while (true) {
                Row row;
                std::size_t reached = 0;
                for (const Walk<T>& walk : walks) {
                    std::optional<T> item = walk.Next();
                    reached += item.has_value();
                    if (item || kEnd == ZipEnd::Longest) row.push_back(ValueOf(item));
                }
                if (!ZipContinues(kEnd, reached, walks.size())) break;
                co_yield std::move(row);
            }
        });
    }

private:
    template <class T>
    static T ValueOf(std::optional<T>& item) {
        if constexpr (kEnd == ZipEnd::Longest) {
            if (!item) return T{};
        }
        return std::move(*item);
    }

    template <class F, class... T, std::size_t... I>
    static std::optional<std::invoke_result_t<const F&, T...>> Step(const F& selector,
                                                                    const std::tuple<Walk<T>...>& walks,
                                                                    std::index_sequence<I...>) {
        std::size_t reached = 0;
        const auto advance = [&](std::size_t position, const auto& walk) {
            const bool hasEnded = kEnd == ZipEnd::Shortest && reached < position;
            auto item = hasEnded ? std::nullopt : walk.Next();
            reached += item.has_value();
            return item;
        };
        std::tuple<std::optional<T>...> items{advance(I, std::get<I>(walks))...};
        if (!ZipContinues(kEnd, reached, sizeof...(T))) return std::nullopt;
        return std::make_optional(selector(ValueOf(std::get<I>(items))...));
    }
};

struct Multiplying {
    template <class F, class A, class B, class Result = std::invoke_result_t<const F&, A, B>>
    static Sequence<Result> Combine(F selector, Sequence<A> first, Sequence<B> second) {
        return Sequence<Result>([=](WalkScope& scope) -> Steps<Result> {
            for (const A& a : scope.Open(first)) {
                for (const B& b : scope.Open(second)) co_yield selector(a, b);
            }
        });
    }

    template <class F, class A, class B, class C>
    static auto Combine(F selector, Sequence<A> first, Sequence<B> second, Sequence<C> third) {
        const auto pairs = Combine([](const A& a, const B& b) { return std::pair(a, b); }, first, second);
        return Combine([selector](const auto& ab, const C& c) { return selector(ab.first, ab.second, c); },
                       pairs, third);
    }

    /// An odometer with one wheel per input.
    template <class T, class Row = std::vector<T>>
    static Sequence<Row> Rows(std::vector<Sequence<T>> inputs) {
        return Sequence<Row>([inputs = std::move(inputs)](WalkScope&) -> Steps<Row> {
            std::vector<Row> wheels;
            for (const Sequence<T>& input : inputs) wheels.push_back(ToList(input));
            if (std::ranges::any_of(wheels, &Row::empty)) co_return;

            std::vector<std::size_t> positions(wheels.size());
            std::size_t turning = 0;
            do {
                Row row;
                for (std::size_t i = 0; i < wheels.size(); ++i) row.push_back(wheels[i][positions[i]]);
                co_yield std::move(row);
                for (turning = wheels.size(); turning > 0; --turning) {
                    if (++positions[turning - 1] < wheels[turning - 1].size()) break;
                    positions[turning - 1] = 0;
                }
            } while (turning > 0);
        });
    }
};

struct ProductShapes : Shapes<Multiplying> {
    using Shapes::operator();

    template <std::ranges::input_range R>
    auto operator()(R&& enumerable, int repeat) const {
        return Multiplying::Rows(std::vector(std::max(repeat, 0), AsSequence(std::forward<R>(enumerable))));
    }
};

}  // namespace detail

/// Lazy walks of several sequences in step. The zips and `Product` take two or three ranges and give pairs or
/// tuples, or what a function passed after the ranges makes of the elements; or they take a vector of ranges
/// and give rows.
namespace IterTools {

/// As long as the shortest input.
inline constexpr detail::Shapes<detail::Zipping<detail::ZipEnd::Shortest>> Zip;
/// Throws `InvalidOperationError` at the step at which only some of the inputs end.
inline constexpr detail::Shapes<detail::Zipping<detail::ZipEnd::Strict>> StrictZip;
/// As long as the longest input; the others are filled up with default values.
inline constexpr detail::Shapes<detail::Zipping<detail::ZipEnd::Longest>> ZipLongest;
/// Every combination, the last input varying fastest. Also takes one range and how often to repeat it.
inline constexpr detail::ProductShapes Product;

/// From `start` up to but not including `stop`.
Sequence<int> Range(int start, int stop);
Sequence<int> Range(int stop);

/// A lazy sequence of `count` results of `function`; one that returns nothing is run `count` times at once.
template <std::invocable F>
auto Repeat(F function, int count) {
    using T = std::invoke_result_t<F>;
    if constexpr (std::is_void_v<T>) {
        for (int i = 0; i < count; ++i) function();
    } else {
        return Sequence<T>([function, count](WalkScope&) mutable -> Steps<T> {
            for (int i = 0; i < count; ++i) co_yield function();
        });
    }
}

}  // namespace IterTools
}  // namespace kivo
// NOLINTEND(*-capturing-lambda-coroutines)
