/*
 * Fills a notification popup from its model and turns button presses into the model's callbacks.
 * BindData sets the texts, wires the buttons and shows the button group for the model's type. Both
 * confirm buttons go through Confirm, which closes the popup before it runs the chosen action;
 * cancel goes straight to CloseView.
 */
#include "framework/screens/notice/notification_popup.h"

#include "framework/audio/audio_service.h"

namespace kivo {
namespace {

constexpr const char* kClickSound = "button_click";

}  // namespace

NotificationPopupPresenter::NotificationPopupPresenter(SignalBus& signalBus, ILogService& logService,
                                                       IAudioService& audioManager)
    : BasePopupPresenter(signalBus, logService), audioManager_(audioManager) {}

engine::Task<> NotificationPopupPresenter::BindData(std::shared_ptr<NotificationPopupModel> model) {
    // The click listeners belong to this renewed lifetime, so binding again does not leave those
    // of the earlier model answering too.
    const engine::Lifetime binding = listening_.Renew();
    View().btnOk->onClick.Add({binding, [this, model] { Confirm(model->OkAction); }});
    View().btnOkNotice->onClick.Add({binding, [this, model] { Confirm(model->OkNoticeAction); }});
    View().btnCancel->onClick.Add({binding, [this] { CloseView(); }});
    View().txtTitle->text = model->Title;
    View().txtContent->text = model->Content;
    View().noticeObj->SetActive(model->Type == NotificationType::Option);
    View().closeObj->SetActive(model->Type == NotificationType::Close);
    return {};
}

void NotificationPopupPresenter::CloseView() {
    audioManager_.PlaySound(kClickSound);
    BasePopupPresenter::CloseView();
    // The local copy keeps the model alive while its callbacks run.
    if (const auto model = model_) {
        model->CloseAction();
        model->CancelAction();
    }
}

void NotificationPopupPresenter::Confirm(const engine::Callback<>& action) {
    audioManager_.PlaySound(kClickSound);
    CloseView();
    action();
}

}  // namespace kivo
