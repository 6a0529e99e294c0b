#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace kivo {

/// Who is playing. Not stored.
struct PlayerData {
    std::string Email;
    std::string Name;
    std::string Avatar;
    std::shared_ptr<engine::Sprite> AvatarTexture;
};

struct PlayerState {
    kivo::PlayerData PlayerData;
};

}  // namespace kivo
