/*
 * Edits a line of UTF-8 text from the frame's input events. Update passes them to Take while the
 * field has the focus, then rebuilds the label from the text and the blinking caret.
 */
#include "engine/ui/input_field.h"

#include "engine/device/input.h"

namespace engine {
namespace {

constexpr double kBlinkSeconds = 1;

// Bytes of the form 10xxxxxx continue a character, so counting the others counts characters.
bool StartsCharacter(char byte) {
    return (byte & 0xc0) != 0x80;
}

void RemoveLastCharacter(std::string& text) {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void InputField::Update() {
    for (const InputEvent& event : System<Input>().Events()) {
        // Asked anew for each event, because a press or Enter earlier in the same frame may have
        // ended the focus.
        if (isFocused_) Take(event);
    }
    const bool isCaretLit = std::fmod(Time().Seconds(TimeBase::Unscaled), kBlinkSeconds) < kBlinkSeconds / 2;
    label->richText = false;
    label->text = isFocused_ && isCaretLit ? text + '|' : text;
    if (placeholder) placeholder->SetActive(text.empty() && !isFocused_);
}

void InputField::Take(const InputEvent& event) {
    const std::string before = text;
    switch (event.kind) {
        case InputEvent::Kind::Press: isFocused_ = GetRect().ContainsScreenPoint(event.position); break;
        case InputEvent::Kind::Backspace: RemoveLastCharacter(text); break;
        case InputEvent::Kind::Text:
            // A piece goes in whole or not at all: with 30 of 32 characters, three more add
            // nothing.
            if (std::ranges::count_if(text + event.text, StartsCharacter) <= characterLimit)
                text += event.text;
            break;
        case InputEvent::Kind::Enter:
            isFocused_ = false;
            onSubmit(text);
            return;
        default: return;
    }
    if (text != before) onValueChanged(text);
}

}  // namespace engine
