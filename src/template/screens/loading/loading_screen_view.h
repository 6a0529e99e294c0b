#pragma once

#include <string>
#include <string_view>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/screens/base_view.h"

namespace veyra {

/// A bar that glides after the progress it is given.
class VeyraLoadingScreenView : public kivo::BaseView {
public:
    engine::Handle<engine::Slider> LoadingSlider;
    /// Optional.
    engine::Handle<engine::Text> loadingProgressTxt;
    /// Optional: shown when the start-up has failed. Without it the text says so.
    engine::Handle<engine::SceneObject> failureNotice;
    /// Optional: says on the notice what went wrong.
    engine::Handle<engine::Text> failureReason;

    /// 0..1.
    float Progress = 0;
    /// A pattern for the per cent, such as "Loading {0}%".
    std::string LoadingText;

    /// Fills the bar, and ends when it looks full.
    engine::Task<> CompleteLoading();
    void ShowFailure(std::string_view reason);

protected:
    void Update() override;

private:
    float visibleProgress_ = 0;

    DESCRIBE(VeyraLoadingScreenView, (BaseView), LoadingSlider, loadingProgressTxt, failureNotice,
             failureReason)
};

}  // namespace veyra
