#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/ui/image.h"

namespace kivo {

class IGameAssets;
class ILogService;
class ObjectPoolManager;

/// Puts pictures into images, from the asset library or from the web. Downloads are kept for the whole run.
class LoadImageHelper final : public engine::Owner {
public:
    using SpriteTask = engine::Task<std::shared_ptr<engine::Sprite>>;

    LoadImageHelper(IGameAssets& gameAssets, ILogService& logger, ObjectPoolManager& objectPoolManager);

    /// Falls back on "None_Texture".
    SpriteTask LoadLocalSprite(std::string key);
    engine::Task<> LoadLocalSpriteToUIImage(engine::Handle<engine::Image> image, std::string key);

    /// Shows a spinner in the image's place while the picture downloads, then fades the picture in. If the
    /// download fails the image is left as it was.
    engine::Task<> LoadSpriteFromUrl(engine::Handle<engine::Image> imageComponent, std::string url,
                                     engine::Callback<engine::Image&> onLoadingIconLoaded = {});
    /// These two share one request among all who ask. A failure is logged and gives null.
    SpriteTask LoadSpriteFromUrl(std::string url);
    engine::Task<std::shared_ptr<const engine::Bitmap>> LoadTextureFromUrl(std::string url);

    static std::shared_ptr<engine::Sprite> CreateSpriteFromTexture(engine::Bitmap texture);

private:
    SpriteTask DownloadSpriteInternal(std::string url);

    IGameAssets& gameAssets_;
    ILogService& logger_;
    ObjectPoolManager& objectPoolManager_;
    /// A sprite holds its own pixels, so this is the cache of textures too.
    std::map<std::string, std::shared_ptr<engine::Sprite>> spriteCache_;
    std::map<std::string, SpriteTask> downloadingOperation_;

    DESCRIBE(LoadImageHelper, ())
};

}  // namespace kivo
