/*
 * Adds the interface's component types to the registry it is given, grouped by role.
 */
#include "engine/ui/ui_types.h"

#include "engine/core/type_of.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/idle_motion.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/model_view.h"
#include "engine/ui/recycling_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/world_text.h"

namespace engine {

// The bases Widget, Graphic and MeshEffect are left out. Each type is a template argument, so the
// header of a new one has to be included above, directly or through another.
void RegisterUiTypes(TypeRegistry& types) {
    types.Add<RectTransform, Canvas, CanvasGroup, SortingOverride, Mask, HitArea>();
    types.Add<Image, Text, WorldText, ModelView, Spin, Pulse>();
    types.Add<Button, Toggle, Slider, Dropdown, InputField>();
    types.Add<HorizontalLayout, VerticalLayout, GridLayout, IgnoreLayout>();
    types.Add<ScrollView, RecyclingList, RecyclingGrid>();
}

}  // namespace engine
