#pragma once

#include <string>

#include "engine/core/task.h"
#include "engine/scene/handle.h"

namespace engine {
class Image;
}

namespace kivo {
class LoadImageHelper;
}

namespace veyra {

/// Loads a picture into a recycled cell. One that arrives after `binding` has ended is dropped, so that it
/// cannot land on the row that the cell shows by then. An empty key gives a blank.
engine::Task<> LoadCellSprite(engine::Lifetime binding, kivo::LoadImageHelper& images,
                              engine::Handle<engine::Image> image, std::string key);

}  // namespace veyra
