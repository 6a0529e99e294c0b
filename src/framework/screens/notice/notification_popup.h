/*
 * Declares a notification popup as a model of texts and callbacks, a view of scene handles, and a
 * presenter that joins them. A caller fills the model and opens the presenter with it; the
 * presenter copies the texts into the view and calls back into the model when a button is pressed.
 */
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/screens/base_screen_presenter.h"

namespace kivo {

class IAudioService;

/// One button, or a choice between two.
enum class NotificationType { Close, Option };

struct NotificationPopupModel {
    std::string Title;
    std::string Content;
    NotificationType Type = NotificationType::Close;
    // Each confirm button has its own callback: OkAction answers btnOk, and OkNoticeAction answers
    // btnOkNotice.
    engine::Callback<> OkAction;
    engine::Callback<> OkNoticeAction;
    /// These two run however the notice is closed, before the others.
    engine::Callback<> CancelAction;
    engine::Callback<> CloseAction;
};

class NotificationPopupUIView final : public BaseView {
public:
    engine::Handle<engine::Text> txtTitle;
    engine::Handle<engine::Text> txtContent;
    engine::Handle<engine::Button> btnOk;
    engine::Handle<engine::Button> btnOkNotice;
    engine::Handle<engine::Button> btnCancel;
    // BindData activates noticeObj for Option and closeObj for Close, so one of the two shows at a
    // time.
    engine::Handle<engine::SceneObject> noticeObj;
    engine::Handle<engine::SceneObject> closeObj;

    DESCRIBE(NotificationPopupUIView, (BaseView), txtTitle, txtContent, btnOk, btnOkNotice, btnCancel,
             noticeObj, closeObj)
};

class NotificationPopupPresenter final
    : public BasePopupPresenter<NotificationPopupUIView, NotificationPopupModel> {
public:
    static auto Attributes() {
        return PopupInfoAttribute{"UIPopupNotice", /*IsEnableBlur=*/true, /*IsCloseWhenTapOutside=*/false,
                                  /*IsOverlay=*/true};
    }

    NotificationPopupPresenter(SignalBus& signalBus, ILogService& logService, IAudioService& audioManager);

    engine::Task<> BindData(std::shared_ptr<NotificationPopupModel> model) override;
    void CloseView() override;
    // Ends the lifetime that the click listeners of BindData are bound to.
    void Dispose() override { listening_.End(); }

private:
    void Confirm(const engine::Callback<>& action);

    IAudioService& audioManager_;
    engine::LifetimeSource listening_;

    DESCRIBE(NotificationPopupPresenter, (BasePopupPresenter))
};

}  // namespace kivo
