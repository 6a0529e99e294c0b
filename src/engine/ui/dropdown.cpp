/*
 * Opens a list by copying the template row once for each option, and closes it by destroying the
 * copies. A chosen row closes the list before it sets the value, so listeners of `onValueChanged`
 * find it closed.
 */
#include "engine/ui/dropdown.h"

#include "engine/core/errors.h"

namespace engine {

void Dropdown::SetOptions(std::vector<std::string> options) {
    Close();
    options_ = std::move(options);
    // Set directly, so new options do not raise `onValueChanged`.
    value_ = 0;
    label->text = SelectedText();
}

void Dropdown::SetValue(int index) {
    if (index < 0 || index >= std::ssize(options_)) throw OutOfRangeError("There is no option {}", index);
    // The new value is stored before the event, so listeners that read Value see it; choosing the
    // same option again tells nobody.
    if (std::exchange(value_, index) == index) return;
    label->text = SelectedText();
    onValueChanged(index);
}

std::string Dropdown::SelectedText() const {
    return options_.empty() ? "" : options_[value_];
}

void Dropdown::OnCreate() {
    label->text = SelectedText();
    if (auto* outside = popup->GetComponent<Button>()) outside->onClick.Add({this, &Dropdown::Close});
}

void Dropdown::Click() {
    // Drops the rows of a list that is already open, which would otherwise appear twice.
    Close();
    for (int index = 0; index < std::ssize(options_); ++index) {
        SceneObject& row = Instantiate(option->Object(), {.parent = option->GetTransform().Parent()});
        row.name = options_[index];
        if (auto* text = row.GetComponentInChildren<Text>()) text->text = options_[index];
        row.RequireComponent<Button>().onClick.Add({this, [this, index] { Choose(index); }});
        row.SetActive(true);
        rows_.emplace_back(row);
    }
    popup->SetActive(!rows_.empty());
    Button::Click();
}

void Dropdown::Choose(int index) {
    Close();
    SetValue(index);
}

void Dropdown::Close() {
    popup->SetActive(false);
    for (const Handle<SceneObject>& row : std::exchange(rows_, {})) Destroy(row);
}

}  // namespace engine
