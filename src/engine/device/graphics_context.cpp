/*
 * Opens a 1x1 offscreen window when no OpenGL context is current.
 */
#include "engine/device/graphics_context.h"

#include <SDL.h>

#include "engine/device/window.h"

namespace engine {

GraphicsContext::GraphicsContext() {
    if (SDL_GL_GetCurrentContext()) return;
    offscreen_ = std::make_unique<Window>(WindowSettings{.size = glm::ivec2(1), .isOffscreen = true});
}

// Defined here because deleting a Window needs its complete type, which the header only declares.
GraphicsContext::~GraphicsContext() = default;

}  // namespace engine
