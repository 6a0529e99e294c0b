/*
 * Passes each request on to the one shared audio service and keeps nothing but the name of the
 * last play list asked for, which StopSound does not clear.
 */
#include "template/sound/sound_services.h"

#include "framework/audio/audio_service.h"

namespace veyra {

void VeyraSoundServices::PlaySound(const std::string& key) {
    kivo::AudioService::Instance().PlaySound(key);
}

void VeyraSoundServices::StopSound(const std::string&) {
    kivo::AudioService::Instance().StopAllSound();
}

void VeyraSoundServices::PlayMusic(const std::string& playList) {
    kivo::AudioService::Instance().PlayPlayList(playList);
    currentPlayList_ = playList;
}

}  // namespace veyra
