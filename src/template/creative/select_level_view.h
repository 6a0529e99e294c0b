#pragma once

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

namespace veyra {

/// Selects a level of the main mode and announces it. Does nothing unless `text` is a whole number from 1 up.
void JumpToTypedLevel(std::string_view text);

/// A form for jumping to a level. It hides itself whenever it is enabled, so one that is left in a view stays
/// out of the footage.
class CreativeSelectLevelView final : public engine::Component {
public:
    engine::Handle<engine::InputField> inputField;
    engine::Handle<engine::Button> btnSubmit;

    void OnSubmit() { JumpToTypedLevel(inputField->text); }

private:
    void OnCreate() override { btnSubmit->onClick.Add({this, &CreativeSelectLevelView::OnSubmit}); }
    void OnEnable() override { Object().SetActive(false); }

    DESCRIBE(CreativeSelectLevelView, (Component), inputField, btnSubmit)
};

}  // namespace veyra
