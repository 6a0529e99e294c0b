/*
 * Runs an engine for a test on virtual time, one counted frame after another. RunFor and RunUntil
 * turn seconds into frames and end in RunFrames, so changing framesPerSecond alters both the
 * length and the number of steps. RestartEngine replaces the engine, while the log and the test's
 * asset folder belong to the fixture and outlast it.
 */
#include "support/engine_test.h"

#include <cmath>

#include "engine/assets/asset_database.h"
#include "engine/engine_types.h"
#include "engine/scene/object_template.h"

namespace test {

LogCapture::LogCapture()
    : listener_([this](engine::Severity severity, std::string_view message) {
          if (severity == engine::Severity::Info) {
              infos_.emplace_back(message);
          } else {
              (severity == engine::Severity::Warning ? warnings_ : errors_).emplace_back(message);
          }
      }) {
    engine::SetConsoleThreshold(engine::Severity::Warning);
}

LogCapture::~LogCapture() {
    // Expected errors must be taken before this point. The fixture declares its log before its
    // engine, so the engine goes first and errors logged during its shutdown count as well.
    EXPECT_THAT(errors_, testing::IsEmpty()) << "Errors were logged";
}

EngineTest::EngineTest() {
    RestartEngine();
}

EngineTest::~EngineTest() {
    EndLifetime();
}

void EngineTest::RestartEngine() {
    engine_.reset();
    // Each run starts at the same virtual moment, whatever the date on the machine.
    engine_.emplace(engine::EngineSettings{.virtualStart = engine::DateTime::Parse("2025-03-10T12:00:00")});
    engine::RegisterEngineTypes(engine::Types());
    engine::Assets().AddRoot(engine::ShippedAssetFolder());
    engine::Assets().AddRoot(assets_.Path());
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) engine_->Step(1 / framesPerSecond);
}

void EngineTest::RunFor(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * framesPerSecond)));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and again after the last: one second at 60
    // frames per second allows 60 frames and 61 tests. Zero seconds just tests it once.
    for (double frames = seconds * framesPerSecond; !condition(); --frames) {
        if (frames <= 0) return false;
        RunFrames();
    }
    return true;
}

void EngineTest::AddAsset(const std::string& path, std::string_view content) {
    assets_.Write(path, content);
    engine::Assets().AddRoot(assets_.Path());
}

engine::SceneObject& EngineTest::Spawn(std::string_view json, engine::Transform* parent) {
    return engine::Instantiate(*engine::ObjectTemplate::FromText(json), {.parent = parent});
}

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "nothing thrown";
}

}  // namespace test
