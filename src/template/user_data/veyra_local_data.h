#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/type_id.h"
#include "framework/user_data/local_data.h"

namespace veyra {

/// A record whose rules live in a controller. Other code reads and changes it only through that controller.
class IVeyraLocalData {
public:
    virtual ~IVeyraLocalData() = default;
    virtual engine::TypeId ControllerType() const = 0;
};

/// Marks a record's controller. Every registered type that has it becomes a service, lifecycle calls
/// included.
class IVeyraControllerData {
public:
    virtual ~IVeyraControllerData() = default;
};

/// A member that is written as the name of T, whatever was read into it.
template <class T>
struct StoredTypeName {
    static std::optional<StoredTypeName> Parse(std::string_view) { return StoredTypeName(); }
    std::string ToString() const { return engine::NameOf<T>(); }
};

/// The base of a record with a controller, which may be only forward-declared.
template <class TController>
class VeyraLocalData : public kivo::ILocalData, public IVeyraLocalData {
public:
    engine::TypeId ControllerType() const override { return engine::TypeId::Of<TController>(); }

protected:
    VeyraLocalData() = default;

private:
    StoredTypeName<TController> ControllerType_;

    DESCRIBE(VeyraLocalData, (kivo::ILocalData, IVeyraLocalData), ControllerType_)
};

}  // namespace veyra
