/*
 * Looks up a text by its key, then walks it from left to right and swaps each placeholder for a
 * custom value or the product's name.
 */
#include "template/notifications/notification_mapping_helper.h"

#include "framework/config/kivo_config.h"
#include "template/localization/localization_helper.h"

namespace veyra {

engine::Task<std::string> NotificationMappingHelper::GetFormatString(std::string input) {
    std::string text = co_await LocalizationHelper::GetLocalizationString("Notification", std::move(input));
    for (std::size_t open = text.find('{'); open != std::string::npos;) {
        const std::size_t close = text.find('}', open);
        // An opening brace with no closing one after it ends the search and stays in the text.
        if (close == std::string::npos) break;
        const std::size_t length = close - open + 1;
        // A placeholder never spans lines; a later brace on the same line may still open one.
        if (text.find('\n', open) < close) {
            open = text.find('{', open + 1);
            continue;
        }
        // With "user" mapped to "Max", "Hi {user}!" becomes "Hi Max!".
        const std::string replacement = GetReplacement(text.substr(open, length));
        text.replace(open, length, replacement);
        // Searching on after the inserted text keeps braces inside a replacement from being
        // expanded again, which could loop forever.
        open = text.find('{', open + replacement.size());
    }
    co_return text;
}

std::string NotificationMappingHelper::GetReplacement(std::string id) const {
    std::erase_if(id, [](char letter) { return letter == '{' || letter == '}'; });
    const auto custom = ReplacementCustoms.find(id);
    return custom == ReplacementCustoms.end() ? ProductName() : custom->second;
}

const std::string& NotificationMappingHelper::ProductName() const {
    return config_.GameName();
}

}  // namespace veyra
