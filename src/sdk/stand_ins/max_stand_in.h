/*
 * Declares a local MAX client that owns its ads, as the real one does, so callers name an ad by
 * format and unit id and never hold it. Views and full-screen ads are kept in separate maps,
 * because a view stays until it is destroyed while a full-screen ad is used up by one Show.
 * Results reach the game only through the callbacks of the format.
 */
#pragma once

#include <map>

#include "sdk/clients/max_client.h"
#include "sdk/stand_ins/simulated_ads.h"

namespace sdk {

class MaxStandIn final : public IMaxClient, public engine::Owner {
public:
    void SetSdkKey(const std::string& key) override;
    void InitializeSdk() override;
    bool IsInitialized() const override { return isInitialized_; }
    float ScreenDensity() const override;
    // Makes the format's callbacks on first use. Adding other formats to the map does not move
    // them, so the reference stays good for the client's life.
    MaxCallbacks& Callbacks(AdFormat format) override { return callbacks_[format]; }

    void Create(AdFormat format, const std::string& adUnitId, AdAnchor position) override;
    void Hide(AdFormat format, const std::string& adUnitId) override;
    void Destroy(AdFormat format, const std::string& adUnitId) override;

    void Load(AdFormat format, const std::string& adUnitId) override;
    bool IsReady(AdFormat format, const std::string& adUnitId) const override;
    // The default placement belongs to the interface, so a call made directly on this class must
    // pass one.
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) override;

    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value) override;
    void SetBannerWidth(const std::string& adUnitId, int width) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) override;

    void UpdateMRecPosition(const std::string& adUnitId, engine::Vec2 topLeft) override;
    void StartMRecAutoRefresh(const std::string& adUnitId) override;
    void StopMRecAutoRefresh(const std::string& adUnitId) override;

private:
    using Key = std::pair<AdFormat, std::string>;

    /// A full-screen unit that is loading, or, with an ad, ready.
    struct Stock {
        // Null while the load is under way.
        std::shared_ptr<IFullScreenAd> ad;
    };

    // Null if there is no such view. The pointer does not own the view, so use it before the next
    // Create or Destroy of that unit.
    SimulatedAdView* FindView(AdFormat format, const std::string& adUnitId) const;
    void OnLoadEnded(const Key& key, const LoadResult<IFullScreenAd>& result, double startedAt);
    /// Makes `from` fire one of the format's callbacks; an event's text is taken as the error's message.
    template <class... Args>
    void Relay(engine::Event<Args...>& from, MaxCallbacks::Event MaxCallbacks::* to, const Key& key,
               const std::string& placement = "");

    std::map<AdFormat, MaxCallbacks> callbacks_;
    std::map<Key, std::shared_ptr<SimulatedAdView>> views_;
    // An entry here also blocks a second Load of the same unit.
    std::map<Key, Stock> stock_;
    bool isInitialized_ = false;
};

}  // namespace sdk
