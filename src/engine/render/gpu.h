#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

// Thin owners of OpenGL objects. Making or destroying one is always safe; OpenGL is touched only when one is
// used, and that happens only while a frame is drawn.

namespace engine {

struct AssetFile;

/// Owns the name of one OpenGL object, and forgets it when the run's graphics context goes.
class GlName {
public:
    using Deleter = void (*)(unsigned name);

    GlName() = default;
    ~GlName();
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    void Adopt(unsigned name, Deleter deleter);
    /// For the objects that come from a glGen... and go with a glDelete... function.
    template <auto Generate, auto Delete>
    void Create() {
        unsigned name = 0;
        Generate(1, &name);
        Adopt(name, [](unsigned doomed) { Delete(1, &doomed); });
    }

    explicit operator bool() const { return !context_.expired(); }
    unsigned operator*() const { return name_; }

private:
    unsigned name_ = 0;
    Deleter deleter_ = nullptr;
    std::weak_ptr<void> context_;
};

/// A GLSL ES 3.00 program. The sources leave out the version and the default precision.
class Shader {
public:
    Shader(std::string vertexSource, std::string fragmentSource);

    /// Compiles it the first time; throws Error with the compiler's words.
    void Use();
    /// These set a uniform of this shader, which must be in use. An unknown name is ignored.
    void Set(const char* name, float value);
    void Set(const char* name, Vec2 value);
    void Set(const char* name, Vec3 value);
    void Set(const char* name, Vec4 value);
    void Set(const char* name, const Color& value);
    void Set(const char* name, const Mat4& value);

private:
    int Location(const char* name) const;

    std::string vertexSource_;
    std::string fragmentSource_;
    GlName program_;
};

/// Indexed triangles whose vertices are made of floats.
class GpuBuffer {
public:
    /// `layout` is the number of floats in each attribute, from location 0 on.
    explicit GpuBuffer(std::vector<int> layout);

    void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    bool IsLoaded() const { return static_cast<bool>(array_); }
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

private:
    std::vector<int> layout_;
    GlName array_;
    GlName vertices_;
    GlName indices_;
};

/// A filtered picture. Its bytes are uploaded as they are, so v = 0 is the bitmap's top row.
class Texture {
public:
    struct Sampling {
        bool repeat = false;
        bool mipmaps = false;
        /// Once uploaded, its pixels live only on the graphics card, so it must end with the run's graphics
        /// context. For pictures that the run makes for itself. Given a bitmap without pixels, it starts
        /// undefined and keeps only what is written to it until the next Bind.
        bool isCardOnly = false;
    };

    /// As an asset it is premultiplied, repeats and has mipmaps.
    static constexpr std::string_view kExtensions = ".svg .png";
    static std::shared_ptr<Texture> Load(const AssetFile& file);

    explicit Texture(Bitmap bitmap) : Texture(std::move(bitmap), {}) {}
    Texture(Bitmap bitmap, Sampling sampling);

    /// Its width and height in pixels.
    glm::ivec2 Size() const { return size_; }
    /// Replaces the rectangle that starts `x` from the left and `y` from the top. Throws OutOfRangeError.
    void Write(int x, int y, const Bitmap& patch);
    /// Binds it to unit 0, uploading what changed.
    void Bind() const;

private:
    /// Into the bound texture, from its pixels or else from what is on the card.
    void UploadSmallerLevels() const;

    struct Patch {
        glm::ivec2 place;
        Bitmap pixels;
    };

    glm::ivec2 size_;
    /// Empty once a card-only texture is uploaded.
    mutable Bitmap bitmap_;
    Sampling sampling_;
    mutable GlName texture_;
    mutable int staleBegin_ = 0;
    mutable int staleEnd_ = 0;
    /// Written to a card-only texture after its upload.
    mutable std::vector<Patch> patches_;
};

}  // namespace engine
