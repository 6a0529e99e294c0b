#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace veyra {

/// One tab of the bottom bar. While it is active its icon is raised and its name shows.
class BottomBarNavigatorTabButtonView : public engine::Component {
public:
    engine::Handle<engine::Button> Button;
    engine::Handle<engine::Text> TabName;
    engine::Handle<engine::Image> TabIcon;
    /// Optional.
    engine::Handle<engine::SceneObject> lockObj;
    /// Whether the icon is grey while the tab is locked.
    bool grayScale = false;

    void Init();
    bool IsActive() const { return isActive_; }
    void SetActive(bool isActive);
    virtual void ActivateLockButton(bool isActivate);

protected:
    virtual void SetAnimation();

private:
    bool isActive_ = false;

    DESCRIBE(BottomBarNavigatorTabButtonView, (Component), Button, TabName, TabIcon, lockObj, grayScale,
             isActive_)
};

}  // namespace veyra
