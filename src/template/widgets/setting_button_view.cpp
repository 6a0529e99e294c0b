/*
 * Wires the gear and its three switches to the settings controller. A click on the gear either
 * opens the popup or starts a fold or unfold task, chosen by `isDropped_`, which changes only when
 * such a task ends. The switches keep no setting of their own: after each flip InitButton reads
 * all three back from the controller.
 */
#include "template/widgets/setting_button_view.h"

#include <ranges>

#include "engine/animation/transform_tweens.h"
#include "framework/injection/dependency_container.h"
#include "framework/screens/screen_manager.h"
#include "template/settings/setting_data_controller.h"
#include "template/settings/setting_popup.h"

namespace veyra {
namespace {

using engine::Ease;

constexpr float kBackingSeconds = 0.4f;
constexpr float kSwitchSeconds = 0.15f;
constexpr float kSecondsBetweenSwitches = 0.1f;

}  // namespace

void VeyraSettingButtonView::InitDropdown() {
    isDropped_ = false;
    // Tweens go first, since one still running would overwrite the scales set here.
    engine::KillTweens(BG.GetLifetime());
    BG->SetLocalScale({1, 0, 1});
    for (const auto& button : ButtonList) {
        engine::KillTweens(button.GetLifetime());
        button->SetLocalScale(engine::Vec3(0));
    }
}

void VeyraSettingButtonView::InitButton() {
    SoundButton->SetOnOff(settings_->IsSoundOn());
    MusicButton->SetOnOff(settings_->IsMusicOn());
    VibrateButton->SetOnOff(settings_->IsVibrationOn());
}

void VeyraSettingButtonView::OnCreate() {
    kivo::IDependencyContainer& container = kivo::GetCurrentContainer();
    // Both pointers must be set before InitButton below, which reads `settings_`.
    screenManager_ = &container.Resolve<kivo::IScreenManager>();
    settings_ = &container.Resolve<VeyraSettingDataController>();

    SettingButton->onClick.Add({this, &VeyraSettingButtonView::OnClick});
    // Also where they never unfold: a game may show them some other way.
    MusicButton->Button().onClick.Add({this, &VeyraSettingButtonView::OnClickMusicButton});
    SoundButton->Button().onClick.Add({this, &VeyraSettingButtonView::OnClickSoundButton});
    VibrateButton->Button().onClick.Add({this, &VeyraSettingButtonView::OnVibrationButton});
    InitDropdown();
    InitButton();
}

void VeyraSettingButtonView::OnClickSoundButton() {
    settings_->SetSoundOnOff();
    InitButton();
}

void VeyraSettingButtonView::OnClickMusicButton() {
    settings_->SetMusicOnOff();
    InitButton();
}

void VeyraSettingButtonView::OnVibrationButton() {
    settings_->SetVibrationOnOff();
    InitButton();
}

void VeyraSettingButtonView::OnClick() {
    if (!IsDropdown) {
        screenManager_->OpenScreen<VeyraSettingPopupPresenter>();
    } else if (folding_.IsDone()) {
        folding_ = isDropped_ ? Fold() : Unfold();
    }
}

engine::Task<> VeyraSettingButtonView::Unfold() {
    // With three switches a fold is done after about 0.3 seconds, but its backing tween takes 0.4.
    // The reset stops that remainder before the new tweens start.
    InitDropdown();
    // Another screen's settings button may have changed them since.
    InitButton();
    engine::ScaleY(BG, 1, kBackingSeconds).SetEase(Ease::OutBack);
    for (const auto& button : ButtonList) {
        co_await engine::Delay(kSecondsBetweenSwitches);
        engine::Scale(button, 1, kSwitchSeconds).SetEase(Ease::OutBounce);
    }
    isDropped_ = true;
}

engine::Task<> VeyraSettingButtonView::Fold() {
    engine::ScaleY(BG, 0, kBackingSeconds).SetEase(Ease::InBack);
    // Backwards, so the switch that came last leaves first.
    for (const auto& button : ButtonList | std::views::reverse) {
        engine::Scale(button, 0, kSwitchSeconds).SetEase(Ease::InBack);
        co_await engine::Delay(kSecondsBetweenSwitches);
    }
    isDropped_ = false;
}

}  // namespace veyra
