#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The key-value store that holds the player's data. Reach it with `System<Preferences>()`.
/// Changes stay in memory until Flush. Until Open is called there is no file, which suits tests.
class Preferences {
public:
    /// Replaces the content with the file's, if there is one. A damaged file is set aside under another
    /// name and logged. Throws Error for a file that may be sound but cannot be read.
    void Open(std::filesystem::path file);

    bool HasKey(std::string_view key) const { return values_.contains(key); }
    /// These give `fallback` for a key that is missing or holds the other kind of value.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes all changes or none. A failure is logged and gives false; the next flush tries again.
    bool Flush();

private:
    using Value = std::variant<int, std::string>;

    void Set(std::string_view key, Value value);
    void Read();
    void Write() const;

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string> changedKeys_;
};

}  // namespace engine
