#include "template/screens/loading/loading_screen_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text.h"

namespace veyra {
namespace {

/// The part of the remaining way that the bar covers in a second, at its starting speed.
constexpr float kCatchUpRate = 5;
constexpr float kLooksFull = 0.999f;

}  // namespace

engine::Task<> VeyraLoadingScreenView::CompleteLoading() {
    Progress = 1;
    co_await engine::WaitUntil([this] { return visibleProgress_ >= kLooksFull; });
}

void VeyraLoadingScreenView::ShowFailure(std::string_view reason) {
    LoadingText = "Loading failed";
    if (failureNotice) failureNotice->SetActive(true);
    if (failureReason) failureReason->text = reason;
}

void VeyraLoadingScreenView::Update() {
    visibleProgress_ +=
        (Progress - visibleProgress_) * std::min(kCatchUpRate * engine::Time().UnscaledDelta(), 1.0f);
    LoadingSlider->SetValue(visibleProgress_);
    if (loadingProgressTxt && !LoadingText.empty()) {
        loadingProgressTxt->text = engine::FormatText(LoadingText, std::lrint(visibleProgress_ * 100));
    }
}

}  // namespace veyra
