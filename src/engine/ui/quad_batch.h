#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/gpu.h"

namespace engine {

/// How a quad turns its texture into colour.
enum class QuadKind { Solid, Picture, GrayPicture, Shaded, Glyph };

struct QuadVertex {
    /// Screen pixels.
    Vec2 position;
    Vec2 uv;
    Color color;
    /// For a glyph: coverage is the distance field times x, plus y.
    Vec2 edge;
};

/// Gathers quads, and draws each run of like ones with one call.
class QuadBatch {
public:
    struct State {
        QuadKind kind = QuadKind::Solid;
        const Texture* texture = nullptr;
        /// Screen pixels.
        Rect clip;

        bool operator==(const State&) const = default;
    };

    QuadBatch();

    void Add(const State& state, const std::array<QuadVertex, 4>& corners);
    void Flush();

private:
    struct Run {
        State state;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    /// For plain quads, for pictures and glyphs, and for shaded pictures.
    std::array<Shader, 3> shaders_;
    GpuBuffer buffer_{{2, 2, 4, 2}};
    std::vector<QuadVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Run> runs_;
};

}  // namespace engine
