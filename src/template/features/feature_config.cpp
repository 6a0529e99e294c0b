/*
 * Walks the class's described fields and asks remote configuration for each one by its field name.
 */
#include "template/features/feature_config.h"

#include "engine/core/type_of.h"
#include "services/remote_config/remote_config.h"

namespace veyra {

void VeyraFeatureConfig::Initialize() {
    const engine::Ref self = engine::RefTo(*this);
    for (const engine::Field& field : self.type->fields) {
        // Each described field must be a bool, and renaming one changes the key it is fetched by.
        bool* flag = field.Of(self).As<bool>();
        remoteConfig_.GetRemoteConfigBoolValueAsync(std::string(field.name),
                                                    {this, [flag](bool isOn) { *flag = isOn; }}, true);
    }
}

}  // namespace veyra
