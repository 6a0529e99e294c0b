/*
 * Touches noted during a step are gathered into one report per pair, and Deliver then compares
 * these with the pairs kept from the delivery before. A pair found only among the old ones exits,
 * one found only among the new ones enters and then stays, and one found in both just stays. All
 * notes of a step must come before its Deliver, which ends by making the new list the old one.
 */
#include "engine/physics/contact_reporter.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/physics/shape_touch.h"

namespace engine {

// Contacts are left out, as they change from step to step. In a collision `overlapping` is null on
// both sides, so all colliders of a body share one report; for a trigger it keeps them apart.
bool ContactReporter::Report::IsSamePair(const Report& other) const {
    return listener == other.listener && overlapping == other.overlapping &&
           collision.collider == other.collision.collider;
}

void ContactReporter::Note(const Side& mover, const Side& other, std::span<const ShapeTouch> touches) {
    NoteFor(mover, other.collider, touches, 1);
    NoteFor(other, mover.collider, touches, -1);
}

void ContactReporter::NoteFor(const Side& own, Collider& other, std::span<const ShapeTouch> touches,
                              float normalSign) {
    // A listener added while a touch lasts is first noted in the next step, and so still begins
    // with an enter.
    if (!own.listener.GetComponent<IContactListener>()) return;
    Report pair{.listener = own.listener, .collision = {.collider = other}};
    if (own.collider.isTrigger || other.isTrigger) pair.overlapping = own.collider;

    auto report = std::ranges::find_if(noted_, [&](const Report& known) { return known.IsSamePair(pair); });
    if (report == noted_.end()) report = noted_.insert(report, std::move(pair));
    for (const ShapeTouch& touch : touches) {
        // With position y 2, normal (0, 1, 0) and gap -0.1, the mover hears of y 2 with the normal
        // up, the other side of y 1.9 with the normal down.
        for (const auto& [position, gap] : touch.points) {
            // A touch's points lie on the collider that the mover has met.
            const Vec3 point = normalSign > 0 ? position : position + touch.normal * gap;
            report->collision.contacts.push_back({point, touch.normal * normalSign, own.collider});
        }
    }
}

void ContactReporter::Deliver() {
    const auto isAmong = [](const Report& report, const std::vector<Report>& reports) {
        return std::ranges::any_of(reports, [&](const Report& other) { return other.IsSamePair(report); });
    };
    // An earlier call of this very delivery may have switched the other collider off.
    const auto isStillThere = [](const Report& report) {
        return report.collision.collider && report.collision.collider->IsRunning();
    };

    for (Report& report : delivered_) {
        if (isAmong(report, noted_)) continue;
        // The contacts are those of an earlier step by now.
        report.collision.contacts.clear();
        Tell(report, &IContactListener::OnCollisionExit, &IContactListener::OnTriggerExit);
    }
    std::vector<Report> touching;
    for (Report& report : noted_) {
        if (!isAmong(report, delivered_)) {
            // A pair dropped before its enter is not kept either, so it never gets an exit without
            // an enter.
            if (!isStillThere(report)) continue;
            Tell(report, &IContactListener::OnCollisionEnter, &IContactListener::OnTriggerEnter);
        }
        // Asked again because the enter may have switched the collider off. The pair is still
        // kept, so that its exit follows at the next delivery.
        if (isStillThere(report))
            Tell(report, &IContactListener::OnCollisionStay, &IContactListener::OnTriggerStay);
        touching.push_back(std::move(report));
    }
    // Replaced only after the loop, which looks up each new pair in the old list.
    delivered_ = std::move(touching);
    noted_.clear();
}

void ContactReporter::Tell(const Report& report, void (IContactListener::*onCollision)(const Collision&),
                           void (IContactListener::*onTrigger)(Collider&)) {
    if (!report.listener || !report.collision.collider) return;
    // By index, as a listener may add components.
    const auto& components = report.listener->Components();
    for (size_t i = 0; i < components.size(); ++i) {
        auto* listener = dynamic_cast<IContactListener*>(components[i].get());
        if (!listener || !components[i]->IsRunning()) continue;
        if (report.IsTrigger()) {
            LogFailureOf([&] { (listener->*onTrigger)(*report.collision.collider); });
        } else {
            LogFailureOf([&] { (listener->*onCollision)(report.collision); });
        }
    }
}

}  // namespace engine
