/*
 * Walks a JSON tree and swaps its "$name" strings for values in place, asking the given parameters
 * first and the palette asset second.
 */
#include "engine/assets/parameters.h"

#include <nlohmann/json.hpp>

#include "engine/assets/asset_database.h"
#include "engine/core/errors.h"

namespace engine {
namespace {

constexpr std::string_view kPaletteKey = "palette";

struct Palette {
    static constexpr std::string_view kExtensions = ".json";
    // Parsed without substitution, which would look names up in the palette while it is still
    // loading.
    static std::shared_ptr<Palette> Load(const AssetFile& file) {
        return std::make_shared<Palette>(ParseJson(file.ReadText()));
    }

    Json values;
};

Json ValueOf(const std::string& name, const Json& parameters) {
    if (name.starts_with('$')) return name;
    if (parameters.contains(name)) return parameters[name];
    if (Assets().Contains(kPaletteKey)) {
        const auto palette = Assets().Load<Palette>(kPaletteKey);
        if (palette->values.contains(name)) return palette->values[name];
    }
    throw FormatError("${} is neither a parameter nor in the palette", name);
}

}  // namespace

void SubstituteParameters(Json& json, const Json& parameters) {
    if (json.is_structured()) {
        for (Json& child : json) SubstituteParameters(child, parameters);
    } else if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        // A lone "$" stays, and "$$gold" becomes "$gold". The value put in is not searched again,
        // so a "$name" inside it remains.
        if (text.size() > 1 && text[0] == '$') json = ValueOf(text.substr(1), parameters);
    }
}

void SubstituteParameters(Json& json) {
    SubstituteParameters(json, Json());
}

}  // namespace engine
