#pragma once

#include <string>

#include "engine/core/describe.h"

namespace veyra {

/// Plays the template's standard sounds, and any other by its key.
class VeyraSoundServices {
public:
    virtual ~VeyraSoundServices() = default;

    virtual std::string KeySoundWin() const { return "victory"; }
    virtual std::string KeySoundLose() const { return "lose"; }
    virtual std::string KeySoundClick() const { return "click_button"; }

    virtual void PlaySoundWin() { PlaySound(KeySoundWin()); }
    virtual void PlaySoundLose() { PlaySound(KeySoundLose()); }
    virtual void PlaySoundClick() { PlaySound(KeySoundClick()); }

    void PlaySound(const std::string& key);
    /// Stops every sound, whatever the key.
    void StopSound(const std::string& key);
    void PlayMusic(const std::string& playList);
    const std::string& CurrentPlayList() const { return currentPlayList_; }

private:
    std::string currentPlayList_;

    DESCRIBE(VeyraSoundServices, ())
};

}  // namespace veyra
