/*
 * Imitates MAX by keeping simulated ads under their format and unit id, and by turning their
 * events into the per-format callbacks that the game listens to. Banners and MRECs live as views
 * from Create to Destroy. A full-screen ad moves through the stock: Load reserves a place,
 * OnLoadEnded fills or frees it, and Show takes the ad out. Relay joins an ad's events to the
 * callbacks, and ReportOn builds what they are told.
 */
#include "sdk/stand_ins/max_stand_in.h"

#include <array>

#include "sdk/stand_ins/script.h"
#include "sdk/stand_ins/test_ad.h"

namespace sdk {

namespace {

constexpr const char* kMax = "max";
/// In the order of AdFormat.
constexpr std::array kFormatLabels{"BANNER", "MREC", "INTER", "REWARDED", "APPOPEN", "NATIVE"};

// Splits the formats in two: these are kept in views_, the others in stock_.
bool IsView(AdFormat format) {
    return format == AdFormat::Banner || format == AdFormat::Mrec;
}

double Now() {
    return engine::Time().Seconds(engine::TimeBase::Real);
}

MaxReport ReportOn(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    // The revenue is scripted in millionths, so 12500 gives 0.0125. It is read when the report is
    // made, not when the ad loads.
    return {.adUnitId = adUnitId,
            .adInfo = MaxAdInfo{
                .adUnitIdentifier = adUnitId,
                .adFormat = kFormatLabels.at(static_cast<std::size_t>(format)),
                .networkName = "Test",
                .networkPlacement = "test",
                .placement = placement,
                .revenue = static_cast<double>(engine::System<Script>().revenueMicros) / 1e6,
            }};
}

}  // namespace

template <class... Args>
void MaxStandIn::Relay(engine::Event<Args...>& from, MaxCallbacks::Event MaxCallbacks::* to, const Key& key,
                       const std::string& placement) {
    // The key and placement are copied into the listener, because it runs long after the caller's
    // references may have ended.
    from.Add({this, [this, to, key, placement]([[maybe_unused]] Args... args) {
                  MaxReport report = ReportOn(key.first, key.second, placement);
                  // True only for an event with a single argument that converts to a string. The
                  // fold then yields that one argument. Other arguments, such as those of a
                  // payment, are ignored.
                  if constexpr (std::is_invocable_v<void(const std::string&), Args...>)
                      report.errorMessage = (args, ...);
                  (Callbacks(key.first).*to)(report);
              }});
}

void MaxStandIn::SetSdkKey(const std::string& key) {
    NoteCall("max.SetSdkKey {}", key);
}

void MaxStandIn::InitializeSdk() {
    NoteCall("max.InitializeSdk");
    Later({this, [this] { isInitialized_ = true; }});
}

float MaxStandIn::ScreenDensity() const {
    // The qualifier is needed: without it the name would find this method, which would call itself
    // without end.
    return sdk::ScreenDensity();
}

void MaxStandIn::Create(AdFormat format, const std::string& adUnitId, AdAnchor position) {
    const Key key{format, adUnitId};
    const AdUnit unit{kMax, format, adUnitId};
    unit.Note("Create");
    const AdSize size = format == AdFormat::Mrec ? kMediumRectangleSize : kBannerSize;
    // A second Create for the same format and unit replaces the earlier view.
    SimulatedAdView& view = *(views_[key] = std::make_shared<SimulatedAdView>(unit, size, position));
    Relay(view.loaded, &MaxCallbacks::loaded, key);
    Relay(view.failedToLoad, &MaxCallbacks::loadFailed, key);
    Relay(view.clicked, &MaxCallbacks::clicked, key);
    Relay(view.paid, &MaxCallbacks::revenuePaid, key);
    // Hidden before it loads, so that a finished load does not put it on screen before Show. The
    // listeners are joined first so that they miss no event of the load.
    view.Hide();
    view.LoadAd({});
}

void MaxStandIn::Hide(AdFormat format, const std::string& adUnitId) {
    if (auto* view = FindView(format, adUnitId)) view->Hide();
}

void MaxStandIn::Destroy(AdFormat format, const std::string& adUnitId) {
    // The view is destroyed before its entry is erased, since FindView gives a pointer that the
    // map may be the last to keep alive.
    if (auto* view = FindView(format, adUnitId)) view->Destroy();
    views_.erase({format, adUnitId});
}

void MaxStandIn::Load(AdFormat format, const std::string& adUnitId) {
    const Key key{format, adUnitId};
    if (IsView(format)) {
        if (auto* view = FindView(format, adUnitId)) view->LoadAd({});
    } else if (stock_.try_emplace(key).second) {
        // Reached only if the unit had no entry. A Load for a unit that is already loading or
        // ready does nothing and fires no callback.
        SimulatedFullScreenAd::Load(
            {kMax, format, adUnitId},
            {this, [this, key, startedAt = Now()](const LoadResult<IFullScreenAd>& result) {
                 OnLoadEnded(key, result, startedAt);
             }});
    }
}

void MaxStandIn::OnLoadEnded(const Key& key, const LoadResult<IFullScreenAd>& result, double startedAt) {
    const auto& [format, adUnitId] = key;
    // Whole milliseconds: a load begun at 10.0 seconds and ended at 10.25 gives 250.
    const std::int64_t latency = std::llround((Now() - startedAt) * 1000);
    if (result.error) {
        // Frees the place before the callback, so that a listener can call Load again at once. The
        // key belongs to the load's callback and not to the map, so it outlives the erased entry.
        stock_.erase(key);
        return Callbacks(format).loadFailed({adUnitId, std::nullopt, *result.error, latency});
    }
    // Stored before `loaded` fires, so that a listener finds IsReady true and can call Show
    // directly.
    stock_[key].ad = result.ad;
    MaxReport report = ReportOn(format, adUnitId, "");
    report.adInfo->latencyMillis = latency;
    Callbacks(format).loaded(report);
}

bool MaxStandIn::IsReady(AdFormat format, const std::string& adUnitId) const {
    const auto stock = stock_.find({format, adUnitId});
    // An entry without an ad is still loading. Views have no entry here, so for banners and MRECs
    // the answer is false.
    return stock != stock_.end() && stock->second.ad;
}

void MaxStandIn::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    if (IsView(format)) {
        if (auto* view = FindView(format, adUnitId)) view->Show();
        return;
    }
    if (!IsReady(format, adUnitId)) {
        MaxReport report = ReportOn(format, adUnitId, placement);
        report.errorMessage = "No ad is ready";
        // The failure goes through Later and not straight to the listener. The report is copied,
        // as the arguments do not last until then.
        return Later({this, [this, format, report] { Callbacks(format).displayFailed(report); }});
    }
    const Key key{format, adUnitId};
    // IsReady has just shown that the entry exists, which mapped() requires. Taking it out means
    // that an ad is shown once, and that the unit can load its next ad while this one is still
    // open.
    const auto ad = stock_.extract(key).mapped().ad;
    Relay(ad->opened, &MaxCallbacks::displayed, key, placement);
    Relay(ad->failedToShow, &MaxCallbacks::displayFailed, key, placement);
    Relay(ad->clicked, &MaxCallbacks::clicked, key, placement);
    Relay(ad->paid, &MaxCallbacks::revenuePaid, key, placement);
    Relay(ad->rewarded, &MaxCallbacks::receivedReward, key, placement);
    Relay(ad->closed, &MaxCallbacks::hidden, key, placement);
    // Comes after the listeners are joined, so that even an event fired during Show is passed on.
    ad->Show();
}

