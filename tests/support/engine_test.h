#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/scene/scene_object.h"
#include "support/temp_dir.h"

namespace test {

/// Collects what is logged. A test fails if it leaves an error or an exception entry untaken.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(warnings_, {}); }
    std::vector<std::string> TakeInfos() { return std::exchange(infos_, {}); }

private:
    std::vector<std::string> errors_;
    std::vector<std::string> warnings_;
    std::vector<std::string> infos_;
    engine::ConsoleListener listener_;
};

/// A running engine on a virtual clock, with the shipped content. The fixture can own tasks and callbacks.
class EngineTest : public testing::Test, public engine::Owner {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Ends the run and starts a bare new one, as a relaunch would.
    void RestartEngine();
    void StopEngine() { engine_.reset(); }

    void RunFrames(int count = 1);
    void RunFor(double seconds);
    /// False if `condition` does not come true within that much virtual time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 30);
    /// Runs frames until the task ends; returns its result or throws its error.
    template <class T>
    T Await(const engine::Task<T>& task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); })) << "The task never ended";
        return task.Result();
    }

    /// Lays a file over the shipped content: `AddAsset("Box.json", ...)`, `AddAsset("resources/A.csv", ...)`.
    void AddAsset(const std::string& path, std::string_view content);
    /// Makes an object from the text of a template.
    static engine::SceneObject& Spawn(std::string_view json, engine::Transform* parent = nullptr);

    LogCapture log;
    double framesPerSecond = 60;

private:
    TempDir assets_;
    std::optional<engine::Engine> engine_;
};

/// The message of whatever `action` throws, or "nothing thrown".
std::string ErrorOf(const std::function<void()>& action);

}  // namespace test
