#pragma once

#include <memory>

#include "engine/scene/scene_object.h"
#include "framework/screens/ui_view.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace kivo {

class UIScreenTransition;

class IScreenView : public IUIView {
public:
    virtual engine::RectTransform& GetRectTransform() const = 0;
    virtual bool IsReadyToUse() const = 0;
    /// Becomes visible, then plays the intro.
    virtual engine::Task<> Open() = 0;
    /// Plays the outro, then becomes invisible.
    virtual engine::Task<> Close() = 0;
    virtual void Hide() = 0;
    virtual void Show() = 0;
    virtual void DestroySelf() = 0;

    engine::Event<> ViewDidClose;
    engine::Event<> ViewDidOpen;
    engine::Event<> ViewDidDestroy;
};

/// The root component of every screen and popup; subclasses add handles to their widgets. A view that is not
/// open is still active, only transparent and out of the pointer's way.
class BaseView : public engine::Component, public IScreenView {
public:
    engine::RectTransform& GetRectTransform() const final;
    bool IsReadyToUse() const final { return isReadyToUse_; }
    engine::Task<> Open() override;
    engine::Task<> Close() override;
    void Hide() final { UpdateAlpha(0); }
    void Show() final { UpdateAlpha(1); }
    void DestroySelf() final { engine::Destroy(Object()); }

    /// The manager forgets a presenter in the middle of that presenter's own calls; this keeps it in being.
    void KeepAlive(std::shared_ptr<void> presenter) { presenter_ = std::move(presenter); }

protected:
    /// Before the view reports ready.
    virtual void CreatedEvent() {}
    virtual void StartEvent() {}
    /// Before ViewDidDestroy.
    virtual void OnDestroyEvent() {}

    /// Only a fully opaque view catches the pointer.
    void UpdateAlpha(float value);

    // Both default to the components on the view's own object.
    engine::Handle<engine::CanvasGroup> viewRoot_;
    engine::Handle<UIScreenTransition> screenTransition_;

private:
    void OnCreate() final;
    void OnStart() final { StartEvent(); }
    void OnDestroy() final;

    std::shared_ptr<void> presenter_;
    bool isReadyToUse_ = false;
    int timesOpened_ = 0;

    DESCRIBE(BaseView, (Component, IScreenView), viewRoot_, screenTransition_)
};

}  // namespace kivo
