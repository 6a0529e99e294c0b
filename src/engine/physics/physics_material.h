#pragma once

#include <memory>
#include <string_view>

#include "engine/core/describe.h"

namespace engine {

struct AssetFile;

/// How two materials agree on their friction. Where they differ in this too, the later one here decides.
enum class FrictionCombine { Average, Minimum, Maximum };
DESCRIBE_ENUM(FrictionCombine, Average, Minimum, Maximum)

/// How a surface grips. Nothing bounces.
struct PhysicsMaterial {
    static constexpr std::string_view kExtensions = ".json";
    static std::shared_ptr<PhysicsMaterial> Load(const AssetFile& file);

    /// The tangent of the steepest slope on which a body stays put.
    float friction = 0.6f;
    FrictionCombine frictionCombine = FrictionCombine::Average;

    float FrictionAgainst(const PhysicsMaterial& other) const;

    DESCRIBE(PhysicsMaterial, (), friction, frictionCombine)
};

}  // namespace engine
