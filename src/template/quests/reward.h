/*
 * Splits a reward into a read-only interface and a base that stores the id, amount and image key.
 * The base lists those fields in DESCRIBE, so a concrete reward need add no more than its own
 * type.
 */
#pragma once

#include <string>

#include "engine/core/describe.h"

namespace veyra {

class IReward {
public:
    virtual ~IReward() = default;

    /// A currency's or an item's.
    virtual const std::string& Id() const = 0;
    virtual int Value() const = 0;
    /// The key of its sprite.
    virtual const std::string& Image() const = 0;
};

class BaseReward : public IReward {
public:
    const std::string& Id() const final { return Id_; }
    int Value() const final { return Value_; }
    const std::string& Image() const final { return Image_; }

protected:
    // Protected, so that a reward is made through a derived kind.
    BaseReward() = default;

private:
    std::string Id_;
    int Value_ = 0;
    std::string Image_;

    DESCRIBE(BaseReward, (IReward), Id_, Value_, Image_)
};

class CurrencyReward final : public BaseReward {
    DESCRIBE(CurrencyReward, (BaseReward))
};

}  // namespace veyra
