/*
 * Builds screen identifiers, such as "Lobby/ShopView" for ShopView in the scene Lobby.
 */
#include "framework/screens/screen_helper.h"

#include "framework/screens/scene_director.h"

namespace kivo {

std::string ScreenHelper::GetScreenId(std::string_view viewTypeName) {
    return fmt::format("{}/{}", SceneDirector::CurrentSceneName(), viewTypeName);
}

}  // namespace kivo
