#pragma once

#include <memory>

namespace engine {

class Window;

/// The run's OpenGL context: the open window's, or else one without a display, made when first needed.
class GraphicsContext {
public:
    GraphicsContext();
    ~GraphicsContext();

    /// Expires when the run may no longer touch OpenGL.
    std::weak_ptr<void> Token() const { return token_; }

private:
    std::unique_ptr<Window> offscreen_;
    std::shared_ptr<void> token_ = std::make_shared<char>();
};

}  // namespace engine
