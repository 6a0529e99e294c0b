#pragma once

#include <memory>

#include "framework/screens/screen_manager.h"
#include "support/framework_test.h"

namespace test {

/// The real framework and template, over the local stand-ins, in a scene with an empty root canvas.
class TemplateTest : public FrameworkTest {
protected:
    /// Builds the scopes, with `more` after the template's registrations. Nothing is initialised or loaded.
    void InstallTemplate(const Configure& more = {});
    /// The same, and then runs until the services are initialised and the records and the tables loaded.
    void StartTemplate(const Configure& more = {});
    /// Quits, saving, and starts the template again on the same data.
    void Restart(const Configure& more = {});

    /// Opens a screen, with its model if it has one, and runs until it is open.
    template <class TPresenter, class... Model>
    std::shared_ptr<TPresenter> Open(Model... model) {
        return Await(
            Get<kivo::IScreenManager>().OpenScreen<TPresenter>(std::make_shared<Model>(std::move(model))...));
    }
    /// The class name of the current screen's presenter; empty when there is none.
    std::string CurrentScreen() const;

    /// Draws the run as it stands, and saves the picture if DRIVLO_TEST_SHOTS names a folder.
    void Shot();
};

}  // namespace test
