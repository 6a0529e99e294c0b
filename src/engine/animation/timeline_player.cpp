/*
 * Plays a private copy of a timeline asset, turning the player's time into calls on behaviours and
 * mixers. Each update moves the time on and hands the old and new moments to a Performance, which
 * is built at the first evaluation and kept through pauses. It has a lane for each track and a cue
 * for each clip, enters and leaves clips, and then runs the lane's mixer. Callbacks may pause or
 * stop the player in mid-frame, so callers hold the Performance by a shared pointer and its loops
 * watch an interruption flag.
 */
#include "engine/animation/timeline_player.h"

#include <algorithm>
#include <utility>

#include "engine/core/console.h"

namespace engine {

/// The behaviours and mixers of one play.
class TimelinePlayer::Performance {
public:
    Performance(TimelinePlayer& player, std::shared_ptr<Timeline> timeline)
        : player_(player), timeline_(std::move(timeline)), duration_(timeline_->Duration()) {
        // A track that throws here, say because its target is not found, gets no lane, while the
        // others still play.
        for (TimelineTrack* track : timeline_->OutputTracks()) LogFailureOf([&] { Add(*track); });
    }

    void Show(double since, double time) {
        isInterrupted_ = false;
        for (Lane& lane : lanes_) {
            if (lane.track->muted) {
                Leave(lane);
            } else {
                LogFailureOf([&] { Show(lane, since, time); });
            }
        }
    }

    /// Leaves every clip. A behaviour may bring this about in the middle of Show.
    void Interrupt() {
        // Tells a Show further up the call stack to stop. The flag holds until the next Show
        // clears it.
        isInterrupted_ = true;
        for (Lane& lane : lanes_) Leave(lane);
    }

private:
    // The timing is copied from the clip, so edits to a clip wait for the next performance.
    // `isEntered` means that an OnPause is owed, `isPlayed` that OnPlay was called; evaluating a
    // stopped timeline sets only the first.
    struct Cue {
        double start = 0;
        double duration = 0;
        bool isEntered = false;
        bool isPlayed = false;
    };

    // `inputs` and `cues` run in parallel: index i in both belongs to the track's clip i.
    struct Lane {
        const TimelineTrack* track = nullptr;
        Handle<SceneObject> authoredTarget;
        std::unique_ptr<TimelineMixer> mixer;
        std::vector<TimelineMixer::Input> inputs;
        std::vector<Cue> cues;
    };

    void Add(TimelineTrack& track) {
        Lane lane{.track = &track,
                  .authoredTarget = track.FindBound(player_.GetTransform()),
                  .mixer = track.CreateMixer(player_)};
        for (const TimelineClip* clip : track.Clips()) {
            lane.inputs.push_back({clip->CreateBehaviour()});
            lane.cues.push_back({clip->start, clip->duration});
        }
        lanes_.push_back(std::move(lane));
    }

    void Show(Lane& lane, double since, double time) {
        // The binding is read afresh each time, so it can change during play; the authored target
        // was looked up once, in Add.
        SceneObject* bound = lane.track->binding ? lane.track->binding.Get() : lane.authoredTarget.Get();
        const bool isAdvancing =
            player_.state_ == State::Playing || player_.updateMode == TimelineUpdateMode::Manual;
        for (size_t i = 0; i < lane.cues.size() && !isInterrupted_; ++i) {
            Cue& cue = lane.cues[i];
            TimelineBehaviour& behaviour = *lane.inputs[i].behaviour;
            const double end = cue.start + cue.duration;
            // The end is exclusive, so that of two adjoining clips only the later is inside at the
            // seam. At the timeline's own end it is inclusive, which keeps the last clip's final
            // moment on show.
            const bool isInside = cue.start <= time && (time < end || (time == end && end == duration_));
            // A clip whose end was passed since the last frame gets that end shown, however short it is.
            const bool isActive = isInside || (since < end && end <= time);
            lane.inputs[i].weight = isActive;
            if (isActive) {
                cue.isEntered = true;
                if (isAdvancing && !std::exchange(cue.isPlayed, true))
                    LogFailureOf([&] { behaviour.OnPlay(); });
                // OnPlay may have paused or stopped the player, and Interrupt has then already
                // left this clip.
                if (isInterrupted_) return;
                // A clip from 1.00 to 1.01, passed in a step from 0.99 to 1.02, is shown at 0.01,
                // its end, and left just below.
                behaviour.ProcessFrame({player_, bound, std::min(time, end) - cue.start, cue.duration});
            }
            if (!isInside) Leave(cue, behaviour);
        }
        if (!isInterrupted_) lane.mixer->ProcessFrame({player_, bound, time, duration_}, lane.inputs);
    }

