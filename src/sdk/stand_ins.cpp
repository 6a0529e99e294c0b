#include "sdk/stand_ins.h"

namespace sdk {

void InstallStandIns() {}

}  // namespace sdk
