/*
 * Keeps one shared record of the base camera and the ordered list of cameras over it. Enabling a
 * base takes the slot and rebuilds the list from the world. A stacker enabled later is appended
 * through that base, and one enabled before there is a base waits for the rebuild. Disabling the
 * registered base empties both.
 */
#include "framework/screens/behaviours/camera_stacker.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/core/errors.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace kivo {
namespace {

struct CameraStack {
    engine::Handle<CameraStacker> baseCamera;
    std::vector<engine::Handle<CameraStacker>> cameraStackers;
};

CameraStack& Stack() {
    return engine::System<CameraStack>();
}

}  // namespace

const std::vector<engine::Handle<CameraStacker>>& CameraStacker::CameraStackers() {
    return Stack().cameraStackers;
}

void CameraStacker::UpdateCameraStack() {
    RequireBase();
    auto& stackers = Stack().cameraStackers;
    stackers.clear();
    for (CameraStacker* stacker : engine::GetWorld().FindComponents<CameraStacker>()) {
        if (stacker == this || !stacker->GetComponent<engine::Camera>()) continue;
        // Equal orders keep the sequence in which the world yields them: with 0 and 5 listed,
        // another 0 goes between them.
        const auto after =
            std::ranges::upper_bound(stackers, stacker->orderInCameraStack, {},
                                     [](const auto& listed) { return listed->orderInCameraStack; });
        stackers.emplace(after, stacker);
    }
}

void CameraStacker::AddToCameraStack(CameraStacker& stacker) {
    RequireBase();
    auto& stackers = Stack().cameraStackers;
    // Disabling a stacker does not unlist it, so enabling it again would otherwise add it twice.
    if (std::ranges::count(stackers, engine::Handle<CameraStacker>(stacker)) == 0)
        stackers.emplace_back(stacker);
}

void CameraStacker::OnEnable() {
    auto& baseCamera = Stack().baseCamera;
    if (isBaseCameraStack) {
        if (baseCamera) engine::LogWarning("Have 2 camera base on scene");
        baseCamera = this;
        UpdateCameraStack();
    } else if (baseCamera) {
        baseCamera->AddToCameraStack(*this);
    }
}

void CameraStacker::OnDisable() {
    // A base that another has replaced must not wipe the newer one's list.
    if (Stack().baseCamera.Get() == this) Stack() = {};
}

void CameraStacker::OnDestroy() {
    std::erase(Stack().cameraStackers, engine::Handle<CameraStacker>(this));
}

void CameraStacker::RequireBase() const {
    if (!isBaseCameraStack)
        throw engine::InvalidOperationError("Camera stack should be updated by the base camera!");
}

}  // namespace kivo
