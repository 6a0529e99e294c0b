/*
 * Fills standard queues and stacks from ranges and takes elements out again. Reading or popping an
 * empty standard container is undefined, so the functions that take or peek test the size first
 * and then fall back or throw. The filling functions walk the range in order, so a queue gives it
 * back as it was and a stack reversed.
 */
#pragma once

#include <queue>
#include <stack>
#include <vector>

#include "framework/collections/sequence.h"

// On an empty container the `OrDefault` operations give the default value, or what `valueFactory` makes.

namespace kivo {
namespace detail {

// The fallback when the caller names no factory. It is called only on an empty container, so `T`
// is not built needlessly.
template <class T>
struct DefaultValue {
    T operator()() const { return T{}; }
};

}  // namespace detail

template <class T>
void AddRange(std::queue<T>& queue, std::ranges::input_range auto&& items) {
    // `item` is a named variable, so `push` copies it, even out of a temporary range.
    for (auto&& item : items) queue.push(item);
}

template <class T>
void PushRange(std::stack<T>& source, std::ranges::input_range auto&& items) {
    for (auto&& item : items) source.push(item);
}

template <std::ranges::input_range R>
std::queue<ElementOf<R>> ToQueue(R&& enumerable) {
    std::queue<ElementOf<R>> queue;
    AddRange(queue, enumerable);
    return queue;
}

/// The last element ends on top.
template <std::ranges::input_range R>
std::stack<ElementOf<R>> ToStack(R&& enumerable) {
    std::stack<ElementOf<R>> stack;
    PushRange(stack, enumerable);
    return stack;
}

template <class T, class F = detail::DefaultValue<T>>
T PeekOrDefault(const std::stack<T>& stack, F valueFactory = {}) {
    // The cast gives both branches the type `T`, so the factory may return anything that converts
    // to it.
    return stack.empty() ? T(valueFactory()) : stack.top();
}

template <class T, class F = detail::DefaultValue<T>>
T PeekOrDefault(const std::queue<T>& queue, F valueFactory = {}) {
    return queue.empty() ? T(valueFactory()) : queue.front();
}

template <class T, class F = detail::DefaultValue<T>>
T PopOrDefault(std::stack<T>& stack, F valueFactory = {}) {
    if (stack.empty()) return valueFactory();
    // `pop` returns nothing and destroys the element, so the value has to be moved out first.
    T top = std::move(stack.top());
    stack.pop();
    return top;
}

template <class T, class F = detail::DefaultValue<T>>
T DequeueOrDefault(std::queue<T>& queue, F valueFactory = {}) {
    if (queue.empty()) return valueFactory();
    T head = std::move(queue.front());
    queue.pop();
    return head;
}

/// Throws `InvalidOperationError`, taking nothing, when the queue holds fewer than `count`.
template <class T>
std::vector<T> DequeueIntoList(std::queue<T>& queue, int count) {
    // `std::ssize` is signed, so a negative `count` passes this test and takes nothing; against an
    // unsigned size it would count as huge.
    if (count > std::ssize(queue)) {
        throw engine::InvalidOperationError("Cannot take {} elements from a queue of {}", count,
                                            queue.size());
    }
    std::vector<T> taken;
    for (; count > 0; --count) {
        taken.push_back(std::move(queue.front()));
        queue.pop();
    }
    return taken;
}

}  // namespace kivo
