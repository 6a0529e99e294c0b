/*
 * Turns quest status signals into toasts that slide in and out one after another. The signal
 * handler filters the news and queues a copy of the quest's record. One task, kept in showing_,
 * drains that queue and waits for each toast to end before it takes the next. A completed quest
 * gets a second sequence that runs beside the slide, to fill the bar and swap the look while the
 * panel rests.
 */
#include "template/quests/quest_notification_view.h"

#include "engine/animation/transform_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "framework/audio/audio_service.h"
#include "framework/screens/load_image_helper.h"
#include "framework/screens/screen_manager.h"
#include "framework/signals/signal_bus.h"
#include "template/features/game_features_setting.h"
#include "template/quests/popup/quest_popup.h"
#include "template/screens/cell_sprite.h"
#include "template/session/game_session_data_controller.h"
#include "template/widgets/show_objects.h"

namespace veyra {
namespace {

using Notification = VeyraQuestNotificationView;

constexpr float kSlideSeconds = 1;
constexpr float kStaySeconds = 3;
constexpr float kFillSeconds = 0.5f;
constexpr float kPunchSeconds = 0.75f;

template <class T>
T& Service() {
    return kivo::GetCurrentContainer().Resolve<T>();
}

const QuestSystemConfig& Config() {
    return Service<GameFeaturesSetting>().questSystemConfig;
}

}  // namespace

void Notification::OnCreate() {
    startPosition_ = popup->AnchoredPosition();
    stopPosition_ = destination->AnchoredPosition();
}

void Notification::OnStart() {
    btn->onClick.Add({this, [] { Service<kivo::IScreenManager>().OpenScreen<VeyraQuestPopupPresenter>(); }});
    Service<kivo::SignalBus>().Subscribe<QuestStatusChangedSignal>(
        {this, &Notification::OnQuestStatusChanged});
}

void Notification::OnQuestStatusChanged(const QuestStatusChangedSignal& signal) {
    const VeyraQuestController& quest = *signal.QuestController;
    // Changes that come while OpenTime() is below the threshold are dropped, not kept for later.
    if (Service<VeyraGameSessionDataController>().OpenTime() < Config().showNotificationAfterSession) return;
    if (quest.Record.HasTag(QuestRecord::kChestTag)) return;
    // The flags must match a mask exactly: 1 | 2 = 3 for a quest that has just appeared, 7 once
    // Completed is added. A quest that is started but not shown (1), or already collected (15),
    // raises no toast.
    if (quest.Status() != QuestStatus::NotCompleted && quest.Status() != QuestStatus::NotCollected) return;

    actionQueue_.push({quest.Record, quest.Has(QuestStatus::Completed)});
    // While a drain is running the push is enough, since its loop tests the queue again after each
    // toast. A second drain would move the same panel at the same time.
    if (showing_.IsDone()) showing_ = ShowWaitingToasts();
}

engine::Task<> Notification::ShowWaitingToasts() {
    for (; !actionQueue_.empty(); actionQueue_.pop()) co_await Show(actionQueue_.front()).Ended();
}

engine::Task<> Notification::Show(Toast toast) {
    const IReward& reward = toast.record.SingleReward();
    txtName->text = toast.record.Name;
    slider->SetValue(0);
    // Awaited before the panel moves, so that it does not slide in with the previous reward's
    // picture.
    co_await LoadCellSprite(this, Service<kivo::LoadImageHelper>(), imgReward, reward.Image());
    txtReward->text = std::to_string(reward.Value());
    ShowLook(false);
    if (toast.isCompleted) Celebrate();

    co_await engine::Sequence(this)
        .Append(engine::MoveAnchored(*popup, stopPosition_, kSlideSeconds).SetEase(engine::Ease::OutBack))
        .AppendInterval(kStaySeconds)
        .Append(engine::MoveAnchored(*popup, startPosition_, kSlideSeconds).SetEase(engine::Ease::InBack))
        .Unscaled();
}

void Notification::Celebrate() {
    const std::string& sound = Config().questNotificationSoundKey;
    if (!sound.empty()) Service<kivo::IAudioService>().PlaySound(sound);

    // Not awaited by Show, so its times must fit inside the slide's: the fill starts at 1 s, when
    // the panel has arrived, the punch runs from 1.5 s to 2.25 s, and the panel leaves at 1 + 3 =
    // 4 s.
    engine::Sequence(this)
        .AppendInterval(kSlideSeconds)
        .Append(engine::Slide(*slider, 1, kFillSeconds))
        .AppendCallback({this, [this] { ShowLook(true); }})
        .Append(
            engine::PunchScale(popup, engine::Vec3(1.f / 3), kPunchSeconds, {.vibrato = 0, .elasticity = 0}))
        .Unscaled();
}

void Notification::ShowLook(bool isCompleted) {
    ShowObjects(normalObjects, !isCompleted);
    ShowObjects(completedObjects, isCompleted);
}

}  // namespace veyra
