#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/describe.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace sdk {

enum class AdFormat { Banner, Mrec, Interstitial, Rewarded, AppOpen, Native };
DESCRIBE_ENUM(AdFormat, Banner, Mrec, Interstitial, Rewarded, AppOpen, Native)

enum class AdAnchor { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
DESCRIBE_ENUM(AdAnchor, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center)

/// An anchor, or the ad's top left corner in density-independent points from the screen's.
using AdPosition = std::variant<AdAnchor, engine::Vec2>;

/// In density-independent points.
struct AdSize {
    int width = 0;
    int height = 0;

    bool operator==(const AdSize&) const = default;
};

inline constexpr AdSize kBannerSize{320, 50};
inline constexpr AdSize kMediumRectangleSize{300, 250};

struct AdRequest {
    std::map<std::string, std::string> extras;
};

struct AdValue {
    /// Millionths of `currency`.
    std::int64_t micros = 0;
    std::string currency;
};

/// An ad that a client has handed out. It may be destroyed, and dropped, inside its own events.
class IAd {
public:
    virtual ~IAd() = default;

    /// It reports nothing afterwards.
    virtual void Destroy() = 0;

    engine::Event<> clicked;
    /// Its full-screen content: the ad itself, or what a click on a smaller one leads to.
    engine::Event<> opened;
    engine::Event<> closed;
    /// With the network's account of it, as JSON.
    engine::Event<const std::string&> impression;
    engine::Event<const AdValue&> paid;
};

/// A banner or a rectangle. It is visible once it has loaded, unless it has been hidden.
class IAdView : public IAd {
public:
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void SetPosition(const AdPosition& position) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    engine::Event<> loaded;
    engine::Event<const std::string&> failedToLoad;
};

/// A loaded interstitial, rewarded or app-open ad.
class IFullScreenAd : public IAd {
public:
    virtual const std::string& AdUnitId() const = 0;
    /// False once it has been shown.
    virtual bool CanShowAd() const = 0;
    /// Ends in either `closed` or `failedToShow`, even if the ad is dropped meanwhile.
    virtual void Show() = 0;

    engine::Event<const std::string&> failedToShow;
    /// Before `closed`.
    engine::Event<> rewarded;
};

template <class Ad>
struct LoadResult {
    std::shared_ptr<Ad> ad;
    std::optional<std::string> error;
};

template <class Ad>
using LoadCallback = engine::Callback<const LoadResult<Ad>&>;

}  // namespace sdk
