#pragma once

#include "game/classic/drawing/line_manager.h"

// Components that a map may carry, and that do nothing yet.

namespace drivlo {

class Tunnel final : public engine::Component {
    DESCRIBE(Tunnel, (engine::Component))
};

class MapMode2 final : public engine::Component {
    DESCRIBE(MapMode2, (engine::Component))
};

class MultiLineManagwdeer final : public LineManager {
public:
    void CreateLine() override {}
    void UpdateLine(engine::Vec3) override {}
    using LineManager::GetLinePosition;
    Points GetLinePosition() const override { return {}; }

    DESCRIBE(MultiLineManagwdeer, (LineManager))
};

}  // namespace drivlo
