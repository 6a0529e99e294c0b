#pragma once

#include <vector>

#include "template/widgets/on_off_button.h"

namespace kivo {
class IScreenManager;
}

namespace veyra {

class VeyraSettingDataController;

/// The gear button: it opens the settings popup, or unfolds three switches below itself.
class VeyraSettingButtonView final : public engine::Component {
public:
    engine::Handle<engine::Button> SettingButton;
    // The switches and their backing are needed even where they never unfold.
    engine::Handle<VeyraOnOffButton> MusicButton;
    engine::Handle<VeyraOnOffButton> SoundButton;
    engine::Handle<VeyraOnOffButton> VibrateButton;
    engine::Handle<engine::RectTransform> BG;
    /// In the order in which they appear.
    std::vector<engine::Handle<engine::RectTransform>> ButtonList;
    bool IsDropdown = false;

    bool IsDropped() const { return isDropped_; }
    /// Folds it up at once.
    void InitDropdown();
    /// Shows the player's settings on the switches.
    void InitButton();

private:
    void OnCreate() override;
    void OnClick();
    // Each flips its setting.
    void OnClickSoundButton();
    void OnClickMusicButton();
    void OnVibrationButton();
    engine::Task<> Unfold();
    engine::Task<> Fold();

    kivo::IScreenManager* screenManager_ = nullptr;
    VeyraSettingDataController* settings_ = nullptr;
    bool isDropped_ = false;
    engine::Task<> folding_;

    DESCRIBE(VeyraSettingButtonView, (Component), SettingButton, MusicButton, SoundButton, VibrateButton, BG,
             ButtonList, IsDropdown)
};

}  // namespace veyra
