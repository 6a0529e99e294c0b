/*
 * Evaluates a keyframed property and writes it to a scene object. ValueAt finds the two keys
 * around a time and eases between them in a Vec4, whatever the property's size; Apply then blends
 * the present value towards the result. Transform properties have their own branches, and other
 * paths are resolved through the described fields of a component to plain float pointers. A
 * timeline player reaches Apply through KeyframeMixer, which uses full weight.
 */
#include "engine/animation/keyframe_track.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/core/errors.h"
#include "engine/core/text.h"
#include "engine/scene/tree_builder.h"

namespace engine {
namespace {

class KeyframeMixer final : public TimelineMixer {
public:
    // Keeps a reference only, so the track must outlive the mixer.
    explicit KeyframeMixer(const KeyframeTrack& track) : track_(track) {}

    void ProcessFrame(const TimelineFrame& frame, std::span<Input> /*inputs*/) override {
        if (frame.bound) track_.Apply(*frame.bound, frame.time);
    }

private:
    const KeyframeTrack& track_;
};

Vec4 ValueOf(const Keyframe& key) {
    // A lone number fills all four components: a scale key of [2] becomes 2 on every axis.
    if (key.value.size() == 1) return Vec4(key.value.front());
    Vec4 value;
    for (int i = 0; i < std::min(static_cast<int>(key.value.size()), Vec4::length()); ++i)
        value[i] = key.value[i];
    return value;
}

// For "Image.color.a" the first component whose type is named Image is chosen, then its field
// color, then that field's a. A step that is not found leaves an empty Ref, which the remaining
// steps pass on.
Ref FindMember(const SceneObject& object, const std::string& property) {
    const std::vector<std::string> path = Split(property, '.');
    for (const auto& component : object.Components()) {
        const Component& candidate = *component;
        const Type* type = FindType(typeid(candidate));
        if (!type || type->Name() != path.front()) continue;
        Ref member = RefToComponent(candidate);
        for (const std::string& name : std::span(path).subspan(1)) {
            const Field* field = member ? member.type->FindField(name) : nullptr;
            member = field ? field->Of(member) : Ref{};
        }
        return member;
    }
    return {};
}

/// The numbers that make up a float, a vector or a colour; none for anything else.
std::vector<float*> FloatsOf(Ref member) {
    if (!member) return {};
    if (auto* number = member.As<float>()) return {number};
    std::vector<float*> numbers;
    // A field that is not a float yields null here, and a single null rejects the whole member
    // below, so a mixed struct is never partly animated. The limit of four keeps Apply's index
    // inside the Vec4.
    for (const Field& field : member.type->fields) numbers.push_back(field.Of(member).As<float>());
    if (numbers.size() > Vec4::length() || std::ranges::count(numbers, nullptr) > 0) return {};
    return numbers;
}

}  // namespace

std::unique_ptr<TimelineMixer> KeyframeTrack::CreateMixer(TimelinePlayer& /*player*/) {
    return std::make_unique<KeyframeMixer>(*this);
}

void KeyframeTrack::Apply(SceneObject& object, double time, float weight) const {
    if (keys.empty()) return;
    const Vec4 value = ValueAt(time);
    Transform& transform = object.GetTransform();
    if (property == "position") {
        transform.SetLocalPosition(Interpolate(transform.LocalPosition(), Vec3(value), weight));
    } else if (property == "rotation") {
        // ValueAt has already interpolated the Euler degrees, so keys from 0 to 360 make a full
        // turn. This slerp only blends by weight, and takes the shorter way round.
        transform.SetLocalRotation(glm::slerp(transform.LocalRotation(), FromEuler(value), weight));
    } else if (property == "scale") {
        transform.SetLocalScale(Interpolate(transform.LocalScale(), Vec3(value), weight));
    } else {
        const std::vector<float*> numbers = FloatsOf(FindMember(object, property));
        if (numbers.empty()) throw NotFoundError("{} has no \"{}\" to animate", object.name, property);
        for (int i = 0; float* number : numbers) *number = Interpolate(*number, value[i++], weight);
    }
}

Vec4 KeyframeTrack::ValueAt(double time) const {
    // The comparison is strict, so the key before next is never later than time and the division
    // below cannot be by zero. Of several keys at the same time, the last one takes over when that
    // time is reached.
    const auto next = std::ranges::find_if(keys, [time](const Keyframe& key) { return key.time > time; });
    if (next == keys.begin()) return ValueOf(keys.front());
    if (next == keys.end()) return ValueOf(keys.back());
    const Keyframe& last = next[-1];
    // Between keys at 1 and 3, time 2.5 gives 1.5 / 2 = 0.75, which the later key's ease then
    // shapes.
    const auto fraction = static_cast<float>((time - last.time) / (next->time - last.time));
    return Interpolate(ValueOf(last), ValueOf(*next), Eased(next->ease, fraction));
}

}  // namespace engine
