/*
 * Covers Yandex ads: a banner comes back at once as a shared view, while a full-screen ad, or the
 * failure to get one, reaches the caller through the load callback.
 */
#pragma once

#include "sdk/clients/ads.h"

namespace sdk {

class IYandexClient {
public:
    virtual ~IYandexClient() = default;

    virtual void SetAgeRestrictedUser(bool isRestricted) = 0;
    virtual int ConvertPixelsToDp(int pixels) const = 0;
    virtual AdSize StickySize(int widthDp) const = 0;

    virtual std::shared_ptr<IAdView> CreateBanner(const std::string& adUnitId, AdSize size,
                                                  AdAnchor position) = 0;
    virtual void LoadAd(AdFormat format, const std::string& adUnitId,
                        LoadCallback<IFullScreenAd> onEnded) = 0;
};

}  // namespace sdk
