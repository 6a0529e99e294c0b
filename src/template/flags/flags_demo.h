#pragma once

#include "engine/ui/image.h"
#include "template/flags/country_flags.h"

namespace veyra {

/// For looking through the flags: shows the device's, and then any.
class Demo final : public engine::Component {
public:
    engine::Handle<CountryFlags> flags;
    engine::Handle<engine::Image> image;

    void Next() { CountryFlags::ApplyFlagToImage(*image, flags->GetRandomFlag()); }

private:
    void OnStart() override {
        CountryFlags::ApplyFlagToImage(*image, flags->GetLocalDeviceFlagByDeviceLang());
    }

    DESCRIBE(Demo, (Component), flags, image)
};

}  // namespace veyra
