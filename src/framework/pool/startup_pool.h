/*
 * Describes pools to be made ahead of use, and the component whose mode picks the moment.
 */
#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/object_template.h"

namespace kivo {

enum class StartupPoolMode { WhenCreated, WhenStarted, CallManually };
DESCRIBE_ENUM(StartupPoolMode, WhenCreated, WhenStarted, CallManually)

struct StartupPoolModel {
    // Instances made in advance, not a limit: Spawn adds more when none is left.
    int size = 0;
    engine::Asset<engine::ObjectTemplate> template_;

    DESCRIBE(StartupPoolModel, (), size, template_)
};

/// Creates the pools authored on it.
class StartupPool final : public engine::Component {
public:
    StartupPoolMode startupPoolMode = StartupPoolMode::WhenCreated;
    std::vector<StartupPoolModel> startupPools;

    /// Only the first call counts.
    void CreateStartupPools();

private:
    void OnCreate() override;
    void OnStart() override;

    // Set by the first call, so a manual call before OnStart leaves OnStart nothing to do.
    bool startupPoolsCreated_ = false;

    DESCRIBE(StartupPool, (Component), startupPoolMode, startupPools)
};

}  // namespace kivo
