/*
 * Plays the curtain's two timelines, showing the cover before the opening one starts and hiding it
 * only once the closing one is no longer playing.
 */
#include "game/scene_change/transition_scene.h"

namespace drivlo {

engine::Task<> TransitionScene::Open() {
    cover->SetActive(true);
    return Play(openAnimation);
}

engine::Task<> TransitionScene::Close() {
    openAnimation->Stop();
    co_await Play(closeAnimation);
    cover->SetActive(false);
}

engine::Task<> TransitionScene::Play(engine::Handle<engine::TimelinePlayer> animation) {
    animation->Play();
    co_await engine::WaitUntil(
        [animation] { return animation->GetState() != engine::TimelinePlayer::State::Playing; });
}

}  // namespace drivlo
