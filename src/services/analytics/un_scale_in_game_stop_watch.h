#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/scene_object.h"

namespace kivo {

/// Counts real time.
class UnScaleInGameStopWatch {
public:
    /// From zero, running.
    void Reset();
    void Pause();
    void Resume();
    /// Milliseconds.
    std::int64_t GetTime() const;

private:
    double Seconds() const;

    double countedSeconds_ = 0;
    std::optional<double> runningSince_;
};

/// Hands out stopwatches that stand still while the application is paused.
class UnScaleInGameStopWatchManager final : public engine::Component {
public:
    using Watch = std::shared_ptr<UnScaleInGameStopWatch>;

    Watch StartNew();
    /// Gives the milliseconds counted, and takes the watch back for reuse.
    std::int64_t Stop(Watch stopWatch);

private:
    void OnCreate() override;
    void OnApplicationPause(bool isPaused);

    std::vector<Watch> pool_;
    std::vector<Watch> activeTimers_;

    DESCRIBE(UnScaleInGameStopWatchManager, (Component))
};

}  // namespace kivo
