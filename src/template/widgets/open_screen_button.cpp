/*
 * Subscribes to the button's click on creation; each click resolves the screen manager from the
 * current container and opens the screen named by `presenterName`.
 */
#include "template/widgets/open_screen_button.h"

#include "engine/ui/button.h"
#include "framework/injection/dependency_container.h"
#include "framework/screens/screen_manager.h"
#include "template/screens/screens_by_name.h"

namespace veyra {

void OpenScreenButton::OnCreate() {
    RequireComponent<engine::Button>().onClick.Add({this, &OpenScreenButton::Open});
}

void OpenScreenButton::Open() const {
    OpenScreenByName(kivo::GetCurrentContainer().Resolve<kivo::IScreenManager>(), presenterName);
}

}  // namespace veyra
