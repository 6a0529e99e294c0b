/*
 * Keeps a flag that starts true and that the controller can only turn off, so a second call to
 * ChangeGameIsAlreadyOpened changes nothing.
 */
#pragma once

#include "template/user_data/veyra_local_data.h"

namespace veyra {

// Declared ahead because the data names its controller as a template argument, while the
// controller needs the data's full definition.
class VeyraCommonController;

struct VeyraCommonData final : VeyraLocalData<VeyraCommonController> {
    bool IsFirstTimeOpenGame = true;

    DESCRIBE(VeyraCommonData, (VeyraLocalData), IsFirstTimeOpenGame)
};

class VeyraCommonController final : public IVeyraControllerData {
public:
    explicit VeyraCommonController(VeyraCommonData& data) : data_(data) {}

    bool IsFirstTimeOpenGame() const { return data_.IsFirstTimeOpenGame; }
    void ChangeGameIsAlreadyOpened() { data_.IsFirstTimeOpenGame = false; }

private:
    VeyraCommonData& data_;

    DESCRIBE(VeyraCommonController, (IVeyraControllerData))
};

}  // namespace veyra
