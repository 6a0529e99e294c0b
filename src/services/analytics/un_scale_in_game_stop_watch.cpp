/*
 * Measures real time as a sum of finished stretches plus the one now running, if there is one. The
 * manager keeps running watches apart from pooled ones, so a pause of the application touches only
 * those in use.
 */
#include "services/analytics/un_scale_in_game_stop_watch.h"

#include <cmath>

#include "engine/device/device.h"

namespace kivo {
namespace {

double Now() {
    return engine::Time().Seconds(engine::TimeBase::Real);
}

}  // namespace

void UnScaleInGameStopWatch::Reset() {
    countedSeconds_ = 0;
    runningSince_ = Now();
}

void UnScaleInGameStopWatch::Pause() {
    // Must come before the reset, which would lose the current stretch. On a paused watch it adds
    // 0.
    countedSeconds_ = Seconds();
    runningSince_.reset();
}

void UnScaleInGameStopWatch::Resume() {
    // Restarting a running watch would drop the time since its last start.
    if (!runningSince_) runningSince_ = Now();
}

std::int64_t UnScaleInGameStopWatch::GetTime() const {
    return std::llround(Seconds() * 1000);
}

double UnScaleInGameStopWatch::Seconds() const {
    return countedSeconds_ + (runningSince_ ? Now() - *runningSince_ : 0);
}

UnScaleInGameStopWatchManager::Watch UnScaleInGameStopWatchManager::StartNew() {
    if (pool_.empty()) pool_.push_back(std::make_shared<UnScaleInGameStopWatch>());
    const Watch watch = activeTimers_.emplace_back(std::move(pool_.back()));
    pool_.pop_back();
    watch->Reset();
    return watch;
}

std::int64_t UnScaleInGameStopWatchManager::Stop(Watch stopWatch) {
    stopWatch->Pause();
    // A second Stop finds nothing to erase, so a watch never enters the pool twice.
    if (std::erase(activeTimers_, stopWatch) > 0) pool_.push_back(stopWatch);
    return stopWatch->GetTime();
}

void UnScaleInGameStopWatchManager::OnCreate() {
    engine::System<engine::Device>().pauseChanged.Add(
        {this, &UnScaleInGameStopWatchManager::OnApplicationPause});
}

void UnScaleInGameStopWatchManager::OnApplicationPause(bool isPaused) {
    for (const Watch& watch : activeTimers_) isPaused ? watch->Pause() : watch->Resume();
}

}  // namespace kivo
