/*
 * Keeps at most one car on show, loaded asynchronously. Show clears first and then starts a load
 * under a fresh request lifetime, so a later Show or Clear ends a load that is still waiting.
 */
#include "game/garage/car_preview.h"

#include "engine/core/console.h"
#include "engine/render/camera.h"
#include "framework/assets/game_assets.h"
#include "game/classic/map/scene_object_extensions.h"
#include "game/garage/hard_code_helper.h"

namespace drivlo {

engine::Task<> CarPreview::Show(const std::string& carId, engine::Handle<engine::Transform> container,
                                engine::Vec3 localPosition) {
    Clear();
    return Load(request_.Get(), carId, std::move(container), localPosition);
}

void CarPreview::Clear() {
    request_.Renew();
    // The handle is emptied in the same step, so a second Clear does not destroy the old car
    // again.
    engine::Destroy(std::exchange(shown_, nullptr));
}

// The id is taken by value, because the caller's string may be gone while the load waits.
engine::Task<> CarPreview::Load(engine::Lifetime, std::string carId,
                                engine::Handle<engine::Transform> container, engine::Vec3 localPosition) {
    try {
        const auto preview = co_await gameAssets_.LoadAssetAsync<engine::ObjectTemplate>(
            HardCodeHelper::GetPreviewAssetName(carId));
        shown_ = engine::Instantiate(*preview, {.parent = &*container});
        shown_->GetTransform().SetLocalPosition(localPosition);
        SetLayer(*shown_, engine::kInterfaceLayer, true);
    } catch (...) {
        engine::LogException(std::current_exception());
    }
}

}  // namespace drivlo
