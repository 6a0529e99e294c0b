/*
 * Declares recording versions of the analytics clients, so that a run can be checked by what it
 * sent. Firebase and Adjust answer nothing by themselves. ByteBrew and Facebook also keep a flag
 * for whether they have started, which turns true in a delayed callback and not during the call
 * that asks for it.
 */
#pragma once

#include "sdk/clients/adjust_client.h"
#include "sdk/clients/byte_brew_client.h"
#include "sdk/clients/facebook_client.h"
#include "sdk/clients/firebase_clients.h"

namespace sdk {

// Each writes what it is sent to the AnalyticsJournal.

class FirebaseAnalyticsStandIn final : public IFirebaseAnalyticsClient {
public:
    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
};

class AdjustStandIn final : public IAdjustClient {
public:
    void InitSdk(const AdjustConfig& config) override;
    void TrackEvent(const AdjustEvent& event) override;
    void TrackAdRevenue(const AdjustAdRevenue& revenue) override;
    void RequestAppTrackingAuthorization() override;

    /// Nothing attributes an install here, unless a test calls this.
    engine::Callback<const std::optional<AdjustAttribution>&> attributionChanged;
};

// Events are recorded whether or not Initialize has ended, as none of the methods checks the flag.
class ByteBrewStandIn final : public IByteBrewClient, public engine::Owner {
public:
    void AddComponentTo(engine::SceneObject& object) override;
    void Initialize() override;
    bool IsInitialized() const override { return isInitialized_; }

    void NewCustomEvent(const std::string& name, const Parameters& parameters) override;
    void SetCustomUserDataAttribute(const std::string& key, const Attribute& value) override;
    void TrackAdEvent(const AdEvent& event) override;

    void RemoteConfigsUpdated(engine::Callback<> onUpdated) override;
    std::string GetRemoteConfigForKey(const std::string& key, const std::string& defaultValue) const override;

private:
    // Set once after Initialize and not cleared again.
    bool isInitialized_ = false;
};

class FacebookStandIn final : public IFacebookClient, public engine::Owner {
public:
    bool IsInitialized() const override { return isInitialized_; }
    void Init(engine::Callback<> onEnded, engine::Callback<bool> onHide) override;
    void ActivateApp() override;

private:
    // Holds the result of the latest Init to end, so a second Init can turn it back to false if
    // the Script then says so.
    bool isInitialized_ = false;
};

}  // namespace sdk
