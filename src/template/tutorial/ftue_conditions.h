/*
 * Defines tutorial conditions that are chosen by id and configured by a JSON string. Callers use
 * `IFtueCondition` with the raw text; `FtueCondition` parses it into the model type of the
 * concrete condition and passes that to the typed overload. A concrete condition therefore
 * supplies only an id, a model and one test, and reads the player's progress from a data
 * controller it is given.
 */
#pragma once

#include <string>

#include "engine/core/json.h"
#include "engine/core/type_of.h"

namespace veyra {

class VeyraInventoryDataController;
class VeyraLevelDataController;

/// A test that a step can name by its id, with its settings as JSON.
class IFtueCondition {
public:
    virtual ~IFtueCondition() = default;

    virtual std::string Id() const = 0;
    // `detail` is the JSON text of the settings, in the shape that the condition's own model
    // expects.
    virtual bool IsPassedCondition(const std::string& detail) = 0;
    virtual bool CanTrigger(const std::string& detail) = 0;
};

// Bridges the text interface to a typed model. `TModel` must be default-constructible and readable
// from JSON.
template <class TModel>
class FtueCondition : public IFtueCondition {
public:
    // Final, so that parsing happens in one place. The concrete classes override the typed
    // overload, which hides this one by name; calls through `IFtueCondition` still reach it.
    bool IsPassedCondition(const std::string& detail) final { return IsPassedCondition(Parse(detail)); }
    bool CanTrigger(const std::string& detail) final { return CanTrigger(Parse(detail)); }

protected:
    virtual bool IsPassedCondition(const TModel& model) = 0;
    // Unless a subclass overrides it, a condition can trigger exactly when it is passed.
    virtual bool CanTrigger(const TModel& model) { return IsPassedCondition(model); }

private:
    // Runs again on every call and keeps no result. The model starts from its field defaults, such
    // as 0 for a number.
    static TModel Parse(const std::string& detail) {
        TModel model;
        engine::ReadJsonText(engine::RefTo(model), detail);
        return model;
    }

    DESCRIBE(FtueCondition, (IFtueCondition))
};

struct VeyraFTUEHelper {
    /// By "Equal", "NotEqual", "Higher", "Lower", "HighEqual" or "LowEqual"; else an OutOfRangeError.
    static bool CompareIntWithCondition(int leftValue, int rightValue, const std::string& condition);
};

// `Condition` is one of the words that `CompareIntWithCondition` accepts, `Id` is the currency,
// and `Value` is the right side of the comparison.
struct FTUEEnoughCurrencyConditionModel {
    std::string Condition;
    std::string Id;
    int Value = 0;

    DESCRIBE(FTUEEnoughCurrencyConditionModel, (), Condition, Id, Value)
};

class FTUEEnoughCurrencyCondition final : public FtueCondition<FTUEEnoughCurrencyConditionModel> {
public:
    explicit FTUEEnoughCurrencyCondition(VeyraInventoryDataController& inventory) : inventory_(inventory) {}

    // Data refers to the condition by this text, so changing it breaks the steps that name it.
    std::string Id() const override { return "enough_currency"; }

private:
    bool IsPassedCondition(const FTUEEnoughCurrencyConditionModel& model) override;

    // Held by reference and not owned, so the controller must outlive the condition.
    VeyraInventoryDataController& inventory_;

    DESCRIBE(FTUEEnoughCurrencyCondition, (FtueCondition))
};

// With the default `Count` of 0, the condition passes only while nothing has been lost.
struct FTUELoseCountModel {
    int Count = 0;

    DESCRIBE(FTUELoseCountModel, (), Count)
};

/// Passes at exactly that many lost levels.
class FTUELoseCountCondition final : public FtueCondition<FTUELoseCountModel> {
public:
    explicit FTUELoseCountCondition(VeyraLevelDataController& levels) : levels_(levels) {}

    std::string Id() const override { return "lose_count"; }

private:
    bool IsPassedCondition(const FTUELoseCountModel& model) override;

    VeyraLevelDataController& levels_;

    DESCRIBE(FTUELoseCountCondition, (FtueCondition))
};

struct FTUEPassedLevelConditionModel {
    int Level = 0;

    DESCRIBE(FTUEPassedLevelConditionModel, (), Level)
};

// Passes once the player's highest level has reached `Level`, and compares with no other operator.
class FTUEPassedLevelCondition final : public FtueCondition<FTUEPassedLevelConditionModel> {
public:
    explicit FTUEPassedLevelCondition(VeyraLevelDataController& levels) : levels_(levels) {}

    std::string Id() const override { return "passed_level"; }

private:
    bool IsPassedCondition(const FTUEPassedLevelConditionModel& model) override;

    VeyraLevelDataController& levels_;

    DESCRIBE(FTUEPassedLevelCondition, (FtueCondition))
};

}  // namespace veyra
