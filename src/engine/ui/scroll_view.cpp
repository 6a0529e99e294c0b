/*
 * Keeps a scroll offset and moves it by a drag, a glide or free coasting. The pointer handlers
 * record a grip, an offset or a target. LateUpdate() then advances one kind of motion, a drag
 * before a glide before coasting, and has the subclass show the result. Setting the offset
 * directly stops the motion and shows it at once.
 */
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

// Rates of exponential approach, per second.
constexpr double kFriction = 2.5;
constexpr double kOverrunFriction = 30;
constexpr double kSpringRate = 14;
constexpr double kVelocityTracking = 25;

/// The share of a drag that still moves the content beyond its ends.
constexpr double kOverrunGive = 0.35;
constexpr double kRestSpeed = 4;
constexpr double kRestDistance = 0.1;
constexpr double kWheelStep = 90;
constexpr float kWheelSeconds = 0.1f;

}  // namespace

double Scroller::MaxOffset() const {
    return std::max(0.0, ContentLength() - ViewportLength());
}

void Scroller::SetOffset(double offset) {
    StopScrolling();
    offset_ = Clamped(offset);
    ShowContent();
}

double Scroller::NormalizedPosition() const {
    const double share = MaxOffset() > 0 ? offset_ / MaxOffset() : 0;
    // Vertical offsets grow downwards while the position grows upwards. When everything fits, this
    // gives 1 for vertical and 0 for horizontal.
    return horizontal ? share : 1 - share;
}

void Scroller::SetNormalizedPosition(double position) {
    SetOffset((horizontal ? position : 1 - position) * MaxOffset());
}

void Scroller::GlideTo(double offset, float seconds) {
    StopScrolling();
    glide_ = Glide{.from = offset_, .to = Clamped(offset), .seconds = seconds};
}

void Scroller::StopScrolling() {
    velocity_ = 0;
    glide_.reset();
}

bool Scroller::AcceptsDrag(Vec2 direction) const {
    // A scroller around this one may be waiting for the other direction.
    const Transform* parent = GetTransform().Parent();
    const bool isNested = parent && parent->GetComponentInParent<Scroller>();
    const bool isAlong = std::abs(direction[Axis()]) >= std::abs(direction[1 - Axis()]);
    return MaxOffset() > 0 && (isAlong || !isNested);
}

void Scroller::OnBeginDrag(const PointerEvent& event) {
    StopScrolling();
    // With the offset at 100 and the pointer at 40 the grip is 60, so a pointer at 70 asks for
    // 130.
    grip_ = offset_ - Along(event);
}

void Scroller::OnDrag(const PointerEvent& event) {
    if (!grip_) return;
    const double wanted = *grip_ + Along(event);
    // Within the ends both values are equal and nothing changes. Past an end of 500, a wanted 600
    // gives 535.
    offset_ = std::lerp(Clamped(wanted), wanted, kOverrunGive);
}

void Scroller::OnWheel(const PointerEvent& event) {
    // Adds to the running glide's target, not to the offset reached so far, so quick wheel steps
    // add up in full.
    GlideTo((glide_ ? glide_->to : offset_) + (event.scroll.x - event.scroll.y) * kWheelStep, kWheelSeconds);
}

void Scroller::LateUpdate() {
    const auto seconds = std::min(Time().UnscaledDelta(), static_cast<float>(Clock::kLongestGameStep));
    // Also keeps the division by `seconds` below from meeting a zero.
    if (seconds <= 0) return;
    if (grip_) {
        const double speed = (offset_ - previousOffset_) / seconds;
        // Smooths the speed whatever the frame rate: after 0.04 seconds about 37% of the old
        // velocity remains. Coast() carries on with it once the drag ends.
        velocity_ = std::lerp(speed, velocity_, std::exp(-kVelocityTracking * seconds));
    } else if (glide_) {
        AdvanceGlide(seconds);
    } else {
        Coast(seconds);
    }
    // Kept up during glides and coasting too, so that a drag's first speed is not measured from an
    // old place.
    previousOffset_ = offset_;
    ShowContent();
}

void Scroller::OnDisable() {
    StopScrolling();
    grip_.reset();
}

void Scroller::ClampOffset() {
    offset_ = Clamped(offset_);
}

double Scroller::Along(const PointerEvent& event) const {
    // The viewport's own space stays put while the content moves, so scrolling does not disturb
    // the pointer's place.
    const Vec2 local = GetRect().ScreenToLocal(event.position);
    return horizontal ? -local.x : local.y;
}

void Scroller::AdvanceGlide(float seconds) {
    glide_->elapsed += seconds;
    const bool isOver = glide_->elapsed >= glide_->seconds;
    // A finished glide skips smoothstep, which has no defined result when a duration of 0 makes
    // its edges equal, and lands exactly on its target.
    const double progress = isOver ? 1 : glm::smoothstep(0.f, glide_->seconds, glide_->elapsed);
    offset_ = std::lerp(glide_->from, glide_->to, progress);
    if (isOver) glide_.reset();
}

void Scroller::Coast(float seconds) {
    offset_ += velocity_ * seconds;
    // The nearest offset within the ends. Inside them it equals the offset and the spring below
    // does nothing; outside, stronger friction and the spring bring it back.
    const double rest = Clamped(offset_);
    velocity_ *= std::exp(-(offset_ == rest ? kFriction : kOverrunFriction) * seconds);
    offset_ = std::lerp(rest, offset_, std::exp(-kSpringRate * seconds));
    // Exponential decay only creeps towards its goal, so small remainders are cut off.
    if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
    if (std::abs(offset_ - rest) < kRestDistance) offset_ = rest;
}

void ScrollView::ShowContent() {
    const Rect viewport = GetRect().LocalRect();
    const auto offset = static_cast<float>(Offset());
    Vec3 position = content->LocalPosition();
    // Lines up the starting edges, then shifts by the offset. Using the content's own edge makes
    // this work for any pivot.
    position[Axis()] = horizontal ? viewport.min.x - offset - content->LocalRect().min.x
                                  : viewport.max.y + offset - content->LocalRect().max.y;
    content->SetLocalPosition(position);
}

}  // namespace engine
