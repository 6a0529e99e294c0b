#pragma once

#include "engine/scene/scene_object.h"

namespace veyra {

/// Makes the button on its object open a screen, so that a view can lead to a module without any code.
class OpenScreenButton final : public engine::Component {
public:
    std::string presenterName;

private:
    void OnCreate() override;
    void Open() const;

    DESCRIBE(OpenScreenButton, (Component), presenterName)
};

}  // namespace veyra
