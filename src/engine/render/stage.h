#pragma once

#include <vector>

namespace engine {

class BlobShadow;
class Camera;
class Drawable;
class FollowCamera;
class GrayscaleEffect;

/// The running components that have a say in the picture, in the order in which they were enabled.
struct Stage {
    std::vector<Drawable*> drawables;
    std::vector<BlobShadow*> shadows;
    std::vector<Camera*> cameras;
    std::vector<FollowCamera*> followCameras;
    std::vector<GrayscaleEffect*> grayscaleEffects;
};

}  // namespace engine
