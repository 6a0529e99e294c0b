#pragma once

#include "engine/ui/button.h"

namespace veyra {

/// Shows one of two looks. It sits on a button, whose click its holder wires.
class VeyraOnOffButton final : public engine::Component {
public:
    engine::Handle<engine::SceneObject> onObjects;
    engine::Handle<engine::SceneObject> offObjects;

    engine::Button& Button() const { return RequireComponent<engine::Button>(); }

    bool IsOn() const { return isOn_; }
    void SetOnOff(bool isOn) {
        isOn_ = isOn;
        onObjects->SetActive(isOn);
        offObjects->SetActive(!isOn);
    }

private:
    bool isOn_ = false;

    DESCRIBE(VeyraOnOffButton, (Component), onObjects, offObjects, isOn_)
};

}  // namespace veyra
