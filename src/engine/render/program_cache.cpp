#include "engine/render/program_cache.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <unistd.h>

namespace engine {
namespace {

/// The driver that linked a program: another one, or another version of it, cannot load it.
std::string Driver() {
    std::string driver;
    for (const GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION}) {
        const auto* text = reinterpret_cast<const char*>(glGetString(name));
        driver.append(text ? text : "").push_back('\n');
    }
    return driver;
}

/// A file is the driver and the sources, each after its length, then the binary's format and the binary.
void PutText(std::string& file, std::string_view text) {
    const auto length = static_cast<std::uint32_t>(text.size());
    file.append(reinterpret_cast<const char*>(&length), sizeof length).append(text);
}

/// Takes the text that `PutText` put at the front of `file`; false if it is not there whole.
bool TakeText(std::string_view& file, std::string_view& text) {
    std::uint32_t length = 0;
    if (file.size() < sizeof length) return false;
    file.copy(reinterpret_cast<char*>(&length), sizeof length);
    file.remove_prefix(sizeof length);
    if (file.size() < length) return false;
    text = file.substr(0, length);
    file.remove_prefix(length);
    return true;
}

}  // namespace

std::optional<std::filesystem::path> ProgramCache::DefaultPath(const std::filesystem::path& name) {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache == '/') return cache / name;
    if (const char* home = std::getenv("HOME"); home && *home) return home / (".cache" / name);
    return std::nullopt;
}

unsigned ProgramCache::Load(std::string_view sources) const {
    if (!folder) return 0;
    std::ifstream in(FileFor(sources), std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(in), {}};

    std::string_view rest = content;
    std::string_view driver;
    std::string_view keptSources;
    GLenum format = 0;
    if (!TakeText(rest, driver) || driver != Driver() || !TakeText(rest, keptSources) ||
        keptSources != sources || rest.size() <= sizeof format) {
        return 0;
    }
    rest.copy(reinterpret_cast<char*>(&format), sizeof format);
    rest.remove_prefix(sizeof format);

    const GLuint program = glCreateProgram();
    glProgramBinary(program, format, rest.data(), static_cast<GLsizei>(rest.size()));
    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked) return program;
    glDeleteProgram(program);
    return 0;
}

void ProgramCache::Store(unsigned program, std::string_view sources) const {
    if (!folder) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    std::string binary(static_cast<std::size_t>(length), '\0');
    GLenum format = 0;
    glGetProgramBinary(program, length, &length, &format, binary.data());
    binary.resize(static_cast<std::size_t>(std::max(length, 0)));

    std::string file;
    PutText(file, Driver());
    PutText(file, sources);
    file.append(reinterpret_cast<const char*>(&format), sizeof format).append(binary);

    // Written aside and moved into place, a file is whole or absent, whoever else is running.
    std::error_code failure;
    std::filesystem::create_directories(*folder, failure);
    const std::filesystem::path target = FileFor(sources);
    std::filesystem::path aside = target;
    aside += fmt::format(".{}", getpid());
    std::ofstream out(aside, std::ios::binary | std::ios::trunc);
    out.write(file.data(), std::ssize(file));
    out.close();
    if (out) std::filesystem::rename(aside, target, failure);
    if (!out || failure) std::filesystem::remove(aside, failure);
}

std::filesystem::path ProgramCache::FileFor(std::string_view sources) const {
    return *folder / fmt::format("{:016x}", std::hash<std::string_view>{}(sources));
}

}  // namespace engine
