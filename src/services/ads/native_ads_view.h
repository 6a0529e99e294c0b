#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kivo {

class IScreenManager;
class IScreenPresenter;

/// A place in a view for a native ad. No network fills one yet.
class NativeAdsView final : public engine::Component {
public:
    engine::Handle<engine::SceneObject> nonAdsHolder;
    engine::Handle<engine::SceneObject> adsHolder;
    engine::Handle<engine::Image> iconImage;
    engine::Handle<engine::Image> adChoicesImage;
    engine::Handle<engine::Text> headlineText;
    engine::Handle<engine::Text> advertiserText;
    engine::Handle<engine::Text> callToActionText;

    // For the network that fills it.
    bool isEnable = false;
    bool isInit = false;
    IScreenManager* screenManager = nullptr;
    std::weak_ptr<IScreenPresenter> visibleScreen;
    /// Owns the subscription to changes of the current screen.
    engine::LifetimeSource screenChanges;

    /// Those at or below it, as they were at the first call.
    const std::vector<engine::Handle<engine::Collider>>& Colliders() {
        if (!colliders_) {
            const auto found = Object().GetComponentsInChildren<engine::Collider>();
            colliders_.emplace(found.begin(), found.end());
        }
        return *colliders_;
    }

private:
    std::optional<std::vector<engine::Handle<engine::Collider>>> colliders_;

    DESCRIBE(NativeAdsView, (Component), nonAdsHolder, adsHolder, iconImage, adChoicesImage, headlineText,
             advertiserText, callToActionText)
};

/// A place in the world for an ad.
class ImmersiveAdsView final : public engine::Component {
    DESCRIBE(ImmersiveAdsView, (Component))
};

}  // namespace kivo
