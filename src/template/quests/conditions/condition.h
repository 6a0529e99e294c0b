#pragma once

#include <memory>

#include "engine/core/serialization_callbacks.h"

namespace veyra {

/// One rule of a quest, in three pieces: the settings from the table (this), the player's stored progress,
/// and a handler that watches the game for as long as the rule matters. New kinds derive from BaseCondition.
class ICondition {
public:
    class IProgress {
    public:
        class IHandler {
        public:
            virtual ~IHandler() = default;

            /// Both throw for an object of another kind of condition.
            virtual void SetCondition(std::shared_ptr<const ICondition> condition) = 0;
            virtual void SetProgress(std::shared_ptr<IProgress> progress) = 0;

            virtual float CurrentProgress() const = 0;
            virtual float MaxProgress() const = 0;
            virtual void Initialize() = 0;
            virtual void Dispose() = 0;

            bool IsSatisfied() const { return CurrentProgress() >= MaxProgress(); }
        };

        /// One bad entry must not cost the player the status of every quest.
        static auto Attributes() { return engine::NullIfUnreadable{}; }

        virtual ~IProgress() = default;
        virtual const engine::Type& HandlerType() const = 0;
    };

    virtual ~ICondition() = default;
    /// New progress, in its initial state.
    virtual std::shared_ptr<IProgress> SetupProgress() const = 0;
};

using IConditionHandler = ICondition::IProgress::IHandler;

}  // namespace veyra
