#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/clients/ads.h"

namespace sdk {

/// The placeholder that stands where an ad would, on a canvas of its own above the game's.
class TestAd final : public engine::Component {
public:
    /// A new one that survives scene changes; destroy its object to take it down.
    static TestAd& Open(AdFormat format, std::string_view network);
    /// The format of the one that covers the screen, if one does.
    static std::optional<AdFormat> FullScreenFormat();

    /// For those that do not cover the screen.
    void Place(AdSize size, const AdPosition& position);
    /// For a rewarded ad: how long it has still to be watched, and how long in all.
    void ShowCountdown(double secondsLeft, double seconds);

    engine::Handle<engine::Button> btnAd;
    /// Only a full-screen one has it.
    engine::Handle<engine::Button> btnCloseAd;

private:
    AdFormat format_ = AdFormat::Banner;
    engine::Handle<engine::Text> txtCaption_;
    engine::Handle<engine::SceneObject> reward_;
    engine::Handle<engine::Text> txtReward_;
    engine::Handle<engine::Image> rewardFill_;

    DESCRIBE(TestAd, (Component), btnAd, btnCloseAd, txtCaption_, reward_, txtReward_, rewardFill_)
};

/// Pixels in one density-independent point.
float ScreenDensity();

}  // namespace sdk
