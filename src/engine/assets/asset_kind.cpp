/*
 * Reads a content file whole, as plain text or as JSON that fills a new object of a described
 * type.
 */
#include "engine/assets/asset_kind.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/parameters.h"
#include "engine/core/errors.h"

namespace engine {

std::string AssetFile::ReadText() const {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) throw Error("the file cannot be opened");
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

std::shared_ptr<TextAsset> TextAsset::Load(const AssetFile& file) {
    return std::make_shared<TextAsset>(file.ReadText());
}

std::shared_ptr<void> detail::LoadDescribed(const Type& type, const AssetFile& file) {
    const Instance asset = type.Create();
    Json json = ParseJson(file.ReadText());
    // Must come before ReadJson: a "$name" is a string until it is replaced, even where the field
    // needs a number.
    SubstituteParameters(json);
    ReadJson(asset.GetRef(), json, {.isStrict = true});
    return asset.object;
}

}  // namespace engine
