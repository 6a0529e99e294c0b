#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/type_registry.h"
#include "framework/tables/cells/type_converter.h"

namespace kivo {

/// A class template, which stands for every type made from it.
struct GenericDefinition {
    template <template <class...> class Template>
    static GenericDefinition Of() {
        return Of(engine::TypeId::Of<Template<int>>());
    }
    static GenericDefinition Of(engine::TypeId instance);

    std::string_view name;
};

/// Knows the converter for every type. Safe to use from several threads.
class TypeConverterCache {
public:
    using Converter = std::shared_ptr<const ITypeConverter>;

    /// Stands for all enumerations in `AddConverter`.
    enum class AnyEnum {};

    /// `types` are the classes that a JSON cell may name in "$type".
    explicit TypeConverterCache(const engine::TypeRegistry& types);

    /// Wins over every built-in rule for the type, and replaces an earlier registration.
    void AddConverter(engine::TypeId type, Converter typeConverter);
    /// Serves the template's types that no built-in rule takes.
    void AddConverter(GenericDefinition definition, Converter typeConverter);
    void RemoveConverter(engine::TypeId type);
    Converter GetConverter(const engine::Type& type) const;

    template <class T>
    void AddConverter(Converter typeConverter) {
        AddConverter(engine::TypeId::Of<T>(), std::move(typeConverter));
    }
    template <class T>
    void RemoveConverter() {
        RemoveConverter(engine::TypeId::Of<T>());
    }
    template <class T>
    Converter GetConverter() const {
        return GetConverter(engine::TypeOf<T>());
    }

    /// Converts with the converter for the value's type.
    void Read(std::string_view text, engine::Ref value) const;
    std::string Write(engine::Ref value) const;

    const engine::TypeRegistry& Types() const { return types_; }

private:
    void CreateDefaultConverters();

    const engine::TypeRegistry& types_;
    mutable std::mutex mutex_;
    mutable std::unordered_map<engine::TypeId, Converter> typeConverters_;
    std::unordered_map<std::string_view, Converter> genericConverters_;
};

}  // namespace kivo
