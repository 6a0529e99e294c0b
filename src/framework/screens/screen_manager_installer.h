#pragma once

#include "engine/container/container_builder.h"
#include "engine/core/type_registry.h"

namespace kivo {

void RegisterScreenTypes(engine::TypeRegistry& types);

struct ScreenManagerInstaller {
    static void RegisterScreenManager(engine::ContainerBuilder& builder);
};

struct GameQueueActionInstaller {
    static void RegisterGameQueueActionService(engine::ContainerBuilder& builder);
};

/// Once the scope is built, makes the presenter and joins it to the view of its key under the show root.
void InitScreenManually(engine::ContainerBuilder& builder, const engine::Type& presenterType,
                        bool autoBindData);

template <class TPresenter>
void InitScreenManually(engine::ContainerBuilder& builder, bool autoBindData = false) {
    InitScreenManually(builder, engine::TypeOf<TPresenter>(), autoBindData);
}

}  // namespace kivo
