/*
 * Looks flags up by country code in the authored list, which is checked on loading, and picks
 * codes at random for the callers that want any flag.
 */
#include "template/flags/country_flags.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "framework/collections/random_picks.h"
#include "framework/locale/region_helper.h"

namespace veyra {

CountryFlags::Flag CountryFlags::GetFlag(std::string_view code) const {
    auto found = std::ranges::find(listFlagSpite, code, &Flag::Key);
    if (found == listFlagSpite.end()) found = std::ranges::find(listFlagSpite, "us", &Flag::Key);
    if (found == listFlagSpite.end()) throw engine::NotFoundError("There is no flag for \"us\"");
    return *found;
}

CountryFlags::Flag CountryFlags::GetLocalDeviceFlagByDeviceLang() const {
    return GetFlag(kivo::RegionHelper::GetCountryCodeByDeviceLang());
}

std::string CountryFlags::RandomCountryCode() const {
    return kivo::RandomElement(listFlagSpite).Key();
}

CountryFlags::Flag CountryFlags::GetRandomFlag(std::string& countryCode) const {
    // A draw of 84 takes a preferred country, a draw of 85 takes one from the whole list.
    const bool isPreferred = engine::GameRandom().Range(0, 100) < RATE_PREFER_COUNTRY;
    // The caller gets the code as drawn: if "kr" is drawn and has no flag, countryCode stays "kr"
    // while the flag returned is that of "us".
    countryCode = isPreferred ? std::string(kivo::RandomElement(ListPreferCountry)) : RandomCountryCode();
    return GetFlag(countryCode);
}

void CountryFlags::ApplyFlagToImage(engine::Image& image, Flag flag) {
    image.sprite = std::move(flag);
    engine::RectTransform& rect = image.GetRect();
    // A width of 200 gives a height of 150.
    rect.SetSize({rect.Size().x, rect.Size().x * 0.75f});
}

void CountryFlags::OnLoaded() {
    // Called only for its exception when "us" is missing.
    GetFlag("us");
    for (const Flag& flag : listFlagSpite) {
        // The count includes the flag itself, so 1 is normal.
        if (std::ranges::count(listFlagSpite, flag.Key(), &Flag::Key) > 1) {
            throw engine::FormatError("There are two flags for \"{}\"", flag.Key());
        }
    }
}

}  // namespace veyra
