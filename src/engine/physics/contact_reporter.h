#pragma once

#include <span>
#include <vector>

#include "engine/physics/contact_listener.h"

namespace engine {

struct ShapeTouch;

/// Turns what touches in each step into the enters, stays and exits of IContactListener.
class ContactReporter {
public:
    struct Side {
        Collider& collider;
        /// The object of its body, or else its own.
        SceneObject& listener;
    };

    /// The normals of `touches` point towards `mover`.
    void Note(const Side& mover, const Side& other, std::span<const ShapeTouch> touches);
    /// Reports what was noted since the last time.
    void Deliver();

private:
    struct Report {
        Handle<SceneObject> listener;
        /// Set only for a trigger: the listener's collider that is involved.
        Handle<Collider> overlapping;
        Collision collision;

        bool IsTrigger() const { return overlapping != Handle<Collider>(); }
        bool IsSamePair(const Report& other) const;
    };

    void NoteFor(const Side& own, Collider& other, std::span<const ShapeTouch> touches, float normalSign);
    static void Tell(const Report& report, void (IContactListener::*onCollision)(const Collision&),
                     void (IContactListener::*onTrigger)(Collider&));

    std::vector<Report> noted_;
    std::vector<Report> delivered_;
};

}  // namespace engine
