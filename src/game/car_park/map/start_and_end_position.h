#pragma once

#include "engine/render/particle_system.h"
#include "game/app/extension_color.h"

namespace drivlo {

enum class EDirection { Right, Top, Bottom, LeftRight, Left };
DESCRIBE_ENUM(EDirection, Right, Top, Bottom, LeftRight, Left)

/// One car's start and parking spot, and what shows its colour at them.
class StartAndEndPosition final : public engine::Component {
public:
    engine::Handle<engine::Transform> startPoint;
    /// Carries a FinishPoint.
    engine::Handle<engine::Transform> endPoint;
    /// Has no effect: every car starts facing up.
    EDirection direction = EDirection::Right;
    engine::Handle<engine::ParticleSystem> vfxStart;
    engine::Handle<engine::ParticleSystem> vfxEnd;
    engine::Handle<engine::Drawable> textP;
    engine::Handle<engine::Drawable> borderEndPoint;

    void SetEColor(EColor eColor) {
        const engine::Color color = ExtensionColor::ConvertEColorToColor(eColor);
        vfxStart->colors = vfxEnd->colors = {color};
        textP->material.color = borderEndPoint->material.color = color;
    }

    DESCRIBE(StartAndEndPosition, (engine::Component), startPoint, endPoint, direction, vfxStart, vfxEnd,
             textP, borderEndPoint)
};

}  // namespace drivlo
