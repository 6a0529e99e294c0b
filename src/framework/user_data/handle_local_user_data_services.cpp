/*
 * Stores each text as a string in the device's preferences and reads it back by the same key.
 */
#include "framework/user_data/handle_local_user_data_services.h"

#include "engine/device/preferences.h"

namespace kivo {

engine::Task<> HandleLocalUserDataServices::SaveJsons(Jsons jsons) {
    auto& preferences = engine::System<engine::Preferences>();
    for (auto& [key, json] : jsons) preferences.SetString(key, std::move(json));
    // One flush covers the whole batch, and its failure reaches whoever awaits the task.
    if (!preferences.Flush()) throw engine::Error("The player's progress was not saved");
    // With no co_await in the body, this is what makes the function a coroutine.
    co_return;
}

engine::Task<std::vector<std::string>> HandleLocalUserDataServices::LoadJsons(std::vector<std::string> keys) {
    std::vector<std::string> texts;
    for (const std::string& key : keys) texts.push_back(engine::System<engine::Preferences>().GetString(key));
    co_return texts;
}

}  // namespace kivo
