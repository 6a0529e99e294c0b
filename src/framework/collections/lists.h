#pragma once

#include <utility>
#include <vector>

#include "framework/collections/search.h"

// Operations that change a list, visit it or make new lists from it, all before they return.

namespace kivo {

/// Adds `item` to a list or a set unless it is there already, and says whether it did.
template <class C>
bool AddUnique(C& col, ElementOf<C> item) {
    if (Contains(col, item)) return false;
    col.insert(col.end(), std::move(item));
    return true;
}

template <class L>
bool AddOnce(L& list, ElementOf<L> entry) {
    return AddUnique(list, std::move(entry));
}

template <class C>
bool AddNotNull(C& collection, ElementOf<C> element) {
    if (Item::IsNull(element)) return false;
    collection.insert(collection.end(), std::move(element));
    return true;
}

template <IndexedList L>
void AddOrReplace(L& list, ElementOf<L> item, auto&& matcher) {
    if (const int index = FirstIndex(list, matcher); index >= 0) {
        list[index] = std::move(item);
    } else {
        list.push_back(std::move(item));
    }
}

/// The first match; when there is none, or it is null, what `create` gives, appended to the list.
template <IndexedList L>
ElementOf<L>& GetOrAdd(L& list, auto&& match, auto&& create) {
    const int index = FirstIndex(list, match);
    if (index >= 0 && Item::IsNotNull(list[index])) return list[index];
    return list.emplace_back(create());
}

template <IndexedList L>
ElementOf<L>& GetOrAdd(L& list, auto&& match) {
    return GetOrAdd(list, match, detail::MakeElement<ElementOf<L>>);
}

/// Inserts at `index`, or appends when that is no position of the list.
template <IndexedList L>
void TryInsert(L& list, ElementOf<L> item, int index) {
    list.insert(HasIndex(list, index) ? list.begin() + index : list.end(), std::move(item));
}

/// Replaces the element at `index`, first growing the list with default values to reach it.
template <IndexedList L>
void InsertAtIndex(L& list, int index, ElementOf<L> val) {
    if (index < 0) throw engine::OutOfRangeError("Index {} is negative", index);
    if (!HasIndex(list, index)) list.resize(static_cast<std::size_t>(index) + 1);
    list[index] = std::move(val);
}

bool RemoveFirst(IndexedList auto& list, auto&& matcher) {
    const int index = FirstIndex(list, matcher);
    if (index >= 0) list.erase(list.begin() + index);
    return index >= 0;
}

/// Visits every element, then empties the collection.
void Clear(auto& collection, auto&& action) {
    ForEach(collection, action);
    collection.clear();
}

/// Visits a copy, so `action` may change the range.
void SafeForEach(std::ranges::input_range auto&& range, auto&& action) {
    ForEach(ToList(range), action);
}

void ForEachIndex(std::ranges::input_range auto&& list, auto&& handler) {
    ForEach(list, [&, index = 0](auto&& item) mutable { handler(item, index++); });
}

/// Calls `zipFunc` with the elements at equal positions until either range ends.
void ZipApply(std::ranges::input_range auto&& left, std::ranges::input_range auto&& right, auto&& zipFunc) {
    const auto rightWalk = AsSequence(right).Open();
    IndexOf(left, [&](auto&& leftItem) {
        const auto rightItem = rightWalk.Next();
        if (rightItem) zipFunc(leftItem, *rightItem);
        return !rightItem;
    });
    rightWalk.Release();
}

/// The elements that pass, and the others.
template <std::ranges::input_range R, class List = std::vector<ElementOf<R>>>
std::pair<List, List> Split(R&& range, auto&& predicate) {
    std::pair<List, List> parts;
    ForEach(range, [&](auto item) {
        List& part = detail::Apply(predicate, item) ? parts.first : parts.second;
        part.push_back(std::move(item));
    });
    return parts;
}

auto SplitOnPredicate(std::ranges::input_range auto&& list, auto&& predicate) {
    return Split(list, predicate);
}

template <std::ranges::input_range R>
const std::vector<ElementOf<R>> ToReadOnlyCollection(R&& range) {
    return ToList(range);
}

/// What each element's own `Clone` gives; the elements may be pointers.
template <std::ranges::input_range R>
std::vector<ElementOf<R>> Clone(R&& listToClone) {
    std::vector<ElementOf<R>> clones;
    for (const auto& item : listToClone) {
        if constexpr (Nullable<ElementOf<R>>) {
            if (!item) throw engine::ArgumentError("A null element cannot be cloned");
            clones.push_back(item->Clone());
        } else {
            clones.push_back(item.Clone());
        }
    }
    return clones;
}

}  // namespace kivo
