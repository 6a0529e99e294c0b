/*
 * Builds and lays out the placeholder for an ad. Open picks a template by format, labels it and
 * keeps it across scenes, where FullScreenFormat can find it among the roots. Callers then use
 * Place for ads that leave the game visible and ShowCountdown for rewarded ones. Sizes and
 * positions come in density-independent points and are turned into pixels through ScreenDensity.
 */
#include "sdk/stand_ins/test_ad.h"

#include <array>
#include <cmath>

#include "engine/assets/asset_database.h"
#include "engine/device/display.h"
#include "engine/scene/object_template.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ignore_input_lock.h"

namespace sdk {

namespace {

using engine::Vec2;

struct Look {
    const char* templateKey;
    const char* caption;
};

/// In the order of AdFormat.
constexpr auto kLooks = std::to_array<Look>({
    {"TestAdBanner", "Banner"},
    {"TestAdRectangle", "Rectangle"},
    {"TestAdFullScreen", "Interstitial"},
    {"TestAdFullScreen", "Rewarded"},
    {"TestAdFullScreen", "App open"},
    {"TestAdRectangle", "Native"},
});

/// In the order of AdAnchor.
constexpr auto kAnchorPoints =
    std::to_array<Vec2>({{0.5f, 1}, {0.5f, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}, {0.5f, 0.5f}});

}  // namespace

// A display of 320 dpi gives 2, so 50 points take 100 pixels.
float ScreenDensity() {
    return engine::System<engine::Display>().Dpi() / 160;
}

TestAd& TestAd::Open(AdFormat format, std::string_view network) {
    // The enum value is the index, so a new format needs its row at the same place; at() throws
    // for one beyond the table.
    const Look& look = kLooks.at(static_cast<std::size_t>(format));
    engine::SceneObject& object =
        Instantiate(*engine::Assets().Load<engine::ObjectTemplate>(look.templateKey));
    KeepAcrossScenes(object);
    object.AddComponent<engine::IgnoreInputLock>();

    auto& ad = object.RequireComponent<TestAd>();
    ad.format_ = format;
    ad.txtCaption_->text = fmt::format("{} · {}", look.caption, network);
    // Three formats share the full-screen template, so its reward part is switched on for Rewarded
    // alone.
    if (ad.reward_) ad.reward_->SetActive(format == AdFormat::Rewarded);
    return ad;
}

std::optional<AdFormat> TestAd::FullScreenFormat() {
    for (const engine::Transform* root : engine::GetWorld().LastingScene().Roots()) {
        const auto* ad = root->GetComponent<TestAd>();
        // The close button tells full-screen ads from banners and rectangles, which may stay up
        // beside them.
        if (ad && ad->IsRunning() && ad->btnCloseAd) return ad->format_;
    }
    return std::nullopt;
}

void TestAd::Place(AdSize size, const AdPosition& position) {
    const Vec2 pixels = Vec2(size.width, size.height) * ScreenDensity();
    engine::RectTransform& rect = RectOf(*btnAd);
    if (const auto* anchor = std::get_if<AdAnchor>(&position)) {
        const Vec2 point = kAnchorPoints.at(static_cast<std::size_t>(*anchor));
        rect.SetAnchors(engine::Anchors::At(point));
        // With the pivot equal to the anchor, the ad lies flush against its edge or corner and not
        // half outside.
        rect.SetPivot(point);
    } else {
        // Anchored by its centre, so that it keeps its place when the window is resized.
        const Vec2 fromTopLeft = (std::get<Vec2>(position) * ScreenDensity() + pixels / 2.f) /
                                 engine::System<engine::Display>().Size();
        rect.SetAnchors(engine::Anchors::At({fromTopLeft.x, 1 - fromTopLeft.y}));
        rect.SetPivot(Vec2(0.5f));
    }
    rect.SetAnchoredPosition({});
    // The canvas scales its contents, so the pixel size is divided by that factor to come out
    // right on screen.
    rect.SetSize(pixels / RequireComponent<engine::Canvas>().ScaleFactor());
}

void TestAd::ShowCountdown(double secondsLeft, double seconds) {
    txtReward_->text =
        secondsLeft > 0 ? fmt::format("Reward in {}", std::ceil(secondsLeft)) : "Reward earned!";
    // With 0.75 of 3 seconds left, the text rounds up to 1 and the bar is three quarters full.
    rewardFill_->fillAmount = static_cast<float>(1 - secondsLeft / seconds);
}

}  // namespace sdk
