#pragma once

#include <optional>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/serialization_callbacks.h"

namespace kivo {

/// A dictionary that is stored as `{"keys": [...], "values": [...]}`. Lists that are missing or differ in
/// length leave it as it was, and a repeated key keeps its last value.
template <class TKey, class TValue>
class SerializableDictionary : public engine::OrderedMap<TKey, TValue> {
public:
    using engine::OrderedMap<TKey, TValue>::OrderedMap;

    static engine::SerializationCallbacks Attributes() {
        return {[](engine::Ref self) { self.As<SerializableDictionary>()->OnBeforeSerialize(); },
                [](engine::Ref self) { self.As<SerializableDictionary>()->OnAfterDeserialize(); }};
    }

private:
    void OnBeforeSerialize() {
        keys_.emplace();
        values_.emplace();
        for (const auto& [key, value] : *this) {
            keys_->push_back(key);
            values_->push_back(value);
        }
    }

    void OnAfterDeserialize() {
        if (!keys_ || !values_ || keys_->size() != values_->size()) return;
        this->clear();
        for (std::size_t i = 0; i < keys_->size(); ++i) this->insert_or_assign((*keys_)[i], (*values_)[i]);
        keys_.reset();
        values_.reset();
    }

    std::optional<std::vector<TKey>> keys_;
    std::optional<std::vector<TValue>> values_;

    DESCRIBE(SerializableDictionary, (), keys_, values_)
};

}  // namespace kivo
