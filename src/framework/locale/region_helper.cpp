/*
 * Guesses a country from a language name through two table lookups, and tests country codes
 * against two membership lists. The first lookup turns the name into a language code, the second
 * turns that code into a country, and each has its own fallback. The overloads without arguments
 * feed the device's language through the same path. The tables are constant and compared as
 * lower-case text, so nothing is kept between calls.
 */
#include "framework/locale/region_helper.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/device/device.h"

namespace kivo {
namespace {

// The name is what a search text is matched against, so it has to be lower-case; the code is the
// key into kListCountryCode.
struct Language {
    std::string_view name;
    std::string_view code;
};

// One country stands for the whole language, however many countries speak it: "en" gives "us" and
// "pt" gives "pt".
struct Homeland {
    std::string_view language;
    std::string_view country;
};

// clang-format off
/// The first name that contains the text asked for wins, so the order matters.
constexpr Language kListLang[] = {
    {"abkhaz", "ab"}, {"afar", "aa"}, {"afrikaans", "af"}, {"akan", "ak"}, {"albanian", "sq"},
    {"amharic", "am"}, {"arabic", "ar"}, {"aragonese", "an"}, {"armenian", "hy"}, {"assamese", "as"},
    {"avaric", "av"}, {"avestan", "ae"}, {"aymara", "ay"}, {"azerbaijani", "az"}, {"bambara", "bm"},
    {"bashkir", "ba"}, {"basque", "eu"}, {"belarusian", "be"}, {"bengali", "bn"}, {"bihari", "bh"},
    {"bislama", "bi"}, {"bosnian", "bs"}, {"breton", "br"}, {"bulgarian", "bg"}, {"burmese", "my"},
    {"catalan; valencian", "ca"}, {"chamorro", "ch"}, {"chechen", "ce"}, {"chichewa;", "ny"},
    {"chinese", "zh"}, {"chuvash", "cv"}, {"cornish", "kw"}, {"corsican", "co"}, {"cree", "cr"},
    {"serbocroatian", "hr"}, {"czech", "cs"}, {"danish", "da"}, {"divehi", "dv"}, {"dutch", "nl"},
    {"english", "en"}, {"esperanto", "eo"}, {"estonian", "et"}, {"ewe", "ee"}, {"faroese", "fo"},
    {"fijian", "fj"}, {"finnish", "fi"}, {"french", "fr"}, {"fula", "ff"}, {"galician", "gl"},
    {"georgian", "ka"}, {"german", "de"}, {"greek", "el"}, {"guarani", "gn"}, {"gujarati", "gu"},
    {"haitian", "ht"}, {"hausa", "ha"}, {"hebrew", "he"}, {"herero", "hz"}, {"hindi", "hi"},
    {"hiri motu", "ho"}, {"hungarian", "hu"}, {"interlingua", "ia"}, {"indonesian", "id"},
    {"interlingue", "ie"}, {"irish", "ga"}, {"igbo", "ig"}, {"inupiaq", "ik"}, {"ido", "io"},
    {"icelandic", "is"}, {"italian", "it"}, {"inuktitut", "iu"}, {"japanese", "ja"}, {"javanese", "jv"},
    {"kalaallisut", "kl"}, {"kannada", "kn"}, {"kanuri", "kr"}, {"kashmiri", "ks"}, {"kazakh", "kk"},
    {"khmer", "km"}, {"kikuyu", "ki"}, {"kinyarwanda", "rw"}, {"kirghiz", "ky"}, {"komi", "kv"},
    {"kongo", "kg"}, {"korean", "ko"}, {"kurdish", "ku"}, {"kwanyama", "kj"}, {"latin", "la"},
    {"luxembourgish", "lb"}, {"luganda", "lg"}, {"limburgish", "li"}, {"lingala", "ln"}, {"lao", "lo"},
    {"lithuanian", "lt"}, {"luba-katanga", "lu"}, {"latvian", "lv"}, {"manx", "gv"}, {"macedonian", "mk"},
    {"malagasy", "mg"}, {"malay", "ms"}, {"malayalam", "ml"}, {"maltese", "mt"}, {"mäori", "mi"},
    {"marathi", "mr"}, {"marshallese", "mh"}, {"mongolian", "mn"}, {"nauru", "na"}, {"navajo", "nv"},
    {"norwegian", "nb"}, {"north ndebele", "nd"}, {"nepali", "ne"}, {"ndonga", "ng"},
    {"norwegian nynorsk", "nn"}, {"norwegian", "no"}, {"nuosu", "ii"}, {"south ndebele", "nr"},
    {"occitan", "oc"}, {"ojibwe", "oj"}, {"church slavic", "cu"}, {"oromo", "om"}, {"oriya", "or"},
    {"ossetian", "os"}, {"panjabi", "pa"}, {"päli", "pi"}, {"persian", "fa"}, {"polish", "pl"},
    {"pashto", "ps"}, {"portuguese", "pt"}, {"quechua", "qu"}, {"romansh", "rm"}, {"kirundi", "rn"},
    {"romanian", "ro"}, {"russian", "ru"}, {"sanskrit", "sa"}, {"sardinian", "sc"}, {"sindhi", "sd"},
    {"northern sami", "se"}, {"samoan", "sm"}, {"sango", "sg"}, {"serbian", "sr"},
    {"scottish gaelic", "gd"}, {"shona", "sn"}, {"sinhala", "si"}, {"slovak", "sk"}, {"slovenian", "sl"},
    {"somali", "so"}, {"southern sotho", "st"}, {"spanish", "es"}, {"sundanese", "su"}, {"swahili", "sw"},
    {"swati", "ss"}, {"swedish", "sv"}, {"tamil", "ta"}, {"telugu", "te"}, {"tajik", "tg"}, {"thai", "th"},
    {"tigrinya", "ti"}, {"tibetan standard", "bo"}, {"turkmen", "tk"}, {"tagalog", "tl"}, {"tswana", "tn"},
    {"tonga", "to"}, {"turkish", "tr"}, {"tsonga", "ts"}, {"tatar", "tt"}, {"twi", "tw"},
    {"tahitian", "ty"}, {"uighur", "ug"}, {"ukrainian", "uk"}, {"urdu", "ur"}, {"uzbek", "uz"},
    {"venda", "ve"}, {"vietnamese", "vi"}, {"volapã¼k", "vo"}, {"walloon", "wa"}, {"welsh", "cy"},
    {"wolof", "wo"}, {"western frisian", "fy"}, {"xhosa", "xh"}, {"yiddish", "yi"}, {"yoruba", "yo"},
    {"zhuang, chuang", "za"},
};

// A language needs a row here only if it should give something other than the "us" fallback.
constexpr Homeland kListCountryCode[] = {
    {"af", "za"}, {"ar", "sa"}, {"be", "by"}, {"bg", "bg"}, {"bs", "ba"}, {"ca", "es"}, {"cs", "cz"},
    {"da", "dk"}, {"de", "de"}, {"el", "gr"}, {"en", "us"}, {"es", "es"}, {"et", "ee"}, {"eu", "es"},
    {"fa", "ir"}, {"fi", "fi"}, {"fr", "fr"}, {"gl", "es"}, {"he", "il"}, {"hi", "in"}, {"hr", "hr"},
    {"id", "id"}, {"is", "is"}, {"it", "it"}, {"ja", "jp"}, {"ka", "ge"}, {"km", "kh"}, {"kn", "in"},
    {"ko", "kr"}, {"lo", "la"}, {"lt", "lt"}, {"mi", "nz"}, {"ml", "in"}, {"ms", "my"}, {"nl", "nl"},
    {"nn", "no"}, {"no", "no"}, {"ph", "ph"}, {"pt", "pt"}, {"ro", "ro"}, {"ru", "ru"}, {"sk", "sk"},
    {"sl", "si"}, {"so", "so"}, {"sq", "al"}, {"sv", "se"}, {"ta", "in"}, {"th", "th"}, {"tr", "tr"},
    {"uk", "ua"}, {"vi", "vn"}, {"zh", "cn"},
};
// clang-format on

constexpr std::string_view kListEUCountryCode[] = {"at", "be", "bg", "hr", "cy", "cz", "dk", "ee", "fi",
                                                   "fr", "de", "gr", "hu", "ie", "it", "lv", "lt", "lu",
                                                   "mt", "nl", "pl", "pt", "ro", "sk", "si", "es", "se"};
// Kept apart from the EU members; the two lists share no code, and a country in either one passes
// the test.
constexpr std::string_view kListEEACountryCode[] = {"no", "is", "li"};

}  // namespace

// Works in two steps, name to code and code to country. "German" becomes "german", then "de", then
// "de"; "Greek" becomes "greek", then "el", then "gr".
std::string RegionHelper::GetCountryCodeByLang(std::string_view lang) {
    // The table's names are lower-case and the search is case-sensitive, so the input has to be
    // lowered first.
    const std::string wanted = engine::ToLower(lang);
    // The entry has to contain the wanted text, not the other way round. "valencian" finds
    // "catalan; valencian" and ends at "es", while a longer text such as "german (austria)" finds
    // nothing. "malay" also occurs in "malayalam", but its own row comes first, so it gives "ms"
    // and then "my". An empty text is contained in every name, so it takes the first row, "ab",
    // which has no homeland and ends at "us".
    const auto* language = std::ranges::find_if(
        kListLang, [&](const Language& entry) { return entry.name.find(wanted) != std::string_view::npos; });
    // An unknown name is treated as English, which the next lookup turns into "us".
    const std::string_view code = language == std::end(kListLang) ? "en" : language->code;
    const auto* homeland = std::ranges::find(kListCountryCode, code, &Homeland::language);
    // This second fallback is for a known language without a homeland row: "welsh" gives "cy",
    // which is not listed, so the result is "us".
    return std::string(homeland == std::end(kListCountryCode) ? "us" : homeland->country);
}

// The answer follows the language the device reports, not where the device is: one set to French
// gives "fr" in any country.
std::string RegionHelper::GetCountryCodeByDeviceLang() {
    return GetCountryCodeByLang(engine::Device::Language());
}

// The comparison is exact, so the code must be lower-case: "de" passes and "DE" does not. An empty
// or unknown code gives false.
bool RegionHelper::IsEUAndEEACountry(std::string_view countryCode) {
    return std::ranges::count(kListEUCountryCode, countryCode) > 0 ||
           std::ranges::count(kListEEACountryCode, countryCode) > 0;
}

// Inherits the guess made from the device's language, so a device set to English maps to "us" and
// gives false wherever it is used.
bool RegionHelper::IsEUAndEEACountry() {
    return IsEUAndEEACountry(GetCountryCodeByDeviceLang());
}

}  // namespace kivo
