#pragma once

#include <optional>

#include "engine/core/task.h"
#include "framework/injection/lifecycle.h"
#include "framework/screens/screen_presenter.h"

namespace kivo {
class IScreenManager;
}

namespace veyra {

class VeyraGameSessionDataController;
struct GameFeaturesSetting;
struct NoInternetConfig;

/// Opens the connect-error popup after several offline checks in a row. The template does not register it.
class VeyraNoInternetService final : public kivo::IInitializable, public engine::Owner {
public:
    VeyraNoInternetService(const GameFeaturesSetting& features, kivo::IScreenManager& screenManager,
                           VeyraGameSessionDataController& session);

    void Initialize() override;

private:
    void OnCurrentScreen(const kivo::ScreenPresenterPtr& screen);
    engine::Task<> Watch();
    bool IsAbleToCheck() const;
    void OnConnectionLost();
    void OnReconnected();

    const NoInternetConfig& config_;
    kivo::IScreenManager& screenManager_;
    VeyraGameSessionDataController& session_;
    bool isScreenValid_ = false;
    /// While the game is paused for the connection.
    std::optional<float> timeScaleToRestore_;

    DESCRIBE(VeyraNoInternetService, (kivo::IInitializable))
};

}  // namespace veyra
