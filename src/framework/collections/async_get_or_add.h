#pragma once

#include "engine/core/task.h"
#include "framework/collections/dictionaries.h"

namespace kivo {

/// `GetOrAdd` for a factory that takes time. The dictionary must live as long as the given lifetime. Of two
/// calls that overlap on a missing key, the later to finish fails with `ArgumentError`.
template <Dictionary D, class F, class Value = typename D::mapped_type>
    requires std::same_as<std::invoke_result_t<F&>, engine::Task<Value>>
engine::Task<Value> GetOrAdd(engine::Lifetime, D* dictionary, typename D::key_type key, F valueFunc) {
    if (dictionary->contains(key)) co_return dictionary->at(key);
    Value value = co_await valueFunc();
    co_return Add(*dictionary, key, std::move(value));
}

}  // namespace kivo
