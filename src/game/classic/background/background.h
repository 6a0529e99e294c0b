#pragma once

#include <optional>

#include "engine/assets/asset.h"
#include "engine/render/environment.h"
#include "engine/render/material.h"
#include "engine/scene/object_template.h"

namespace drivlo {

/// The scenery that goes with a car.
struct Background {
    static constexpr std::string_view kExtensions = ".json";
    static std::shared_ptr<Background> Load(const engine::AssetFile& file);

    engine::Asset<engine::ObjectTemplate> backgroundObjectTemplate;
    /// For the camera's backdrop plane.
    std::optional<engine::Material> backgroundMaterial;
    engine::Sky skyboxMaterial;

    bool useFog = false;
    engine::Color fogColor{0.5f, 0.5f, 0.5f};
    engine::FogMode fogMode = engine::FogMode::Linear;
    float fogDensity = 0.01f;
    /// The distances of linear fog.
    float Start = 2;
    float End = 100;

    /// From where the camera starts the level.
    engine::Vec3 backgroundPosition;
    engine::Vec3 backgroundScale{1};

    DESCRIBE(Background, (), backgroundObjectTemplate, backgroundMaterial, skyboxMaterial, useFog, fogColor,
             fogMode, fogDensity, Start, End, backgroundPosition, backgroundScale)
};

}  // namespace drivlo
