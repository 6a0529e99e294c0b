/*
 * Fetches sprites by asset key or url and sets them on images that may die during the wait. A url
 * is looked up among finished sprites, then among running downloads, and only then requested, so
 * simultaneous askers await one task. An image that starts a download gets a pooled spinner and a
 * fade; one that joins a download or finds the sprite cached simply takes it.
 */
#include "framework/screens/load_image_helper.h"

#include "engine/device/http.h"
#include "engine/ui/ui_tweens.h"
#include "framework/assets/game_assets.h"
#include "framework/logging/log_service.h"
#include "framework/pool/object_pool_manager.h"

namespace kivo {
namespace {

constexpr const char* kFallbackSprite = "None_Texture";
constexpr const char* kIconLoadingAssetPath = "LoadingIcon";
constexpr float kFadeSeconds = 0.5f;

}  // namespace

LoadImageHelper::LoadImageHelper(IGameAssets& gameAssets, ILogService& logger,
                                 ObjectPoolManager& objectPoolManager)
    : gameAssets_(gameAssets), logger_(logger), objectPoolManager_(objectPoolManager) {}

LoadImageHelper::SpriteTask LoadImageHelper::LoadLocalSprite(std::string key) {
    const auto loading = gameAssets_.LoadAssetAsync<engine::Sprite>(key);
    co_await AnyAssetHandle(loading).ToTask().Ended();
    // A failed load leaves no result and leads to the fallback, which has no further fallback of
    // its own.
    if (auto sprite = loading.Result()) co_return sprite;
    co_return co_await gameAssets_.LoadAssetAsync<engine::Sprite>(kFallbackSprite);
}

engine::Task<> LoadImageHelper::LoadLocalSpriteToUIImage(engine::Handle<engine::Image> image,
                                                         std::string key) {
    auto sprite = co_await LoadLocalSprite(std::move(key));
    if (image) image->sprite = std::move(sprite);
}

engine::Task<> LoadImageHelper::LoadSpriteFromUrl(engine::Handle<engine::Image> imageComponent,
                                                  std::string url,
                                                  engine::Callback<engine::Image&> onLoadingIconLoaded) {
    // This has to be worked out before the next line, which may itself put the url into either
    // map.
    const bool isFirstToAsk = !spriteCache_.contains(url) && !downloadingOperation_.contains(url);
    const SpriteTask download = LoadSpriteFromUrl(url);
    if (!isFirstToAsk) {
        auto sprite = co_await download;
        if (sprite && imageComponent) imageComponent->sprite = std::move(sprite);
        co_return;
    }

    // The old aspect setting and alpha are kept for restoring later; alpha 0 hides the image while
    // the spinner turns.
    const bool preserveAspect = std::exchange(imageComponent->preserveAspect, true);
    const float alpha = std::exchange(imageComponent->color.a, 0.0f);
    const auto spinner = co_await objectPoolManager_.Spawn(kIconLoadingAssetPath);
    if (imageComponent) {
        spinner->GetTransform().SetParent(&imageComponent->GetTransform(), engine::Keep::Local);
        onLoadingIconLoaded(spinner->RequireComponent<engine::Image>());
    }

    auto sprite = co_await download;
    // The spinner goes back before the image is checked, so it is returned even if the image has
    // died. It may have left the pool's spawned set during the download.
    if (objectPoolManager_.IsSpawned(spinner)) objectPoolManager_.Recycle(spinner);
    if (!imageComponent) co_return;
    imageComponent->preserveAspect = preserveAspect;
    if (sprite) {
        imageComponent->sprite = std::move(sprite);
        engine::Fade(*imageComponent, alpha, kFadeSeconds);
    } else {
        imageComponent->color.a = alpha;
    }
}

LoadImageHelper::SpriteTask LoadImageHelper::LoadSpriteFromUrl(std::string url) {
    if (spriteCache_.contains(url)) return engine::FromResult(spriteCache_.at(url));
    if (downloadingOperation_.contains(url)) return downloadingOperation_.at(url);
    const SpriteTask download = DownloadSpriteInternal(url);
    // A download can finish before it returns here, with its erase already done. Storing it then
    // would leave a stale entry, and a failed url would keep giving the same null.
    if (!download.IsDone()) downloadingOperation_.emplace(std::move(url), download);
    return download;
}

engine::Task<std::shared_ptr<const engine::Bitmap>> LoadImageHelper::LoadTextureFromUrl(std::string url) {
    const auto sprite = co_await LoadSpriteFromUrl(std::move(url));
    // The pointer to the bitmap shares ownership of the whole sprite, so the pixels live as long
    // as the caller holds it, without a copy.
    co_return sprite ? std::shared_ptr<const engine::Bitmap>(sprite, &sprite->bitmap) : nullptr;
}

std::shared_ptr<engine::Sprite> LoadImageHelper::CreateSpriteFromTexture(engine::Bitmap texture) {
    // The size is read before the texture is moved into the sprite.
    const engine::Vec2 size(texture.width, texture.height);
    return std::make_shared<engine::Sprite>(engine::Sprite{.size = size, .bitmap = std::move(texture)});
}

LoadImageHelper::SpriteTask LoadImageHelper::DownloadSpriteInternal(std::string url) {
    std::shared_ptr<engine::Sprite> sprite;
    try {
        sprite = engine::Sprite::FromBytes(co_await engine::HttpGet(this, {.url = url}));
        spriteCache_.emplace(url, sprite);
    } catch (const engine::HttpError& error) {
        logger_.Error(error.what());
    } catch (...) {
        logger_.Exception(std::current_exception());
    }
    // Success and failure both pass here. A url whose request threw is then in neither map, so the
    // next asker starts a new download.
    downloadingOperation_.erase(url);
    if (!sprite) logger_.Error("LoadTextureFromUrl " + url + " - Null texture");
    co_return sprite;
}

}  // namespace kivo
