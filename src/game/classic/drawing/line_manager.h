#pragma once

#include <vector>

#include "engine/container/inject.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene_object.h"

namespace kivo {
class ObjectPoolManager;
}

namespace drivlo {

/// Keeps what the player draws, and shows it: one stroke on its own LineRenderer or, in the car park, any
/// number of coloured lines for each car.
class LineManager : public engine::Component {
public:
    using Points = std::vector<engine::Vec3>;

    /// Starts the shown line afresh.
    virtual void CreateLine();
    virtual void UpdateLine(engine::Vec3 point);
    void CleanLine();
    /// The stroke, at z = 0.
    virtual Points GetLinePosition() const;

    /// Drops all lines. The operations below throw for a car that this call did not count.
    void InitMultiLine(int countCar);
    void AddALine(int indexCar);
    /// An empty renderer: one that is free, or else a new one.
    engine::LineRenderer& CreateNewLine();
    /// Extends the car's last line.
    void Drivlo(engine::Vec3 point, int indexCar);
    const Points& GetLastListPosition(int indexCar) const;
    const std::vector<Points>& GetLinePosition(int indexCar) const;
    void RemoveLineWithIndexCar(int indexCar);
    void RemoveAllLine();

    static void ChangeColor(engine::LineRenderer& line, engine::Color color);
    /// Measured in the XY plane.
    static float DistanceVector3WithoutYAxis(engine::Vec3 a, engine::Vec3 b);

private:
    /// One car's lines; the two lists run in parallel.
    struct DataLines {
        std::vector<engine::Handle<engine::LineRenderer>> ListLineRenders;
        std::vector<Points> ListPositions;
    };

    bool IsTaken(const engine::Handle<engine::LineRenderer>& line) const;

    engine::Inject<kivo::ObjectPoolManager> objectPoolManager_;

    std::vector<engine::Vec2> fingerPoint_;
    std::vector<DataLines> listDataLines_;
    std::vector<engine::Color> listColor_;
    /// All that were taken from the pool.
    std::vector<engine::Handle<engine::LineRenderer>> listLineRenderers_;

    DESCRIBE(LineManager, (engine::Component), objectPoolManager_)
};

}  // namespace drivlo
