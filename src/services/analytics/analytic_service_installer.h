#pragma once

#include "engine/container/container_builder.h"

namespace kivo {

struct AnalyticServiceInstaller {
    /// The hub, sessions and stopwatches, whose objects go under `root`. Trackers are registered apart.
    static void RegisterAnalyticService(engine::ContainerBuilder& builder, engine::Transform& root);
};

}  // namespace kivo
