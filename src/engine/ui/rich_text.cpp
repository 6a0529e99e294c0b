/*
 * Turns UTF-8 text into letters that each carry a scale and perhaps a colour. ParseText() goes
 * through the text once: a tag it knows changes the open styles and gives no letter, while other
 * characters are decoded and take the style then in force. Colours and sizes have separate stacks,
 * so their tags may overlap.
 */
#include "engine/ui/rich_text.h"

#include <bit>

#include "engine/core/text.h"

namespace engine {
namespace {

/// Removes the first character; a broken one reads as '?'.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length of the sequence: 0xE2 has three, and plain ASCII none.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return U'?';
    // Keeps the lead byte's payload bits. E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t code = lead & (0x7f >> length);
    for (int byte = 1; byte < length; ++byte) {
        // The byte that breaks the sequence is left in place, to be read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return U'?';
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

class OpenTags {
public:
    /// False if it is no tag of ours.
    bool Apply(std::string_view tag) {
        const std::size_t equals = std::min(tag.find('='), tag.size());
        const std::string name = ToLower(Trim(tag.substr(0, equals)));
        const std::string_view value = Trim(tag.substr(std::min(equals + 1, tag.size())));
        if (name == "/color") return Close(colors_);
        if (name == "/size") return Close(scales_);
        if (name == "color") return Open(colors_, Color::Parse(value));
        if (name != "size" || !value.ends_with('%')) return false;
        // An unreadable percentage becomes 0 and is refused, so the tag appears as text.
        const float percent = ParseNumber<float>(value.substr(0, value.size() - 1)).value_or(0);
        return percent > 0 && Open(scales_, std::optional(percent / 100));
    }

    StyledLetter Style(char32_t code) const {
        // The innermost size replaces the outer ones and is not multiplied by them: 50% inside
        // 200% is 50%.
        return {code, scales_.empty() ? 1 : scales_.back(),
                colors_.empty() ? std::nullopt : std::optional(colors_.back())};
    }

private:
    template <class T>
    static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static bool Close(std::vector<T>& stack) {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    std::vector<Color> colors_;
    std::vector<float> scales_;
};

}  // namespace

std::vector<StyledLetter> ParseText(std::string_view text, bool hasTags) {
    std::vector<StyledLetter> letters;
    OpenTags tags;
    while (!text.empty()) {
        // When a tag is refused, only its '<' is taken as a letter, and reading goes on right
        // behind it.
        const std::size_t close = hasTags && text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (close != std::string_view::npos && tags.Apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
        } else if (const char32_t code = TakeCharacter(text); code >= U' ' || code == U'\n') {
            letters.push_back(tags.Style(code));
        }
    }
    return letters;
}

}  // namespace engine
