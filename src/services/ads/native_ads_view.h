#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kivo {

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

    DESCRIBE(NativeAdsView, (Component), nonAdsHolder, adsHolder, iconImage, adChoicesImage, headlineText,
             advertiserText, callToActionText)
};

/// A place in the world for an ad.
class ImmersiveAdsView final : public engine::Component {
    DESCRIBE(ImmersiveAdsView, (Component))
};

}  // namespace kivo
