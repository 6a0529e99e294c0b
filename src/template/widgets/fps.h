#pragma once

#include "engine/scene/scene_object.h"
#include "template/features/game_features_setting.h"

namespace veyra {

/// Writes the frame rate into the Text on its object, in the corner that the feature settings name. It
/// switches that object off when it starts: activate it again to see it. Its template is "VeyraFps".
class Fps final : public engine::Component {
public:
    engine::Color c{1, 0, 0};

private:
    void OnStart() override;
    void Update() override;

    FpsScreenPosition position_ = FpsScreenPosition::TopLeft;
    float smoothedSeconds_ = 0;

    DESCRIBE(Fps, (Component), c)
};

}  // namespace veyra
