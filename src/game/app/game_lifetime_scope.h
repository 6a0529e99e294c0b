#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/container/scope.h"
#include "engine/scene/object_template.h"

namespace drivlo {

/// The root scope: the services that last for the whole run.
class GameLifetimeScope : public engine::ProjectScope {
public:
    engine::Asset<engine::ObjectTemplate> toastController;

    // The attribution service's tokens for the three level events. Only the first set is in use.
    std::string levelStartAndroidKey;
    std::string levelCompleteAndroidKey;
    std::string levelFailedAndroidKey;
    std::string levelStartIosKey;
    std::string levelCompleteIosKey;
    std::string levelFailedIosKey;

    /// Has the attribution service ask the player's leave to track.
    static void RequestATT();

protected:
    void Configure(engine::ContainerBuilder& builder) override;

private:
    void RebindAnalyticsConfig(engine::ContainerBuilder& builder) const;

    DESCRIBE(GameLifetimeScope, (engine::ProjectScope), toastController, levelStartAndroidKey,
             levelCompleteAndroidKey, levelFailedAndroidKey, levelStartIosKey, levelCompleteIosKey,
             levelFailedIosKey)
};

}  // namespace drivlo
