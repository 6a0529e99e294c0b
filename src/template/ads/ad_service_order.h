#pragma once

#include <typeindex>

#include "engine/container/container_builder.h"

namespace veyra {

enum class AdType { Banner, Interstitial, Rewarded };

/// Ranks one ad network for one type of ad: smaller comes first, and a network without a rank has 0.
struct AdServiceOrder {
    std::type_index ServiceType;
    veyra::AdType AdType;
    int Order;
};

template <class TService>
void RegisterAdServiceOrder(engine::ContainerBuilder& builder, AdType adType, int order) {
    builder.RegisterInstance(
        std::make_shared<AdServiceOrder>(AdServiceOrder{typeid(TService), adType, order}));
}

}  // namespace veyra
