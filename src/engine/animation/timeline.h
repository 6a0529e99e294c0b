#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

// A kind of track is four classes. The track and its clips are what is authored; for every play each clip
// makes a behaviour, which runs while the clip is active, and the track makes a mixer, which runs throughout.

namespace engine {

class TimelinePlayer;
struct AssetFile;

/// The moment that a behaviour or a mixer is to show.
struct TimelineFrame {
    TimelinePlayer& player;
    /// What the track is bound to, or null.
    SceneObject* bound;
    /// Seconds into, and length of, the clip; for a mixer, the timeline.
    double time;
    double duration;

    template <class T>
    T* Bound() const {
        return bound ? bound->GetComponent<T>() : nullptr;
    }
};

class TimelineBehaviour {
public:
    virtual ~TimelineBehaviour() = default;

    /// The running timeline has reached the clip. Merely evaluating a stopped one does not count.
    virtual void OnPlay() {}
    virtual void ProcessFrame(const TimelineFrame& /*frame*/) {}
    /// The clip has ended, or the timeline has paused or stopped within it.
    virtual void OnPause() {}
};

class TimelineMixer {
public:
    struct Input {
        std::unique_ptr<TimelineBehaviour> behaviour;
        /// 1 while its clip is active, else 0.
        float weight = 0;
    };

    virtual ~TimelineMixer() = default;

    /// Runs after the behaviours, with one input for each clip of the track.
    virtual void ProcessFrame(const TimelineFrame& /*frame*/, std::span<Input> /*inputs*/) {}
};

class TimelineClip {
public:
    std::string displayName;
    double start = 0;
    double duration = 1;

    virtual ~TimelineClip() = default;
    virtual std::unique_ptr<TimelineBehaviour> CreateBehaviour() const = 0;

    DESCRIBE(TimelineClip, (), displayName, start, duration)
};

class TimelineTrack {
public:
    std::string name;
    bool muted = false;
    /// The object it is bound to: "." is the player's, ".." its parent, and a name or path is looked for
    /// below the player and then below each of its ancestors.
    std::string target;
    /// Overrides `target`.
    Handle<SceneObject> binding;

    virtual ~TimelineTrack() = default;

    virtual std::vector<TimelineClip*> Clips() { return {}; }
    virtual std::unique_ptr<TimelineMixer> CreateMixer(TimelinePlayer& player);
    /// When its last clip ends.
    virtual double End();

    /// Null for a track without a target. Throws a NotFoundError for a target that is not below or around
    /// `home`.
    SceneObject* FindBound(const Transform& home) const;

    DESCRIBE(TimelineTrack, (), name, muted, target)
};

/// A folder of tracks, which plays nothing itself.
class GroupTrack final : public TimelineTrack {
public:
    std::vector<std::shared_ptr<TimelineTrack>> tracks;

    DESCRIBE(GroupTrack, (TimelineTrack), tracks)
};

/// A clip that copies an authored behaviour for every play.
template <class Behaviour>
class BehaviourClip : public TimelineClip {
public:
    Behaviour template_;

    std::unique_ptr<TimelineBehaviour> CreateBehaviour() const override {
        return std::make_unique<Behaviour>(template_);
    }

    DESCRIBE(BehaviourClip, (TimelineClip), template_)
};

/// A track of one kind of clip.
template <class Clip, class Mixer>
class ClipTrack : public TimelineTrack {
public:
    std::vector<Clip> clips;

    std::vector<TimelineClip*> Clips() override {
        std::vector<TimelineClip*> all;
        for (Clip& clip : clips) all.push_back(&clip);
        return all;
    }
    std::unique_ptr<TimelineMixer> CreateMixer(TimelinePlayer& /*player*/) override {
        return std::make_unique<Mixer>();
    }

    DESCRIBE(ClipTrack, (TimelineTrack), clips)
};

/// An authored sequence. In its file each track names its kind:
///
///     {"tracks": [{"$type": "KeyframeTrack", "target": "..", "property": "CanvasGroup.alpha",
///                  "keys": [[0, [0]], [0.2, [1]]]},
///                 {"$type": "KeyframeTrack", "target": "Panel", "property": "scale",
///                  "keys": [[0, [0.7]], [0.3, [1], "OutBack"]]}]}
struct Timeline {
    static constexpr std::string_view kExtensions = ".json";
    static std::shared_ptr<Timeline> Load(const AssetFile& file);

    std::vector<std::shared_ptr<TimelineTrack>> tracks;

    /// Every track but the groups, at any depth, in order.
    std::vector<TimelineTrack*> OutputTracks() const;
    double Duration() const;
    /// A copy that shares no track.
    Timeline Clone() const;

    DESCRIBE(Timeline, (), tracks)
};

}  // namespace engine
