#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/type_id.h"

namespace engine {

/// One file of content.
struct AssetFile {
    /// The file's name without its extension.
    std::string key;
    std::filesystem::path path;

    std::string ReadText() const;
};

/// How one class is loaded from files. A class says so with
///
///     static constexpr std::string_view kExtensions = ".svg .png";
///     static std::shared_ptr<Sprite> Load(const AssetFile& file);
///
/// Any other described class is read, strictly, from a ".json" file; that needs type_of.h.
struct AssetKind {
    TypeId type;
    std::string_view extensions;
    std::shared_ptr<void> (*load)(const AssetFile& file);
};

/// A text file: a data table.
struct TextAsset {
    static constexpr std::string_view kExtensions = ".csv .txt";
    static std::shared_ptr<TextAsset> Load(const AssetFile& file);

    std::string text;
};

template <class T>
const Type& TypeOf();

namespace detail {

std::shared_ptr<void> LoadDescribed(const Type& type, const AssetFile& file);

}  // namespace detail

template <class T>
AssetKind KindOfAsset() {
    if constexpr (requires { T::kExtensions; }) {
        return {TypeId::Of<T>(), T::kExtensions, [](const AssetFile& file) -> std::shared_ptr<void> {
                    return std::const_pointer_cast<T>(T::Load(file));
                }};
    } else {
        return {TypeId::Of<T>(), ".json",
                [](const AssetFile& file) { return detail::LoadDescribed(TypeOf<T>(), file); }};
    }
}

}  // namespace engine
