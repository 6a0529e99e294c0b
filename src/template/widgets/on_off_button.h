#pragma once

#include <vector>

#include "engine/ui/button.h"

namespace veyra {

/// Shows one of two looks. It sits on a button, whose click its holder wires.
class VeyraOnOffButton final : public engine::Component {
public:
    std::vector<engine::Handle<engine::SceneObject>> onObjects;
    std::vector<engine::Handle<engine::SceneObject>> offObjects;

    engine::Button& Button() const { return RequireComponent<engine::Button>(); }

    bool IsOn() const { return isOn_; }
    void SetOnOff(bool isOn) {
        isOn_ = isOn;
        for (const auto& object : onObjects) object->SetActive(isOn);
        for (const auto& object : offObjects) object->SetActive(!isOn);
    }

private:
    bool isOn_ = false;

    DESCRIBE(VeyraOnOffButton, (Component), onObjects, offObjects, isOn_)
};

}  // namespace veyra
