#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {

struct InputEvent;

/// One line of typed text. A tap gives it the keyboard; Enter or a press elsewhere takes it away.
class InputField final : public Control {
public:
    std::string text;
    /// In characters.
    int characterLimit = 32;
    Handle<Text> label;
    /// Optional; shown while the field is empty and idle.
    Handle<SceneObject> placeholder;
    /// Both hear only what the player does.
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onSubmit;

    bool IsFocused() const { return isFocused_; }
    void OnPointerClick(const PointerEvent&) override { isFocused_ = IsInteractable(); }

private:
    void Update() override;
    void OnDisable() override { isFocused_ = false; }
    void Take(const InputEvent& event);

    bool isFocused_ = false;

    DESCRIBE(InputField, (Control), text, characterLimit, label, placeholder)
};

}  // namespace engine
