#pragma once

#include "engine/core/date_time.h"
#include "engine/core/task.h"
#include "sdk/clients/ad_mob_client.h"

namespace kivo {

/// Owns the view of one MREC ad unit: renews it every hour, and makes it again after a failed load.
class BannerViewHandler final : public engine::Owner {
public:
    /// `listen` is given each view that is made, before the handler's own listener is added.
    BannerViewHandler(sdk::IAdMobClient& client, std::string adId, sdk::AdSize adSize, engine::Vec2 position,
                      engine::Callback<sdk::IAdView&> listen);

    /// False from a failed load until its retry.
    bool HasView() const { return bannerView_ != nullptr; }
    /// Takes effect at the next show.
    void UpdatePosition(engine::Vec2 position) { position_ = position; }

    void ShowBanner();
    /// A retry waits for as long as the banner is hidden.
    void HideBanner();
    void DestroyBanner();
    void CreateBannerIfNeed();

private:
    void CreateBannerView();
    void OnLoadFailed();
    engine::Task<> Retry(engine::Lifetime pending);

    sdk::IAdMobClient& client_;
    std::string adId_;
    sdk::AdSize adSize_;
    engine::Vec2 position_;
    engine::Callback<sdk::IAdView&> listen_;
    std::shared_ptr<sdk::IAdView> bannerView_;
    engine::DateTime lastTimeCreateBanner_;
    engine::LifetimeSource retryLoad_;
    bool isHidden_ = false;
};

}  // namespace kivo