    static void Leave(Lane& lane) {
        for (size_t i = 0; i < lane.cues.size(); ++i) Leave(lane.cues[i], *lane.inputs[i].behaviour);
    }

    static void Leave(Cue& cue, TimelineBehaviour& behaviour) {
        cue.isPlayed = false;
        // The flag is cleared before the call, so an OnPause that pauses the player does not get
        // called again.
        if (std::exchange(cue.isEntered, false)) LogFailureOf([&] { behaviour.OnPause(); });
    }

    TimelinePlayer& player_;
    std::shared_ptr<Timeline> timeline_;
    double duration_;
    std::vector<Lane> lanes_;
    bool isInterrupted_ = false;
};

Timeline* TimelinePlayer::GetTimeline() {
    // Assigning another asset ends the running performance and discards the edits made to the old
    // copy.
    if (timeline.Get() != original_) {
        EndPerformance();
        original_ = timeline.Get();
        copy_ = original_ ? std::make_shared<Timeline>(original_->Clone()) : nullptr;
    }
    return copy_.get();
}

double TimelinePlayer::Duration() {
    return GetTimeline() ? copy_->Duration() : 0;
}

void TimelinePlayer::Play() {
    if (state_ == State::Stopped) {
        // Clips may have been edited since an earlier evaluation.
        EndPerformance();
        if (time >= Duration()) time = 0;
    }
    // The state has to change before the evaluation, or the clips at this moment would get no
    // OnPlay.
    state_ = State::Playing;
    Evaluate();
}

void TimelinePlayer::Pause() {
    if (state_ == State::Playing) state_ = State::Paused;
    // The performance is kept, so playing on uses the same behaviours; those inside their clips
    // get OnPlay again.
    if (const auto performance = performance_) performance->Interrupt();
}

void TimelinePlayer::Stop() {
    // With the state changed first, a Stop called from an OnPause does not raise `stopped` a
    // second time.
    const State before = std::exchange(state_, State::Stopped);
    EndPerformance();
    if (before != State::Stopped) stopped(*this);
}

void TimelinePlayer::OnStart() {
    if (playOnStart) Play();
}

void TimelinePlayer::Update() {
    if (state_ != State::Playing || updateMode == TimelineUpdateMode::Manual) return;
    // The long frame in which a view is loaded must not swallow its intro.
    const double unscaled = std::min<double>(Time().UnscaledDelta(), Clock::kLongestGameStep);
    const double step = updateMode == TimelineUpdateMode::GameTime ? Time().Delta() : unscaled;
    const double duration = Duration();
    // Show gets the old time while `time` already has the new one. At 2.9 of 3 seconds, a step of
    // 0.2 shows 2.9 to 3, never past the end.
    Show(std::exchange(time, std::min(time + step, duration)));
    // A track may have moved the time, or paused.
    if (state_ == State::Playing && time >= duration) Finish();
}

void TimelinePlayer::Show(double since) {
    if (!GetTimeline()) return;
    if (!performance_) performance_ = std::make_shared<Performance>(*this, copy_);
    // The copy survives a behaviour that stops the player.
    const auto performance = performance_;
    performance->Show(since, time);
}

void TimelinePlayer::EndPerformance() {
    // The member is emptied before the callbacks run, so one that ends the performance again finds
    // nothing to end.
    if (const auto performance = std::exchange(performance_, nullptr)) performance->Interrupt();
}

void TimelinePlayer::Finish() {
    // Rewinds before `stopped` is raised, so a listener can play again from the start. A player
    // already stopped keeps its time.
    if (state_ != State::Stopped) time = 0;
    Stop();
}

}  // namespace engine
