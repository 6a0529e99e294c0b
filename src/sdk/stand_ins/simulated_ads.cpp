/*
 * Acts out banners, full-screen ads and native overlays with TestAd placeholders. Loads go through
 * RequestFill, which decides the outcome from the script and answers some frames later. A view
 * then keeps its placeholder in step with its flags through Refresh, while a full-screen ad runs
 * once as the coroutine Play. A native overlay wraps a view and passes its events on. Both kinds
 * report impressions through CountImpression.
 */
#include "sdk/stand_ins/simulated_ads.h"

#include <nlohmann/json.hpp>

#include "engine/core/console.h"
#include "engine/core/enum_name.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "sdk/stand_ins/script.h"
#include "sdk/stand_ins/test_ad.h"

namespace sdk {

namespace {

using engine::System;

/// Longer than the remote configuration takes, so that no ad is ready before its pacing has arrived.
constexpr int kLoadFrames = 6;

bool FailsToShow(const AdUnit& unit) {
    return System<Script>().OutcomeOf(unit.network) == Script::Ads::FailToShow;
}

// Raises impression first and paid second. Revenue of 2500 micros appears as 0.0025 dollars in the
// JSON, while paid gets the 2500 unchanged.
void CountImpression(const AdUnit& unit, IAd& ad) {
    const std::int64_t micros = System<Script>().revenueMicros;
    const double dollars = static_cast<double>(micros) / 1e6;
    ad.impression(engine::Json{
        {"currency", "USD"},
        {"revenueUSD", dollars},
        {"revenue", dollars},
        {"precision", "estimated"},
        {"adType", engine::ToLower(engine::EnumName(unit.format))},
        {"ad_unit_id", unit.id},
        {"network", {{"name", "Test"}, {"adapter", "Test"}, {"ad_unit_id", unit.id}}},
    }
                      .dump());
    ad.paid({micros, "USD"});
}

template <class Ad, class Interface>
void LoadSimulated(const AdUnit& unit, LoadCallback<Interface> onEnded) {
    // The ad object is created only when the answer arrives, and only if there is no error;
    // otherwise the callback gets a null ad with the message.
    RequestFill(unit, {engine::WholeRun(), [unit, onEnded](const std::optional<std::string>& error) {
                           onEnded({error ? nullptr : std::make_shared<Ad>(unit), error});
                       }});
}

void TakeDown(const engine::Handle<TestAd>& placeholder) {
    // Callers may pass an empty handle, as a view that is hidden or not yet filled does.
    if (!placeholder) return;
    placeholder->Object().SetActive(false);
    engine::Destroy(placeholder->Object());
}

}  // namespace

void AdUnit::Note(std::string_view call) const {
    NoteCall("{}.{} {} {}", network, call, engine::EnumName(format), id);
}

void RequestFill(const AdUnit& unit, engine::Callback<const std::optional<std::string>&> onEnded) {
    unit.Note("Load");
    // Only NoFill fails here. FailToShow still loads and comes to light when the ad is shown. The
    // outcome is fixed at the request, so changing the script during the wait does not alter this
    // answer.
    const bool isFilled = System<Script>().OutcomeOf(unit.network) != Script::Ads::NoFill;
    const auto error = isFilled ? std::nullopt : std::optional<std::string>("No fill");
    Later({engine::WholeRun(), [onEnded, error] { onEnded(error); }}, kLoadFrames);
}

SimulatedAdView::~SimulatedAdView() {
    TakeDown(placeholder_);
}

void SimulatedAdView::LoadAd(const AdRequest& request) {
    for (const auto& [key, value] : request.extras) NoteCall("{}.Extra {}={}", unit_.network, key, value);
    RequestFill(unit_, {this, &SimulatedAdView::OnLoadEnded});
}

void SimulatedAdView::OnLoadEnded(const std::optional<std::string>& error) {
    // A listener may let go of the last reference to this view; the local one keeps it alive until
    // the events have returned.
    const auto keptAlive = shared_from_this();
    if (error) return failedToLoad(*error);
    Fill();
    loaded();
}

void SimulatedAdView::Fill() {
    isFilled_ = true;
    // Each fill is a new ad and so earns one impression of its own.
    isCounted_ = false;
    Refresh();
}

void SimulatedAdView::SetPosition(const AdPosition& position) {
    position_ = position;
    Refresh();
}

void SimulatedAdView::SetWidth(int width) {
    size_.width = width;
    Refresh();
}

void SimulatedAdView::Show() {
    unit_.Note("Show");
    isHidden_ = false;
    Refresh();
}

void SimulatedAdView::Hide() {
    unit_.Note("Hide");
    isHidden_ = true;
    Refresh();
}

void SimulatedAdView::Destroy() {
    unit_.Note("Destroy");
    // Ends what is bound to this view, such as an impression still waiting for its frame, before
    // the placeholder goes.
    EndLifetime();
    isFilled_ = false;
    Refresh();
}

// Every change of state ends here, so what is on screen follows from the flags and the script
// alone. Emptying placeholder_ on the way out makes the next visible refresh open a new one.
void SimulatedAdView::Refresh() {
    if (!isFilled_ || isHidden_ || FailsToShow(unit_)) return TakeDown(std::exchange(placeholder_, nullptr));
    if (!placeholder_) {
        placeholder_ = TestAd::Open(unit_.format, unit_.network);
        // Added only when a placeholder is opened, so repeated refreshes do not multiply clicks.
        // The temporary shared pointer holds the view while its listeners run.
        placeholder_->btnAd->onClick.Add({this, [this] { shared_from_this()->clicked(); }});
    }
    placeholder_->Place(size_, position_);
    // The first visible refresh after a fill counts the impression; moving, resizing, or hiding
    // and showing again does not. It is reported a frame later, so listeners are not called from
    // inside Show or Fill.
    if (std::exchange(isCounted_, true)) return;
    Later({this, [this] { CountImpression(unit_, *shared_from_this()); }});
}

void SimulatedFullScreenAd::Load(const AdUnit& unit, LoadCallback<IFullScreenAd> onEnded) {
    LoadSimulated<SimulatedFullScreenAd, IFullScreenAd>(unit, std::move(onEnded));
}

void SimulatedFullScreenAd::Show() {
    unit_.Note("Show");
    // Marks the ad as spent at once but passes on the earlier state: the first Show plays, and a
    // second one ends in failedToShow.
    Play(engine::WholeRun(), shared_from_this(), std::exchange(isSpent_, true));
}

void SimulatedFullScreenAd::Destroy() {
    unit_.Note("Destroy");
    isSpent_ = true;
    EndLifetime();
}

// Holds the ad by shared pointer, so it outlives a caller that drops it while it is on screen.
engine::Task<> SimulatedFullScreenAd::Play(engine::Lifetime /*run*/,
                                           std::shared_ptr<SimulatedFullScreenAd> ad, bool wasSpent) {
    co_await engine::NextFrame();
    if (const auto obstacle = ad->FindObstacle(wasSpent)) {
        co_return ad->Report([&] { ad->failedToShow(*obstacle); });
    }

    const engine::Handle<TestAd> placeholder = TestAd::Open(ad->unit_.format, ad->unit_.network);
    engine::LifetimeSource onScreen;
    // Time is held until the close button ends onScreen, which is why the loop below counts in
    // unscaled time.
    engine::Time().Hold(onScreen.Get());
    placeholder->btnCloseAd->onClick.Add({onScreen.Get(), [&] { onScreen.End(); }});
    placeholder->btnAd->onClick.Add({onScreen.Get(), [&] { ad->Report([&] { ad->clicked(); }); }});
    ad->Report([&] { ad->opened(); });
    ad->Report([&] { CountImpression(ad->unit_, *ad); });

    bool owesReward = ad->unit_.format == AdFormat::Rewarded;
    // With frames of 0.5 seconds, watched reaches 3 after six of them: the countdown shows zero,
    // rewarded is raised, and the exchange keeps it from being raised again. Closing at 2.5
    // seconds leads to closed without a reward.
    for (double watched = 0; onScreen.Get().IsAlive(); watched += engine::Time().UnscaledDelta()) {
        if (owesReward)
            placeholder->ShowCountdown(std::max(kSecondsToReward - watched, 0.0), kSecondsToReward);
        if (watched >= kSecondsToReward && std::exchange(owesReward, false))
            ad->Report([&] { ad->rewarded(); });
        co_await engine::NextFrame();
    }
    // The placeholder goes before closed is reported, so a listener already finds this ad gone
    // from the screen.
    TakeDown(placeholder);
    ad->Report([&] { ad->closed(); });
}

std::optional<std::string> SimulatedFullScreenAd::FindObstacle(bool wasSpent) const {
    if (wasSpent) return "The ad has already been used";
    if (TestAd::FullScreenFormat()) return "Another ad is on the screen";
    if (FailsToShow(unit_)) return "The ad failed to show";
    return std::nullopt;
}

void SimulatedFullScreenAd::Report(const std::function<void()>& report) const {
    // A listener's error must not leave the ad on the screen for good.
    if (GetLifetime().IsAlive()) engine::LogFailureOf(report);
}

void SimulatedNativeOverlayAd::Load(const AdUnit& unit, LoadCallback<INativeOverlayAd> onEnded) {
    LoadSimulated<SimulatedNativeOverlayAd, INativeOverlayAd>(unit, std::move(onEnded));
}

SimulatedNativeOverlayAd::SimulatedNativeOverlayAd(const AdUnit& unit)
    : unit_(unit), view_(std::make_shared<SimulatedAdView>(unit, kMediumRectangleSize, AdAnchor::Center)) {
    // Starts hidden, so rendering a template shows nothing until Show is called. This call is
    // announced through the script like any other Hide.
    view_->Hide();
    view_->clicked.Add({this, [this] { clicked(); }});
    view_->impression.Add({this, [this](const std::string& data) { impression(data); }});
    view_->paid.Add({this, [this](const AdValue& value) { paid(value); }});
}

void SimulatedNativeOverlayAd::RenderTemplate(const NativeTemplateStyle& style, AdAnchor position) {
    NoteCall("{}.RenderTemplate {} {}", unit_.network, style.templateId, engine::EnumName(position));
    view_->SetPosition(position);
    // Uses Fill and not LoadAd, because the ad was loaded before this object existed. Rendering
    // again allows another impression.
    view_->Fill();
}

}  // namespace sdk
