#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/errors.h"
#include "framework/collections/item.h"

namespace kivo {

/// Hands out the element of the highest priority first, and equals in the order they came.
template <class TElement, class TPriority>
class PriorityQueue final {
public:
    /// Answers below, at or above zero.
    using Comparison = std::function<int(const TPriority&, const TPriority&)>;

    PriorityQueue()
        : PriorityQueue([](const TPriority& a, const TPriority& b) { return (b < a) - (a < b); }) {}
    explicit PriorityQueue(Comparison comparison) : comparison_(std::move(comparison)) {}

    int Count() const { return static_cast<int>(items_.size()); }

    void Enqueue(TElement element, TPriority priority) {
        if (Item::IsNull(priority)) throw engine::ArgumentError("Value cannot be null: priority");
        // Elements leave from the back, so a newcomer goes in front of its equals.
        const auto isLower = [&](const Entry& entry) { return comparison_(entry.priority, priority) < 0; };
        const auto place = std::ranges::partition_point(items_, isLower);
        items_.insert(place, {std::move(priority), std::move(element)});
    }

    /// Throws `OutOfRangeError` when the queue is empty, as does `Dequeue`.
    const TElement& Peek() const {
        RequireElement();
        return items_.back().element;
    }

    TElement Dequeue() {
        RequireElement();
        TElement element = std::move(items_.back().element);
        items_.pop_back();
        return element;
    }

private:
    struct Entry {
        TPriority priority;
        TElement element;
    };

    void RequireElement() const {
        if (items_.empty()) throw engine::OutOfRangeError("The priority queue is empty");
    }

    Comparison comparison_;
    std::vector<Entry> items_;
};

}  // namespace kivo
