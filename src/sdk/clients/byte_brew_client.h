#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/scene/scene_object.h"

namespace sdk {

class IByteBrewClient {
public:
    using Parameters = std::vector<std::pair<std::string, std::optional<std::string>>>;
    using Attribute = std::variant<int, double, std::string, bool>;

    struct AdEvent {
        std::string placementType;
        std::string adProvider;
        std::string adUnitName;
        std::string adLocation;
        double revenue = 0;
    };

    virtual ~IByteBrewClient() = default;

    /// The client works from a component, whose object must last for the run.
    virtual void AddComponentTo(engine::SceneObject& object) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void NewCustomEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void SetCustomUserDataAttribute(const std::string& key, const Attribute& value) = 0;
    virtual void TrackAdEvent(const AdEvent& event) = 0;

    /// Fetches the remote values; `onUpdated` hears of this and of every later update.
    virtual void RemoteConfigsUpdated(engine::Callback<> onUpdated) = 0;
    virtual std::string GetRemoteConfigForKey(const std::string& key,
                                              const std::string& defaultValue) const = 0;
};

}  // namespace sdk
