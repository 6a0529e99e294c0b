/*
 * Keeps the stage's list of drawables in step with which ones are enabled.
 */
#include "engine/render/drawable.h"

#include "engine/render/stage.h"

namespace engine {

void Drawable::OnEnable() {
    System<Stage>().drawables.push_back(this);
}

void Drawable::OnDisable() {
    std::erase(System<Stage>().drawables, this);
}

}  // namespace engine
