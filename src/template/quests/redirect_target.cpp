/*
 * Defines two kinds of redirect target, one that opens a screen and one that changes the game's
 * state, each found by a name from its settings. The target holds the data, and its nested Handler
 * takes the service by constructor. SetRedirectTarget must come before Handle, because target_ is
 * null until then.
 */
#include "template/quests/redirect_target.h"

#include "framework/screens/screen_manager.h"
#include "template/screens/screens_by_name.h"
#include "template/state_machine/state_machine.h"

namespace veyra {

struct OpenScreenRedirectTarget final : BaseRedirectTarget<OpenScreenRedirectTarget> {
    std::string PresenterName;

    struct Handler final : BaseHandler {
        explicit Handler(kivo::IScreenManager& screens) : screens(screens) {}

        engine::Task<> Handle() override { return OpenScreenByName(screens, target_->PresenterName); }

        kivo::IScreenManager& screens;

        DESCRIBE(Handler, (BaseHandler))
    };
    DESCRIBE(OpenScreenRedirectTarget, (BaseRedirectTarget), PresenterName)
};

struct ChangeStateRedirectTarget final : BaseRedirectTarget<ChangeStateRedirectTarget> {
    std::string StateName;

    struct Handler final : BaseHandler {
        explicit Handler(IStateMachine& machine) : machine(machine) {}

        engine::Task<> Handle() override {
            // The search is limited to types of IState<>, so the name of some other registered
            // type ends in the NotFoundError too.
            const engine::Type* state =
                engine::Types().Find(target_->StateName, engine::TypeId::Of<IState<>>());
            if (!state) throw engine::NotFoundError("There is no state {}", target_->StateName);
            machine.TransitionToType(*state);
            // The transition has been requested by now, and the empty task leaves the caller
            // nothing to wait for.
            return {};
        }

        IStateMachine& machine;

        DESCRIBE(Handler, (BaseHandler))
    };
    DESCRIBE(ChangeStateRedirectTarget, (BaseRedirectTarget), StateName)
};

void RegisterRedirectTargets(engine::TypeRegistry& types) {
    types.Add<OpenScreenRedirectTarget, ChangeStateRedirectTarget>();
}

}  // namespace veyra
