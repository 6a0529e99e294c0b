#pragma once

#include <memory>
#include <string>

#include "engine/core/task.h"
#include "engine/scene/handle.h"
#include "sdk/clients/ad_mob_client.h"

namespace sdk {

// The one ad source behind all three networks.

class TestAd;

/// What an ad was asked for as.
struct AdUnit {
    /// "max", "yandex" or "admob".
    std::string network;
    AdFormat format;
    std::string id;

    /// Announces a call about this unit.
    void Note(std::string_view call) const;
};

/// Answers a few frames later: with the error's message, or with none if there is an ad.
void RequestFill(const AdUnit& unit, engine::Callback<const std::optional<std::string>&> onEnded);

class SimulatedAdView final : public IAdView,
                              public engine::Owner,
                              public std::enable_shared_from_this<SimulatedAdView> {
public:
    SimulatedAdView(AdUnit unit, AdSize size, const AdPosition& position)
        : unit_(std::move(unit)), size_(size), position_(position) {}
    ~SimulatedAdView() override;

    void LoadAd(const AdRequest& request) override;
    void SetPosition(const AdPosition& position) override;
    void SetWidth(int width);
    void Show() override;
    void Hide() override;
    void Destroy() override;

    /// For an ad that was loaded by other means.
    void Fill();

private:
    void OnLoadEnded(const std::optional<std::string>& error);
    void Refresh();

    AdUnit unit_;
    AdSize size_;
    AdPosition position_;
    engine::Handle<TestAd> placeholder_;
    bool isFilled_ = false;
    bool isHidden_ = false;
    bool isCounted_ = false;
};

class SimulatedFullScreenAd final : public IFullScreenAd,
                                    public engine::Owner,
                                    public std::enable_shared_from_this<SimulatedFullScreenAd> {
public:
    static constexpr double kSecondsToReward = 3;

    static void Load(const AdUnit& unit, LoadCallback<IFullScreenAd> onEnded);

    explicit SimulatedFullScreenAd(AdUnit unit) : unit_(std::move(unit)) {}

    const std::string& AdUnitId() const override { return unit_.id; }
    bool CanShowAd() const override { return !isSpent_; }
    void Show() override;
    void Destroy() override;

private:
    static engine::Task<> Play(engine::Lifetime run, std::shared_ptr<SimulatedFullScreenAd> ad,
                               bool wasSpent);
    std::optional<std::string> FindObstacle(bool wasSpent) const;
    /// An ad that has been destroyed plays on, but tells nobody.
    void Report(const std::function<void()>& report) const;

    AdUnit unit_;
    bool isSpent_ = false;
};

class SimulatedNativeOverlayAd final : public INativeOverlayAd, public engine::Owner {
public:
    static void Load(const AdUnit& unit, LoadCallback<INativeOverlayAd> onEnded);

    explicit SimulatedNativeOverlayAd(const AdUnit& unit);

    std::optional<std::string> ResponseInfo() const override { return "Test ad"; }
    void RenderTemplate(const NativeTemplateStyle& style, AdAnchor position) override;
    void SetTemplatePosition(AdAnchor position) override { view_->SetPosition(position); }
    void Show() override { view_->Show(); }
    void Hide() override { view_->Hide(); }
    void Destroy() override { view_->Destroy(); }

private:
    AdUnit unit_;
    std::shared_ptr<SimulatedAdView> view_;
};

}  // namespace sdk
