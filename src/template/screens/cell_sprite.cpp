/*
 * Loads a local sprite by key, with a named blank for an empty key, and puts it on the image.
 */
#include "template/screens/cell_sprite.h"

#include "engine/ui/image.h"
#include "framework/screens/load_image_helper.h"

namespace veyra {

engine::Task<> LoadCellSprite(engine::Lifetime, kivo::LoadImageHelper& images,
                              engine::Handle<engine::Image> image, std::string key) {
    auto sprite = co_await images.LoadLocalSprite(key.empty() ? "None_Texture" : key);
    // Tested after the wait, as the image may be gone by then.
    if (image) image->sprite = std::move(sprite);
}

}  // namespace veyra
