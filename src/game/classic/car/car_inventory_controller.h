#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/describe.h"

namespace veyra {
class VeyraInventoryDataController;
struct VeyraItemData;
}  // namespace veyra

namespace drivlo {

struct UserLocalData;

/// The cars among the inventory's items. Asking for a car that there is not, or using one that is not owned,
/// is logged and changes nothing.
class CarInventoryController {
public:
    static constexpr const char* kCategory = "Car";
    static constexpr const char* kDefaultCar = "ChubbyCar";

    /// Selects the default car if none is selected.
    CarInventoryController(veyra::VeyraInventoryDataController& inventory, UserLocalData& userLocalData);

    std::string CurrentUsedCarId() const;
    void SetCurrentUsedCarId(const std::string& carId);
    /// Whether the player owns a car that has never been selected.
    bool IsHasUnUsedCar() const;

    void UseCar(const std::string& carId);
    void OwnCar(const std::string& carId);

    std::vector<std::shared_ptr<veyra::VeyraItemData>> GetAllCarItemData() const;
    /// Owned cars count too.
    float GetMinimumUnOwnedCarPrice() const;
    /// Whether the shop's button deserves its dot: a car can be afforded, or one waits to be tried.
    bool HasNews() const;

private:
    std::shared_ptr<veyra::VeyraItemData> FindCar(const std::string& carId) const;

    veyra::VeyraInventoryDataController& inventory_;
    UserLocalData& userLocalData_;

    DESCRIBE(CarInventoryController, ())
};

}  // namespace drivlo
