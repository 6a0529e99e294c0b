#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "services/analytics/analytic_value.h"

namespace kivo {

class IAnalyticServices;

/// Facts about the player, the build and the device, kept under the snake case of their names.
///
///     properties.Set(UserProperties::UserId, id);
///     properties.Set("LevelMax", 12);
class UserProperties {
public:
    template <class T>
    struct Property {
        std::string_view name;
    };
    using Text = Property<std::string>;

    static constexpr Text UserId{"UserId"};
    static constexpr Text UserIdGamecenter{"UserIdGamecenter"};
    static constexpr Text UserIdGoogleplay{"UserIdGoogleplay"};
    static constexpr Text UserIdFacebook{"UserIdFacebook"};
    static constexpr Text UserCsLevel{"UserCsLevel"};
    static constexpr Property<int> UserTotalSpend{"UserTotalSpend"};
    static constexpr Property<int> UserTotalPurchases{"UserTotalPurchases"};
    static constexpr Property<bool> ConsentAds{"ConsentAds"};
    static constexpr Property<bool> ConsentAge{"ConsentAge"};
    static constexpr Text Location{"Location"};
    static constexpr Text LocationPrev{"LocationPrev"};

    static constexpr Text GameBundleId{"GameBundleId"};
    static constexpr Text GameVersionName{"GameVersionName"};
    static constexpr Text GameVersionCode{"GameVersionCode"};
    static constexpr Text GameEnvironment{"GameEnvironment"};
    static constexpr Text GameName{"GameName"};
    static constexpr Text GameId{"GameId"};
    static constexpr Text GameInstallMode{"GameInstallMode"};
    static constexpr Property<bool> GameIsTestflight{"GameIsTestflight"};
    static constexpr Property<bool> GameValidApp{"GameValidApp"};

    static constexpr Text PlatformName{"PlatformName"};
    static constexpr Text PlatformVersion{"PlatformVersion"};
    static constexpr Text DeviceLanguage{"DeviceLanguage"};
    static constexpr Text DeviceLocale{"DeviceLocale"};
    static constexpr Text DeviceCountry{"DeviceCountry"};
    static constexpr Text DeviceModel{"DeviceModel"};
    static constexpr Text DeviceMake{"DeviceMake"};
    static constexpr Text DeviceFamily{"DeviceFamily"};
    static constexpr Text DeviceVendorId{"DeviceVendorId"};
    static constexpr Text DeviceAdvertisingId{"DeviceAdvertisingId"};
    static constexpr Text DeviceAppHardwareId{"DeviceAppHardwareId"};
    static constexpr Property<bool> DeviceIsTest{"DeviceIsTest"};

    static constexpr Text InstallId{"InstallId"};
    static constexpr Text InstallDate{"InstallDate"};
    static constexpr Property<int> InstallAge{"InstallAge"};
    static constexpr Property<double> InstallTimestamp{"InstallTimestamp"};

    explicit UserProperties(IAnalyticServices& analyticServices) : analyticServices_(analyticServices) {}

    /// Null, and the value that the property already has, change nothing.
    void Set(std::string_view key, AnalyticValue value);
    template <class T>
        requires std::is_arithmetic_v<T>
    void Set(Property<T> property, std::type_identity_t<T> value) {
        Set(property.name, value);
    }
    /// Setting Location also sets LocationPrev and tracks a LocationChange.
    void Set(Text property, const std::optional<std::string>& value);

    /// None when it is unset, and, with an error in the log, when it holds another type.
    template <class T>
    std::optional<T> Get(Property<T> property) const {
        const AnalyticValue* value = Find(property.name, T{}, engine::TypeId::Of<T>());
        return value ? std::optional(std::get<T>(*value)) : std::nullopt;
    }

    /// Names the property as its setter did, not in snake case.
    engine::Event<std::string_view> PropertyChanged;
    /// What has been set since the last event; the hub takes it.
    AnalyticValues ChangedProps;

private:
    const AnalyticValue* Find(std::string_view key, const AnalyticValue& like, engine::TypeId type) const;

    IAnalyticServices& analyticServices_;
    AnalyticValues store_;
};

}  // namespace kivo
