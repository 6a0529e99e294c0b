#pragma once

#include <memory>
#include <string>

#include "engine/container/entry_points.h"
#include "engine/scene/scene_object.h"
#include "framework/screens/ui_view.h"

namespace kivo {

enum class ScreenStatus { Opened, Closed, Hide, Destroyed };

/// The class marker of a screen's presenter, inherited by its subclasses:
///
///     static auto Attributes() { return kivo::ScreenInfoAttribute{"HomeScreenView"}; }
struct ScreenInfoAttribute {
    /// The key of the view's template, or the name of a view that is part of the scene.
    std::string AddressableScreenPath;
};

/// The class marker of a popup's presenter. Of its flags only IsOverlay has an effect.
struct PopupInfoAttribute {
    std::string AddressableScreenPath;
    bool IsEnableBlur = true;
    bool IsCloseWhenTapOutside = true;
    bool IsOverlay = false;
};

/// What the screen manager sees of a screen or popup. A presenter is shared-owned and lives at least as long
/// as its view; its tasks and callbacks end with the scope that made it.
class IScreenPresenter : public IUIPresenter,
                         public engine::IDisposable,
                         public engine::Owner,
                         public std::enable_shared_from_this<IScreenPresenter> {
public:
    /// The scene's name, "/", and the name of the view class that the presenter's base names.
    virtual const std::string& ScreenId() const = 0;
    /// Whether showing this screen closes the previous one rather than hiding it.
    virtual bool IsClosePrevious() const = 0;
    virtual ScreenStatus GetScreenStatus() const = 0;
    virtual bool IsPopup() const = 0;
    /// The unqualified name of its run-time class.
    std::string ClassName() const { return engine::ShortName(typeid(*this)); }

    virtual void SetViewParent(engine::Transform* parent) = 0;
    virtual engine::Transform* GetViewParent() const = 0;
    /// The view's; empty before there is one and once it has died.
    virtual engine::Handle<engine::Transform> CurrentTransform() const = 0;
    virtual int ViewSiblingIndex() const = 0;
    virtual void SetViewSiblingIndex(int index) = 0;

    /// Starts every open. It can run twice without a Dispose between, and Dispose can run twice.
    virtual engine::Task<> BindData() = 0;
    virtual engine::Task<> OpenViewAsync() = 0;
    virtual engine::Task<> CloseViewAsync() = 0;
    virtual void CloseView() = 0;
    virtual void HideView() = 0;
    virtual void DestroyView() = 0;
    /// True when a popup opens over this screen, false when that closes.
    virtual void OnOverlap(bool isOverlap) = 0;

    /// Whether it belongs to a scene that is being left, or has been.
    bool IsDropped() const { return isDropped_ || !GetLifetime().IsAlive(); }
    void Drop() { isDropped_ = true; }

private:
    bool isDropped_ = false;

    DESCRIBE(IScreenPresenter, (IUIPresenter, IDisposable))
};

using ScreenPresenterPtr = std::shared_ptr<IScreenPresenter>;

}  // namespace kivo
