/*
 * Loads a background from its asset file through its type description, then restores the concrete
 * pointer type.
 */
#include "game/classic/background/background.h"

#include "engine/core/type_of.h"

namespace drivlo {

std::shared_ptr<Background> Background::Load(const engine::AssetFile& file) {
    return std::static_pointer_cast<Background>(
        engine::detail::LoadDescribed(engine::TypeOf<Background>(), file));
}

}  // namespace drivlo
