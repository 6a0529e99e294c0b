/*
 * Declares the handler that listens to the game's signals and feeds the analytics services. It is
 * created with its collaborators, becomes active in Initialize and goes quiet in Dispose. The
 * factory shapes the events, the data controllers supply levels, balances and counts, and three
 * handlers are virtual so that a subclass can report differently without subscribing again.
 */
#pragma once

#include <string>

#include "engine/container/entry_points.h"
#include "engine/core/task.h"
#include "framework/injection/lifecycle.h"
#include "services/analytics/analytic_value.h"
#include "template/analytics/analytic_event_factory.h"

namespace kivo {
class IAnalyticServices;
class SignalBus;
struct AdRevenueSignal;
struct InterstitialAdDisplayedSignal;
struct ScreenShowSignal;
}  // namespace kivo

namespace veyra {

class VeyraAdsController;
class VeyraDailyRewardController;
class VeyraGameSessionDataController;
class VeyraInventoryDataController;
class VeyraLevelDataController;
struct LevelEndedSignal;
struct LevelStartedSignal;
struct OnUpdateCurrencySignal;

/// Turns what happens in the game into events and user properties. Quitting counts as losing the current
/// level, marked as abandoned.
class VeyraAnalyticHandler : public kivo::IInitializable, public engine::IDisposable, public engine::Owner {
public:
    VeyraAnalyticHandler(kivo::SignalBus& signalBus, kivo::IAnalyticServices& analyticServices,
                         IAnalyticEventFactory& factory, VeyraLevelDataController& levels,
                         VeyraInventoryDataController& inventory, VeyraDailyRewardController& dailyReward,
                         VeyraGameSessionDataController& session, VeyraAdsController& ads);

    void Initialize() override;
    // Ends the lifetime that each subscription was made with; Initialize renews it.
    void Dispose() override { listening_.End(); }

protected:
    // An override replaces the whole report, including the counting of the ad's revenue, unless it
    // calls this one.
    virtual void AddRevenueHandler(const kivo::AdRevenueSignal& signal);
    // The total of interstitials is also advanced here, so an override has to take care of it.
    virtual void InterstitialAdDisplayedHandler(const kivo::InterstitialAdDisplayedSignal& signal);
    virtual void LevelEndedHandler(const LevelEndedSignal& signal);

    /// Drops a custom event that has no name.
    void Track(kivo::AnyEvent event);

private:
    // Subscribes for as long as the current lifetime of listening_ lasts, so it may be called only
    // after that has been renewed.
    template <class Signal>
    void On(auto handle);
    /// Tracks what the factory makes of the signal's placement.
    template <class Signal>
    void Report(kivo::AnyEvent (IAnalyticEventFactory::*make)(const std::string& place));

    void ListenToPlay();
    void ListenToBannersAndInterstitials();
    void ListenToRewardedAds();
    void ListenToAppOpenAds();

    void LevelStartedHandler(const LevelStartedSignal& signal);
    // Handles levels 1, 5 and 10; other levels send nothing.
    void TrackLevelMilestone(const LevelEndedSignal& signal);
    void UpdateCurrencyHandler(const OnUpdateCurrencySignal& signal);
    void ScreenShowHandler(const kivo::ScreenShowSignal& signal);
    void SetRewardedProperties(const std::string& place);
    // Finishes later than the signal that starts it, as it waits for the end of the frame.
    engine::Task<> SetDayProperties(engine::Lifetime listening);

    // Without parameters the event's properties stay unset, which differs from an empty set.
    void TrackNamed(std::string name, std::optional<kivo::AnalyticValues> parameters = {});
    void SetProperty(const std::string& name, kivo::AnalyticValue value);

    kivo::SignalBus& signalBus_;
    kivo::IAnalyticServices& analyticServices_;
    IAnalyticEventFactory& factory_;
    VeyraLevelDataController& levels_;
    VeyraInventoryDataController& inventory_;
    VeyraDailyRewardController& dailyReward_;
    VeyraGameSessionDataController& session_;
    VeyraAdsController& ads_;

    engine::LifetimeSource listening_;
    /// Of the current attempt at a level; null before the first.
    kivo::AnalyticValue uniqueId_;
    // Turns true when the application quits and is not cleared afterwards.
    bool isLevelAbandoned_ = false;

    DESCRIBE(VeyraAnalyticHandler, (kivo::IInitializable, engine::IDisposable))
};

}  // namespace veyra
