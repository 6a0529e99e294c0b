#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {

/// A button that opens a list to choose one text from.
class Dropdown final : public Button {
public:
    /// Shows the choice.
    Handle<Text> label;
    /// Active while the list is open. A Button on it closes the list.
    Handle<SceneObject> popup;
    /// An inactive button with a Text, within `popup`; each option gets a copy beside it.
    Handle<Button> option;
    Event<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options_; }
    /// Closes the list and chooses the first of them.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return value_; }
    /// Throws an OutOfRangeError if there is no such option.
    void SetValue(int index);
    /// Empty if there are no options.
    std::string SelectedText() const;

private:
    void OnCreate() override;
    void Click() override;
    void Choose(int index);
    void Close();

    std::vector<std::string> options_;
    int value_ = 0;
    std::vector<Handle<SceneObject>> rows_;

    DESCRIBE(Dropdown, (Button), label, popup, option, options_)
};

}  // namespace engine
