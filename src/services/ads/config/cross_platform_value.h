#pragma once

#include <string>

#include "engine/core/describe.h"
#include "engine/core/text.h"

namespace kivo {

/// A text with one value for iOS and one for Android, in JSON `["ios", "android"]`. We use the Android one.
class BaseCrossPlatformValue {
public:
    BaseCrossPlatformValue() = default;
    BaseCrossPlatformValue(std::string iOSId, std::string androidId)
        : mIosId_(std::move(iOSId)), mAndroidId_(std::move(androidId)) {}
    virtual ~BaseCrossPlatformValue() = default;

    virtual std::string AndroidValue() const { return mAndroidId_; }
    std::string DefaultValue() const { return AndroidValue(); }
    std::string ToString() const { return DefaultValue(); }

    bool operator==(const BaseCrossPlatformValue& other) const {
        return DefaultValue() == other.DefaultValue();
    }

private:
    std::string mIosId_;
    std::string mAndroidId_;

    DESCRIBE(BaseCrossPlatformValue, (), mIosId_, mAndroidId_)
};

/// An ad unit id or a remote key. These get pasted from dashboards, so blanks around them are dropped.
class CrossPlatformValue final : public BaseCrossPlatformValue {
public:
    using BaseCrossPlatformValue::BaseCrossPlatformValue;

    std::string AndroidValue() const override {
        return std::string(engine::Trim(BaseCrossPlatformValue::AndroidValue()));
    }

    DESCRIBE(CrossPlatformValue, (BaseCrossPlatformValue))
};

}  // namespace kivo
