/*
 * Turns a presenter's class name into its registered type, then has the screen manager supply that
 * screen and opens its view.
 */
#include "template/screens/screens_by_name.h"

#include "engine/core/errors.h"
#include "engine/core/type_registry.h"
#include "framework/screens/screen_manager.h"

namespace veyra {

const engine::Type* FindPresenterType(std::string_view className) {
    return engine::Types().Find(className, engine::TypeId::Of<kivo::IScreenPresenter>());
}

// The name is taken by value, so the coroutine keeps its own copy if the caller's string goes
// first.
engine::Task<> OpenScreenByName(kivo::IScreenManager& screens, std::string className) {
    const engine::Type* type = FindPresenterType(className);
    if (!type) throw engine::NotFoundError("There is no screen presenter {}", className);
    // A null presenter ends the task without opening anything.
    if (const kivo::ScreenPresenterPtr presenter = co_await screens.GetScreen(*type)) {
        co_await presenter->OpenViewAsync();
    }
}

}  // namespace veyra
