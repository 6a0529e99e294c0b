#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

namespace veyra {

/// The flags of the template "CountryFlags". Wherever a country has none, that of "us" stands in.
class CountryFlags final : public engine::Component {
public:
    using Flag = engine::Asset<engine::Sprite>;

    static constexpr std::array<std::string_view, 12> ListPreferCountry{"us", "kr", "vn", "jp", "in", "sa",
                                                                        "es", "pt", "tr", "pl", "th", "ru"};
    /// Per cent.
    static constexpr int RATE_PREFER_COUNTRY = 85;

    /// Each one's key is its country's code, in lower case.
    std::vector<Flag> listFlagSpite;

    Flag GetFlag(std::string_view code) const;
    Flag GetLocalDeviceFlagByDeviceLang() const;
    /// These two give every country the same chance.
    std::string RandomCountryCode() const;
    Flag GetRandomFlag() const { return GetFlag(RandomCountryCode()); }
    /// Mostly a preferred country's.
    Flag GetRandomFlag(std::string& countryCode) const;

    /// Keeps the image's width and makes it 4:3.
    static void ApplyFlagToImage(engine::Image& image, Flag flag);

private:
    /// Makes a missing "us", or a country that is there twice, a fault of the file.
    void OnLoaded() override;

    DESCRIBE(CountryFlags, (Component), listFlagSpite)
};

}  // namespace veyra
