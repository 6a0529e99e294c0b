/*
 * Makes OpenGL objects only when they are needed and ties each to the graphics context. A GlName
 * holds a weak reference to the context's token, so when the context goes the name counts as
 * unset, and the next Shader::Use, GpuBuffer::Upload or Texture::Bind makes the object afresh. A
 * texture notes what Write changed, as a range of stale rows or a list of patches, and Bind sends
 * it and clears the notes. Uniforms can be set only after Use, and a buffer drawn only after
 * Upload.
 */
#include "engine/render/gpu.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/assets/asset_kind.h"
#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/device/graphics_context.h"
#include "engine/render/program_cache.h"

namespace engine {
namespace {

constexpr const char* kShaderPreamble = "#version 300 es\nprecision highp float;\n";

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    // The preamble goes first because #version must come before all other shader text. With no
    // lengths given, OpenGL reads each text up to its terminating zero.
    const std::array texts{kShaderPreamble, source.c_str()};
    glShaderSource(shader, texts.size(), texts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lives on for as long as it is attached.
    glDeleteShader(shader);

    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled) return;
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw Error("A shader does not compile: {}", log.data());
}

void Link(GLuint program) {
    glLinkProgram(program);
    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    std::array<char, 1024> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw Error("A shader does not link: {}", log.data());
}

/// Each pixel is the mean of the two by two that it covers; an odd last row or column joins the one before.
Bitmap Halved(const Bitmap& picture) {
    // A side never falls below one pixel, so 8 x 2 goes to 4 x 1, then 2 x 1, then 1 x 1.
    Bitmap half = Bitmap::Blank(std::max(picture.width / 2, 1), std::max(picture.height / 2, 1));
    // The clamp matters for a side of one pixel, where 2 * x + 1 is 1 and pixel 0 is read again. A
    // width of 5 gives two pixels, which read columns 0 to 3.
    const auto at = [&](int x, int y, int channel) {
        const int clampedX = std::min(x, picture.width - 1);
        const int clampedY = std::min(y, picture.height - 1);
        return int{
            picture.pixels[static_cast<std::size_t>((clampedY * picture.width + clampedX) * 4 + channel)]};
    };
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                const int sum = at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) +
                                at(2 * x, 2 * y + 1, channel) + at(2 * x + 1, 2 * y + 1, channel);
                // Adding 2 rounds to the nearest: 255, 255, 255 and 254 sum to 1019 and give 255,
                // where plain division would give 254. Without it each further level would drift
                // darker.
                half.pixels[static_cast<std::size_t>((y * half.width + x) * 4 + channel)] =
                    static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

/// OpenGL takes offsets into a bound buffer in the guise of pointers.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

// Once the context has gone, its objects went with it and there is nothing left to delete.
GlName::~GlName() {
    if (*this) deleter_(name_);
}

// Takes over the name and deletes the one held before if its context still lives. The deleter is
// set together with the token, so a name that counts as set has one to call.
void GlName::Adopt(unsigned name, Deleter deleter) {
    if (*this) deleter_(name_);
    name_ = name;
    deleter_ = deleter;
    context_ = System<GraphicsContext>().Token();
}

Shader::Shader(std::string vertexSource, std::string fragmentSource)
    : vertexSource_(std::move(vertexSource)), fragmentSource_(std::move(fragmentSource)) {}

void Shader::Use() {
    // True the first time and again after the context was replaced.
    if (!program_) {
        const auto& cache = System<ProgramCache>();
        // The zero byte marks where one source ends, so that "ab" with "c" and "a" with "bc" make
        // different cache keys.
        const std::string sources = kShaderPreamble + vertexSource_ + '\0' + fragmentSource_;
        if (const unsigned kept = cache.Load(sources)) {
            program_.Adopt(kept, glDeleteProgram);
        } else {
            program_.Adopt(glCreateProgram(), glDeleteProgram);
            Attach(*program_, GL_VERTEX_SHADER, vertexSource_);
            Attach(*program_, GL_FRAGMENT_SHADER, fragmentSource_);
            // The hint takes effect at the next link, so it has to come before Link().
            if (cache.folder) glProgramParameteri(*program_, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
            Link(*program_);
            cache.Store(*program_, sources);
        }
    }
    glUseProgram(*program_);
}

int Shader::Location(const char* name) const {
    // An unknown name gives -1, which the glUniform functions silently ignore.
    return glGetUniformLocation(*program_, name);
}

void Shader::Set(const char* name, float value) {
    glUniform1f(Location(name), value);
}

void Shader::Set(const char* name, Vec2 value) {
    glUniform2f(Location(name), value.x, value.y);
}

void Shader::Set(const char* name, Vec3 value) {
    glUniform3f(Location(name), value.x, value.y, value.z);
}

void Shader::Set(const char* name, Vec4 value) {
    glUniform4f(Location(name), value.x, value.y, value.z, value.w);
}

void Shader::Set(const char* name, const Color& value) {
    glUniform4f(Location(name), value.r, value.g, value.b, value.a);
}

void Shader::Set(const char* name, const Mat4& value) {
    // No transposing: glm keeps matrices column by column, as OpenGL reads them.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0][0]);
}

GpuBuffer::GpuBuffer(std::vector<int> layout) : layout_(std::move(layout)) {}

void GpuBuffer::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    const bool isFirst = !IsLoaded();
    if (isFirst) {
        array_.Create<glGenVertexArrays, glDeleteVertexArrays>();
        vertices_.Create<glGenBuffers, glDeleteBuffers>();
        indices_.Create<glGenBuffers, glDeleteBuffers>();
    }
    // A second upload shows that the contents change, so from then on the driver is told to expect
    // more.
    const GLenum usage = isFirst ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    // The vertex array must be bound first, because it records the index buffer bound while it is
    // current. Draw() binds nothing but the array and relies on that record.
    glBindVertexArray(*array_);
    glBindBuffer(GL_ARRAY_BUFFER, *vertices_);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, *indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 usage);
    // The array remembers the attributes and their buffer. Later uploads refill the same buffer,
    // so the setup below stays valid.
    if (!isFirst) return;

