#pragma once

#include <cstdint>

#include "engine/audio/mixer.h"

namespace engine {

/// The sound card, which draws on `mixer` from its own thread for as long as this object lives.
class Speaker {
public:
    /// Without a sound card it notes that on the console and stays closed.
    explicit Speaker(Mixer& mixer);
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker();

    bool IsOpen() const { return device_ != 0; }

private:
    uint32_t device_ = 0;
};

}  // namespace engine
