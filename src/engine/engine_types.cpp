/*
 * Fills a registry with the engine's types: Transform directly, the rest through one function each
 * for rendering, UI, animation, physics and audio.
 */
#include "engine/engine_types.h"

#include "engine/animation/animation_types.h"
#include "engine/audio/audio_types.h"
#include "engine/core/type_of.h"
#include "engine/physics/physics_types.h"
#include "engine/render/render_types.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_types.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<Transform>();
    RegisterRenderTypes(types);
    RegisterUiTypes(types);
    RegisterAnimationTypes(types);
    RegisterPhysicsTypes(types);
    RegisterAudioTypes(types);
}

}  // namespace engine
