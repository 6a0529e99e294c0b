/*
 * Shows the race as one lane per racer, with bars and numbers that run from the last opening's
 * scores to the present ones. OnViewReady wires the view and fills the lanes, which also makes the
 * racers up; BindData then advances the race and starts the animations. Those tweens share one
 * lifetime, tweens_, which is renewed at each binding and ended in Dispose.
 */
#include "template/racing/racing_event_screen.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "framework/time/auto_cooldown_timer.h"
#include "framework/time/format_number_helper.h"
#include "template/racing/event_racing_data_controller.h"

namespace veyra {
namespace {

using Presenter = VeyraRacingEventScreenPresenter;

constexpr float kAdvanceSeconds = 1;

}  // namespace

void Presenter::OnViewReady() {
    VeyraBasePopupPresenter::OnViewReady();
    View().closeButton->onClick.Add({this, &Presenter::OnClickClose});
    // Tied to the view's lifetime, because ShowTimeLeft writes to the view.
    timer_->CountDown(race_.RemainSecond(), {View().GetLifetime(), [this] { ShowTimeLeft(); }});
    for (int i = 0; i < std::ssize(View().playerSliders); ++i) {
        View().playerSliders[i]->InitView(race_.GetPlayerData(i), i,
                                          {this, &Presenter::CheckRacingEventComplete});
    }
}

engine::Task<> Presenter::BindData() {
    // A fresh lifetime, so that tweens left from an earlier binding do not write to the same bars
    // and texts.
    tweens_.Renew();
    // With days to go the timer's first tick is an hour away.
    ShowTimeLeft();
    ShowPlayer();
    for (const auto& [index, advance] : race_.SimulatePlayerScore()) {
        VeyraRacingRowView& row = *View().playerSliders.at(index);
        row.progressSlider->SetValue(ShareOf(advance.oldScore));
        ShowScoreChange(row, advance.oldScore, advance.newScore);
        // An opponent may have gained nothing, and then the values set above are final.
        if (advance.newScore <= advance.oldScore) continue;
        Fill(*row.progressSlider, ShareOf(advance.oldScore),
             std::min(ShareOf(advance.newScore), race_.RacingMaxProgression()));
    }
    for (const auto& row : View().playerSliders) row->CheckStatus();
    CheckRacingEventComplete();
    return {};
}

void Presenter::Dispose() {
    VeyraBasePopupPresenter::Dispose();
    // The tweens hold references to rows and sliders, so they must not run on after the screen is
    // disposed of.
    tweens_.End();
}

void Presenter::ShowTimeLeft() {
    const auto seconds = static_cast<double>(std::max<std::int64_t>(race_.RemainSecond(), 0));
    View().countDownText->text =
        kivo::FormatNumberHelper::ToShortTimeString(engine::TimeSpan::FromSeconds(seconds));
}

void Presenter::ShowPlayer() {
    // Read before the update overwrites it. If 100 was shown last and the balance is 150, this
    // opening runs from 100 to 150, and the next starts at 150.
    const int oldScore = race_.YourOldShowScore();
    race_.UpdateUserOldShowScore();
    const int newScore = race_.YourNewScore();

    VeyraRacingEventScreenView& view = View();
    VeyraRacingRowView& row = *view.playerSliders.at(race_.YourIndex());
    view.userCurrentAmountText->text = fmt::format("{}/{}", newScore, race_.RacingScoreMax());
    view.progressSlider->SetValue(ShareOf(oldScore));
    row.progressSlider->SetValue(std::min(ShareOf(oldScore), race_.RacingMaxProgression()));
    ShowScoreChange(row, oldScore, newScore);
    if (newScore <= oldScore) return;
    Fill(*view.progressSlider, ShareOf(oldScore), ShareOf(newScore));
    Fill(*row.progressSlider, ShareOf(oldScore), ShareOf(newScore));
}

void Presenter::ShowScoreChange(VeyraRacingRowView& row, int oldScore, int newScore) {
    // A gain starts from the old score and counts up. A loss, say from 100 to 80, shows 80 at once
    // with no animation.
    row.ShowScore(std::min(oldScore, newScore));
    if (newScore <= oldScore) return;
    engine::TweenValue(&row, oldScore, newScore, kAdvanceSeconds, [&row](int score) { row.ShowScore(score); })
        .Unscaled()
        .OwnedBy(tweens_.Get());
}

void Presenter::Fill(engine::Slider& bar, float from, float to) {
    engine::TweenValue(&bar, from, to, kAdvanceSeconds, [&bar](float share) { bar.SetValue(share); })
        .Unscaled()
        .OwnedBy(tweens_.Get());
}

float Presenter::ShareOf(int score) const {
    // Both sides are cast because 50 / 200 in integers would be 0, not 0.25. The maximum is at
    // least 1, so there is no division by zero.
    return static_cast<float>(score) / static_cast<float>(race_.RacingScoreMax());
}

}  // namespace veyra