    // For a layout of 3, 3, 2 and 4 floats the stride is 48 bytes and the attributes start at
    // bytes 0, 12, 24 and 32.
    const auto stride = static_cast<GLsizei>(std::reduce(layout_.begin(), layout_.end()) * sizeof(float));
    std::size_t offset = 0;
    for (GLuint location = 0; location < layout_.size(); ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, layout_[location], GL_FLOAT, GL_FALSE, stride, Offset(offset));
        offset += layout_[location] * sizeof(float);
    }
}

void GpuBuffer::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    glBindVertexArray(*array_);
    // The offset is in bytes: the index at position 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   Offset(firstIndex * sizeof(std::uint32_t)));
}

void Texture::UploadSmallerLevels() const {
    // The software renderer makes them by drawing each level, which stalls the frame for milliseconds.
    if (bitmap_.pixels.empty()) return glGenerateMipmap(GL_TEXTURE_2D);
    Bitmap level = Halved(bitmap_);
    // Level 0 is uploaded already. The chain has to reach 1 x 1, or OpenGL treats the mipmapped
    // texture as incomplete.
    for (int index = 1;; ++index) {
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels.data());
        if (level.width == 1 && level.height == 1) return;
        level = Halved(level);
    }
}

std::shared_ptr<Texture> Texture::Load(const AssetFile& file) {
    Bitmap bitmap = Bitmap::Decode(file.ReadText());
    // Comes before any filtering or halving, so that the hidden colour of transparent pixels does
    // not bleed into their neighbours.
    bitmap.Premultiply();
    return std::make_shared<Texture>(std::move(bitmap), Sampling{.repeat = true, .mipmaps = true});
}

// The size is read before the bitmap is moved away; this relies on size_ being declared ahead of
// bitmap_.
Texture::Texture(Bitmap bitmap, Sampling sampling)
    : size_(bitmap.width, bitmap.height), bitmap_(std::move(bitmap)), sampling_(sampling) {}

void Texture::Write(int x, int y, const Bitmap& patch) {
    // A patch may end exactly at the edge: 4 pixels wide at x = 60 fits a width of 64.
    if (x < 0 || y < 0 || x + patch.width > size_.x || y + patch.height > size_.y) {
        throw OutOfRangeError("The patch does not fit the texture");
    }
    // Without pixels in memory there is nothing to merge into, so the patch waits for Bind().
    // Patches are sent in the order they were written, and a later one wins where they overlap.
    if (bitmap_.pixels.empty()) {
        patches_.push_back({{x, y}, patch});
        return;
    }
    for (std::ptrdiff_t row = 0; row < patch.height; ++row) {
        std::copy_n(patch.pixels.begin() + row * patch.width * 4, patch.width * 4,
                    bitmap_.pixels.begin() + ((y + row) * bitmap_.width + x) * 4);
    }
    // One range covers all changes: writes to rows 10 to 11 and 40 to 43 make 10 to 44, with the
    // end exclusive. An empty range starts over at y, since min() with its leftover 0 would drag
    // in every row above.
    staleBegin_ = staleBegin_ < staleEnd_ ? std::min(staleBegin_, y) : y;
    staleEnd_ = std::max(staleEnd_, y + patch.height);
}

void Texture::Bind() const {
    if (!texture_) {
        texture_.Create<glGenTextures, glDeleteTextures>();
        glBindTexture(GL_TEXTURE_2D, *texture_);
        // Only reserves the storage; the pixels follow below.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size_.x, size_.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        sampling_.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            glTexParameteri(GL_TEXTURE_2D, axis, sampling_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
        // A new texture needs every row, whatever was sent to an earlier one. Without pixels the
        // range is empty and the contents stay undefined.
        staleBegin_ = 0;
        staleEnd_ = bitmap_.pixels.empty() ? 0 : size_.y;
    }
    glBindTexture(GL_TEXTURE_2D, *texture_);
    // Leaving early also spares the making of the smaller levels.
    if (staleBegin_ >= staleEnd_ && patches_.empty()) return;
    if (staleBegin_ < staleEnd_) {
        // Sends whole rows, which lie in memory without gaps.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, staleBegin_, size_.x, staleEnd_ - staleBegin_, GL_RGBA,
                        GL_UNSIGNED_BYTE,
                        bitmap_.pixels.data() + static_cast<std::ptrdiff_t>(staleBegin_) * size_.x * 4);
    }
    for (const Patch& patch : patches_) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.place.x, patch.place.y, patch.pixels.width,
                        patch.pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, patch.pixels.pixels.data());
    }
    // Must follow both kinds of upload, since the levels derive from level 0, and precede the
    // freeing of the pixels, which Halved() reads.
    if (sampling_.mipmaps) UploadSmallerLevels();
    staleBegin_ = 0;
    staleEnd_ = 0;
    patches_.clear();
    // From here on Write() takes the way of patches.
    if (sampling_.isCardOnly) bitmap_.pixels = {};
}

}  // namespace engine
