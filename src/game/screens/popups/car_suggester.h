#pragma once

#include <string_view>

namespace kivo {
class IScreenManager;
}

namespace veyra {
class VeyraFeatureConfig;
}

namespace drivlo {

class CarInventoryController;

/// Offers a car that the player does not own, once on every fifth level.
class CarSuggester {
public:
    CarSuggester(kivo::IScreenManager& screenManager, CarInventoryController& cars,
                 veyra::VeyraFeatureConfig& featureConfig)
        : screenManager_(screenManager), cars_(cars), featureConfig_(featureConfig) {}

    /// Opens the popup with `favourite` if that is still to be had, else with any car. False if there is no
    /// offer.
    bool TryShowSuggestPopup(int level, std::string_view favourite = "");

    int LastSuggestedLevel = 0;

private:
    kivo::IScreenManager& screenManager_;
    CarInventoryController& cars_;
    veyra::VeyraFeatureConfig& featureConfig_;
};

}  // namespace drivlo
