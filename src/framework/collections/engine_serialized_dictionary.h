/*
 * Carries an ordered map through serialization: one callback copies its entries into the parallel
 * lists `keyData_` and `valueData_`, the fields that are described, and the other rebuilds the map
 * from them.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/serialization_callbacks.h"
#include "framework/collections/item.h"

namespace kivo {

/// The base of a dictionary that is stored as two lists, so its keys need not be text.
template <class TKey, class TValue>
class EngineSerializedDictionary : public engine::OrderedMap<TKey, TValue> {
public:
    static engine::SerializationCallbacks Attributes() {
        return {[](engine::Ref self) { self.As<EngineSerializedDictionary>()->OnBeforeSerialize(); },
                [](engine::Ref self) { self.As<EngineSerializedDictionary>()->OnAfterDeserialize(); }};
    }

protected:
    EngineSerializedDictionary() = default;

private:
    void OnBeforeSerialize() {
        keyData_.clear();
        valueData_.clear();
        for (const auto& [key, value] : *this) {
            keyData_.push_back(key);
            valueData_.push_back(value);
        }
    }

    void OnAfterDeserialize() {
        this->clear();
        // Stops at the end of the shorter list, so 3 keys with 2 values restore 2 entries.
        for (std::size_t i = 0; i < std::min(keyData_.size(), valueData_.size()); ++i) {
            // A null key is dropped with its value, and a repeated key takes its last value
            // instead of throwing.
            if (Item::IsNotNull(keyData_[i])) this->insert_or_assign(keyData_[i], valueData_[i]);
        }
    }

    std::vector<TKey> keyData_;
    std::vector<TValue> valueData_;

    DESCRIBE(EngineSerializedDictionary, (), keyData_, valueData_)
};

}  // namespace kivo
