#pragma once

#include <initializer_list>
#include <list>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_set>
#include <utility>

#include "engine/core/errors.h"

namespace engine {

/// A hash map that is walked in insertion order. An element keeps its address until it is erased, also when
/// the map is moved. String keys can be looked up by `std::string_view`.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using size_type = std::size_t;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;
    using KeyView = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, const K&>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) try_emplace(key, value);
    }
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) try_emplace(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    OrderedMap& operator=(OrderedMap&&) noexcept = default;

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    auto rbegin() { return entries_.rbegin(); }
    auto rend() { return entries_.rend(); }
    auto rbegin() const { return entries_.rbegin(); }
    auto rend() const { return entries_.rend(); }
    size_type size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    iterator find(KeyView key) {
        const auto found = index_.find(key);
        return found == index_.end() ? end() : found->entry;
    }
    const_iterator find(KeyView key) const { return const_cast<OrderedMap&>(*this).find(key); }
    bool contains(KeyView key) const { return index_.contains(key); }

    /// Throws `NotFoundError` for a missing key.
    V& at(KeyView key) {
        const auto found = find(key);
        if (found != end()) return found->second;
        if constexpr (std::is_same_v<K, std::string> || std::is_arithmetic_v<K>) {
            throw NotFoundError("The key '{}' is not in the map", key);
        } else {
            throw NotFoundError("The key is not in the map");
        }
    }
    const V& at(KeyView key) const { return const_cast<OrderedMap&>(*this).at(key); }
    V& operator[](KeyView key) { return try_emplace(key).first->second; }

    template <class... Arguments>
    std::pair<iterator, bool> try_emplace(KeyView key, Arguments&&... arguments) {
        if (const auto found = find(key); found != end()) return {found, false};
        const auto entry = entries_.emplace(end(), std::piecewise_construct, std::forward_as_tuple(key),
                                            std::forward_as_tuple(std::forward<Arguments>(arguments)...));
        index_.insert(Slot{entry});
        return {entry, true};
    }

    /// A key that is already there keeps its place in the order.
    template <class Value = V>
    std::pair<iterator, bool> insert_or_assign(KeyView key, Value&& value) {
        const auto found = find(key);
        if (found == end()) return try_emplace(key, std::forward<Value>(value));
        found->second = std::forward<Value>(value);
        return {found, false};
    }

    iterator erase(const_iterator position) {
        index_.erase(index_.find(KeyView(position->first)));
        // The value dies once the map is whole again, since its destructor may come back to it.
        std::list<value_type> removed;
        const auto next = entries_.erase(std::next(position), std::next(position));
        removed.splice(removed.end(), entries_, position);
        return next;
    }
    size_type erase(KeyView key) {
        const auto found = find(key);
        if (found == end()) return 0;
        erase(found);
        return 1;
    }
    void clear() {
        index_.clear();
        std::exchange(entries_, {});
    }

    /// Equal maps hold equal entries in the same order.
    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    struct Slot {
        iterator entry;
    };
    static KeyView KeyOf(KeyView key) { return key; }
    static KeyView KeyOf(const Slot& slot) { return slot.entry->first; }

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const auto& item) const {
            return std::hash<std::remove_cvref_t<KeyView>>{}(KeyOf(item));
        }
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(const auto& a, const auto& b) const { return KeyOf(a) == KeyOf(b); }
    };

    std::list<value_type> entries_;
    std::unordered_set<Slot, Hash, Equal> index_;
};

}  // namespace engine
