/*
 * Keeps track of which car is selected, which cars are owned and which of those have not been used
 * yet. Selection and ownership live in the shared inventory, while the unused cars are kept in
 * UserLocalData. OwnCar adds a car to that set and UseCar takes it out, and HasNews looks at the
 * set together with the player's currency.
 */
#include "game/classic/car/car_inventory_controller.h"

#include <algorithm>
#include <limits>

#include "engine/core/console.h"
#include "game/app/game_records.h"
#include "template/inventory/inventory_data_controller.h"
#include "template/tables/shop_blueprint.h"

namespace drivlo {

using veyra::Status;

CarInventoryController::CarInventoryController(veyra::VeyraInventoryDataController& inventory,
                                               UserLocalData& userLocalData)
    : inventory_(inventory), userLocalData_(userLocalData) {
    // No selection reads as an empty id, and the default car then steps in.
    if (CurrentUsedCarId().empty()) SetCurrentUsedCarId(kDefaultCar);
}

std::string CarInventoryController::CurrentUsedCarId() const {
    return inventory_.GetCurrentItemSelected(kCategory).value_or("");
}

// Does not look at ownership; UseCar does that before it calls this.
void CarInventoryController::SetCurrentUsedCarId(const std::string& carId) {
    inventory_.UpdateCurrentSelectedItem(kCategory, carId);
}

bool CarInventoryController::IsHasUnUsedCar() const {
    return !userLocalData_.UnUsedCars.empty();
}

void CarInventoryController::UseCar(const std::string& carId) {
    const auto car = FindCar(carId);
    if (!car) return;
    if (car->CurrentStatus != Status::Owned) return engine::LogError("Car " + carId + " is not owned");
    SetCurrentUsedCarId(carId);
    userLocalData_.UnUsedCars.erase(carId);
}

void CarInventoryController::OwnCar(const std::string& carId) {
    const auto car = FindCar(carId);
    // A car that is owned already is left alone, so owning it twice does not mark it as unused
    // again.
    if (!car || car->CurrentStatus == Status::Owned) return;
    inventory_.UpdateStatusItemData(carId, Status::Owned);
    userLocalData_.UnUsedCars.insert(carId);
}

std::vector<std::shared_ptr<veyra::VeyraItemData>> CarInventoryController::GetAllCarItemData() const {
    return inventory_.GetAllItems(kCategory);
}

float CarInventoryController::GetMinimumUnOwnedCarPrice() const {
    std::vector<float> prices;
    for (const auto& car : GetAllCarItemData()) {
        if (car->ShopBlueprintRecord) prices.push_back(static_cast<float>(car->ShopBlueprintRecord->Price));
    }
    // A broken table must not keep the home screen from opening.
    return prices.empty() ? std::numeric_limits<float>::infinity() : std::ranges::min(prices);
}

bool CarInventoryController::HasNews() const {
    // With no priced car the minimum is infinity, which no finite balance reaches, so only an
    // unused car counts as news.
    return GetMinimumUnOwnedCarPrice() <= static_cast<float>(inventory_.GetCurrencyValue()) ||
           IsHasUnUsedCar();
}

std::shared_ptr<veyra::VeyraItemData> CarInventoryController::FindCar(const std::string& carId) const {
    auto car = inventory_.TryGetItemData(carId);
    if (!car) engine::LogError("Car " + carId + " is not exist");
    return car;
}

}  // namespace drivlo