void MaxStandIn::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) {
    NoteCall("max.SetBannerExtraParameter {} {}={}", adUnitId, key, value);
}

void MaxStandIn::SetBannerWidth(const std::string& adUnitId, int width) {
    // Looks only among the banners, and does nothing if the unit was not created or has been
    // destroyed.
    if (auto* view = FindView(AdFormat::Banner, adUnitId)) view->SetWidth(width);
}

void MaxStandIn::SetBannerBackgroundColor(const std::string& adUnitId, engine::Color) {
    NoteCall("max.SetBannerBackgroundColor {}", adUnitId);
}

void MaxStandIn::UpdateMRecPosition(const std::string& adUnitId, engine::Vec2 topLeft) {
    if (auto* view = FindView(AdFormat::Mrec, adUnitId)) view->SetPosition(topLeft);
}

void MaxStandIn::StartMRecAutoRefresh(const std::string& adUnitId) {
    NoteCall("max.StartMRecAutoRefresh {}", adUnitId);
}

void MaxStandIn::StopMRecAutoRefresh(const std::string& adUnitId) {
    NoteCall("max.StopMRecAutoRefresh {}", adUnitId);
}

SimulatedAdView* MaxStandIn::FindView(AdFormat format, const std::string& adUnitId) const {
    const auto view = views_.find({format, adUnitId});
    return view == views_.end() ? nullptr : view->second.get();
}

}  // namespace sdk
