#pragma once

#include <string>
#include <string_view>

/// Guesses a country from a language: good enough to pick a flag, never to decide on consent.
namespace kivo::RegionHelper {

/// The lower-case ISO 3166 code for a language's English name; "us" when there is no better guess.
std::string GetCountryCodeByLang(std::string_view lang);
std::string GetCountryCodeByDeviceLang();

bool IsEUAndEEACountry(std::string_view countryCode);
bool IsEUAndEEACountry();

}  // namespace kivo::RegionHelper
