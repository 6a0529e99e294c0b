#pragma once

#include "engine/core/errors.h"
#include "engine/core/lifetime.h"
#include "engine/core/type_of.h"
#include "engine/core/type_registry.h"
#include "template/quests/conditions/condition.h"

namespace veyra {

/// Ties the three pieces of a kind of condition together. `TCondition` nests a `Progress`, which nests a
/// `Handler`; the handler's constructor takes the services it needs. See game_conditions.cpp.
template <class TCondition>
struct BaseCondition : ICondition {
    template <class TProgress>
    struct BaseProgress : IProgress {
        class BaseHandler : public IHandler, public engine::Owner {
        public:
            void SetCondition(std::shared_ptr<const ICondition> condition) final {
                condition_ = Cast<const TCondition>(condition);
            }
            void SetProgress(std::shared_ptr<IProgress> progress) final {
                progress_ = Cast<TProgress>(progress);
            }

            /// That of a condition which simply holds or does not.
            float MaxProgress() const override { return 1; }
            void Initialize() override {}
            /// Ends the handler's subscriptions.
            void Dispose() override { EndLifetime(); }

        protected:
            std::shared_ptr<const TCondition> condition_;
            std::shared_ptr<TProgress> progress_;

        private:
            template <class To>
            static std::shared_ptr<To> Cast(const auto& from) {
                if (auto cast = std::dynamic_pointer_cast<To>(from)) return cast;
                throw engine::ArgumentError("Expected a {}", engine::TypeId::Of<To>().FullName());
            }

            DESCRIBE(BaseHandler, (IHandler))
        };

        const engine::Type& HandlerType() const final {
            return engine::TypeOf<typename TProgress::Handler>();
        }

        DESCRIBE(BaseProgress, (IProgress))
    };

    std::shared_ptr<IProgress> SetupProgress() const final {
        return std::make_shared<typename TCondition::Progress>();
    }

    DESCRIBE(BaseCondition, (ICondition))
};

/// Lets the quest table name these conditions, and the player's record hold their progress.
template <class... TConditions>
void AddConditions(engine::TypeRegistry& types) {
    types.Add<TConditions..., typename TConditions::Progress...>();
}

void RegisterGameConditions(engine::TypeRegistry& types);
void RegisterTimeConditions(engine::TypeRegistry& types);

}  // namespace veyra
