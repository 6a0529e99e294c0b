/*
 * Keeps one ad view in being: creates and loads it, replaces it when it is asked for after an
 * hour, and makes another after a failed load. The hidden flag belongs to the handler and not to
 * the view, so each new view takes on the state that the last show or hide left.
 */
#include "services/ads/admob/banner_view_handler.h"

#include "engine/core/console.h"
#include "engine/core/engine.h"

namespace kivo {

namespace {

constexpr double kHoursBeforeRecreating = 1;
constexpr double kRetrySeconds = 1;

}  // namespace

BannerViewHandler::BannerViewHandler(sdk::IAdMobClient& client, std::string adId, sdk::AdSize adSize,
                                     engine::Vec2 position, engine::Callback<sdk::IAdView&> listen)
    : client_(client),
      adId_(std::move(adId)),
      adSize_(adSize),
      position_(position),
      listen_(std::move(listen)) {
    CreateBannerView();
}

void BannerViewHandler::CreateBannerView() {
    lastTimeCreateBanner_ = engine::Time().Now();
    bannerView_ = client_.CreateBannerView(adId_, adSize_, position_);
    // Hidden before the load starts, so a replacement made while the banner is hidden does not
    // appear by itself.
    if (isHidden_) bannerView_->Hide();
    bannerView_->LoadAd({});
    listen_(*bannerView_);
    bannerView_->failedToLoad.Add({this, &BannerViewHandler::OnLoadFailed});
}

void BannerViewHandler::CreateBannerIfNeed() {
    if ((engine::Time().Now() - lastTimeCreateBanner_).TotalHours() < kHoursBeforeRecreating) return;
    DestroyBanner();
    CreateBannerView();
}

void BannerViewHandler::ShowBanner() {
    // Cleared even without a view, because this is what lets a waiting Retry go on.
    isHidden_ = false;
    if (!bannerView_) return;
    bannerView_->SetPosition(position_);
    bannerView_->Show();
}

void BannerViewHandler::HideBanner() {
    isHidden_ = true;
    if (bannerView_) bannerView_->Hide();
}

void BannerViewHandler::DestroyBanner() {
    // Without this a pending retry would later overwrite the view that CreateBannerIfNeed makes.
    retryLoad_.End();
    if (bannerView_) std::exchange(bannerView_, nullptr)->Destroy();
}

void BannerViewHandler::OnLoadFailed() {
    engine::LogInfo("orvLog: AdMobWrapper: banner load failed");
    DestroyBanner();
    Retry(retryLoad_.Renew());
}

engine::Task<> BannerViewHandler::Retry(engine::Lifetime /*pending*/) {
    co_await engine::Delay(kRetrySeconds, engine::TimeBase::Real);
    co_await engine::WaitUntil([this] { return !isHidden_; });
    CreateBannerView();
}

}  // namespace kivo
