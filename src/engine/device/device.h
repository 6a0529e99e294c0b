#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/device/data_folder.h"

namespace engine {

/// What the hand-written `device.json` in the data folder says about the world outside.
struct DeviceSettings {
    enum class Ads { Fill, NoFill, FailToShow };

    bool isReachable = true;
    Ads ads = Ads::Fill;
    /// These lie over the shipped remote configuration.
    std::map<std::string, std::string> remoteConfig;
};

/// The machine the game runs on, and the application's standing on it. Reach it with `System<Device>()`.
class Device {
public:
    /// Takes the folder for this run, and reads its preferences and settings. Throws Error, with a sentence
    /// for the player, if the folder cannot be had; bad settings are logged and left at their defaults.
    void OpenDataFolder(const std::filesystem::path& path);
    /// Throws InvalidOperationError before OpenDataFolder.
    const std::filesystem::path& DataPath() const;

    /// In the background no frames run. Going there also loses the focus, and coming back regains it.
    void SetPaused(bool isPaused);
    bool IsPaused() const { return isPaused_; }
    /// Losing the focus alone is no pause.
    void SetFocused(bool isFocused);
    bool IsFocused() const { return isFocused_; }

    /// Asks for the run to end after this frame.
    void RequestQuit() { isQuitRequested_ = true; }
    bool IsQuitRequested() const { return isQuitRequested_; }
    /// Announces `quitting`, once, and flushes the preferences. For whoever owns the run.
    void Quit();

    /// Remembers the link and announces it.
    void OpenDeepLink(std::string url);
    /// The last link that opened the application, or "".
    const std::string& DeepLink() const { return deepLink_; }

    /// The English name of the player's language, or "Unknown".
    static std::string Language();
    /// The operating system and the processor: "Linux x86_64".
    static std::string Model();

    Event<bool> pauseChanged;
    Event<bool> focusChanged;
    Event<> quitting;
    Event<const std::string&> deepLinkActivated;

    DeviceSettings settings;
    /// Frames a second; the window never goes above 60.
    int targetFrameRate = 60;

private:
    std::optional<DataFolder> dataFolder_;
    std::string deepLink_;
    bool isPaused_ = false;
    bool isFocused_ = true;
    bool isQuitRequested_ = false;
    bool hasQuit_ = false;
};

}  // namespace engine
