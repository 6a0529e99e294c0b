/*
 * Ties the run to its data folder, and turns changes of pause, focus, quitting and deep links into
 * events. Each setter stores the new state before it announces it, so subscribers that ask the
 * device see the new value. Preferences are flushed after the subscribers to a pause or to
 * quitting have run, which lets them still save something.
 */
#include "engine/device/device.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <utility>

#include <sys/utsname.h>

#include "engine/core/console.h"
#include "engine/core/describe.h"
#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/json.h"
#include "engine/core/type_of.h"
#include "engine/device/preferences.h"

namespace engine {
namespace {

constexpr auto kLanguages = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"C", "English"}, {"ar", "Arabic"},  {"de", "German"},     {"en", "English"},    {"es", "Spanish"},
    {"fr", "French"}, {"hi", "Hindi"},   {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},
    {"ko", "Korean"}, {"nl", "Dutch"},   {"pl", "Polish"},     {"pt", "Portuguese"}, {"ru", "Russian"},
    {"th", "Thai"},   {"tr", "Turkish"}, {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"zh", "Chinese"},
});

struct DeviceFile {
    bool reachable = true;
    std::string ads = "fill";
    std::map<std::string, std::string> remote_config;

    DESCRIBE(DeviceFile, (), reachable, ads, remote_config)
};

// An unknown name throws, and ReadSettings then gives up the whole file, not just this entry.
DeviceSettings::Ads AdsNamed(std::string_view name) {
    if (name == "fill") return DeviceSettings::Ads::Fill;
    if (name == "no_fill") return DeviceSettings::Ads::NoFill;
    if (name == "fail_to_show") return DeviceSettings::Ads::FailToShow;
    throw FormatError("ads: \"{}\" is none of fill, no_fill and fail_to_show", name);
}

DeviceSettings ReadSettings(const std::filesystem::path& path) {
    std::ifstream stream(path);
    // A file that cannot be opened is no error: the defaults apply, and nothing is logged.
    if (!stream) return {};
    try {
        DeviceFile file;
        ReadJsonText(RefTo(file), std::string(std::istreambuf_iterator<char>(stream), {}),
                     {.isStrict = true});
        return {file.reachable, AdsNamed(file.ads), file.remote_config};
    } catch (const std::exception& error) {
        LogError(fmt::format("{}: {}", path.string(), error.what()));
        return {};
    }
}

}  // namespace

void Device::OpenDataFolder(const std::filesystem::path& path) {
    // The folder is locked first, so a second copy of the game throws here before it touches the
    // preferences.
    dataFolder_.emplace(path);
    System<Preferences>().Open(path / "preferences.db");
    settings = ReadSettings(path / "device.json");
}

const std::filesystem::path& Device::DataPath() const {
    if (!dataFolder_) throw InvalidOperationError("The run has no data folder");
    return dataFolder_->Path();
}

void Device::SetPaused(bool isPaused) {
    // Asking for the present state again does nothing, and neither does a subscriber that repeats
    // the call from within the event.
    if (std::exchange(isPaused_, isPaused) == isPaused) return;
    // The two events nest: focus goes before the pause is announced and comes back after its end
    // is.
    if (isPaused) SetFocused(false);
    LogFailureOf([&] { pauseChanged(isPaused); });
    if (isPaused) System<Preferences>().Flush();
    if (!isPaused) SetFocused(true);
}

void Device::SetFocused(bool isFocused) {
    if (std::exchange(isFocused_, isFocused) == isFocused) return;
    LogFailureOf([&] { focusChanged(isFocused); });
}

void Device::Quit() {
    if (std::exchange(hasQuit_, true)) return;
    LogFailureOf(quitting);
    System<Preferences>().Flush();
}

void Device::OpenDeepLink(std::string url) {
    deepLink_ = std::move(url);
    deepLinkActivated(deepLink_);
}

std::string Device::Language() {
    std::string_view locale = "C";
    // Later variables overwrite earlier ones, so they stand from weakest to strongest: LC_ALL
    // beats LC_MESSAGES, which beats LANG. Empty ones count as unset.
    for (const char* variable : {"LANG", "LC_MESSAGES", "LC_ALL"}) {
        if (const char* value = std::getenv(variable); value && *value) locale = value;
    }
    for (const auto& [code, name] : kLanguages) {
        // Only the part before the territory, encoding or modifier counts: "pt_BR.UTF-8" is cut to
        // "pt" and gives Portuguese. Without a separator the whole value is compared.
        if (code == locale.substr(0, locale.find_first_of("_.@"))) return std::string(name);
    }
    return "Unknown";
}

std::string Device::Model() {
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", system.sysname, system.machine);
}

}  // namespace engine
