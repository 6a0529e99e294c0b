/*
 * Connects render types to the asset store and the type registry. Both Parse methods treat the
 * text as an asset key and return a copy of what was loaded, so their optional is never empty on
 * return.
 */
#include "engine/render/render_types.h"

#include "engine/core/type_of.h"
#include "engine/render/atmosphere.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/camera_rig.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"

namespace engine {

std::optional<Material> Material::Parse(std::string_view key) {
    return *Assets().Load<Material>(key);
}

std::optional<Sky> Sky::Parse(std::string_view key) {
    return *Assets().Load<Sky>(key);
}

void RegisterRenderTypes(TypeRegistry& types) {
    types.Add<Atmosphere, BlobShadow, Camera, CameraRig, FollowCamera, GrayscaleEffect, LineRenderer,
              MeshRenderer, ParticleSystem>();
}

}  // namespace engine
