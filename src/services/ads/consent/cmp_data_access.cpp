/*
 * Reads stored consent values from the engine's preferences and writes none. Each getter looks its
 * key up anew, so a result shows what was stored at the time of the call. The numbers and the
 * country code name their own fallback, while the other texts leave it to GetString.
 * GetHumanReadableTCString calls the getters in turn to make one text.
 */
#include "services/ads/consent/cmp_data_access.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/device/preferences.h"

namespace kivo::CMPDataAccess {
namespace {

const engine::Preferences& Store() {
    return engine::System<engine::Preferences>();
}

}  // namespace

// Gives -1 when nothing is stored, which keeps a missing value apart from a stored 0.
int GetCmpSdkID() {
    return Store().GetInt("IABTCF_CmpSdkID", -1);
}

int GetCmpSdkVersion() {
    return Store().GetInt("IABTCF_CmpSdkVersion", -1);
}

int GetPolicyVersion() {
    return Store().GetInt("IABTCF_PolicyVersion", -1);
}

// There are three outcomes: 1 applies, 0 does not apply, and -1 means no answer is stored. A plain
// test for non-zero would take the missing answer for a yes.
int GetGDPRApplicability() {
    return Store().GetInt("IABTCF_gdprApplies", -1);
}

// "AA" is the framework's own code for an unknown country.
std::string GetPublisherCC() {
    return Store().GetString("IABTCF_PublisherCC", "AA");
}

// The fallback 0 is also a value that can be stored, so callers can't tell a missing key from a
// stored 0.
int GetPurposeOneTreatment() {
    return Store().GetInt("IABTCF_PurposeOneTreatment", 0);
}

int GetUseNonStandardTexts() {
    return Store().GetInt("IABTCF_UseNonStandardTexts", 0);
}

std::string GetTCString() {
    return Store().GetString("IABTCF_TCString");
}

std::string GetVendorConsents() {
    return Store().GetString("IABTCF_VendorConsents");
}

std::string GetVendorLegitimateInterests() {
    return Store().GetString("IABTCF_VendorLegitimateInterests");
}

// The framework stores a 0 or 1 for each purpose, counted from 1: "101" grants purposes 1 and 3,
// at string indexes 0 and 2. Check the length before indexing, as the text may be short or empty.
std::string GetPurposeConsents() {
    return Store().GetString("IABTCF_PurposeConsents");
}

std::string GetPurposeLegitimateInterests() {
    return Store().GetString("IABTCF_PurposeLegitimateInterests");
}

std::string GetSpecialFeaturesOptIns() {
    return Store().GetString("IABTCF_SpecialFeaturesOptIns");
}

// The id is appended without padding, so purpose 2 reads the key IABTCF_PublisherRestrictions2.
std::string GetPublisherRestrictions(int purposeId) {
    return Store().GetString(fmt::format("IABTCF_PublisherRestrictions{}", purposeId));
}

std::string GetPublisherConsent() {
    return Store().GetString("IABTCF_PublisherConsent");
}

std::string GetPublisherLegitimateInterests() {
    return Store().GetString("IABTCF_PublisherLegitimateInterests");
}

std::string GetPublisherCustomPurposesConsents() {
    return Store().GetString("IABTCF_PublisherCustomPurposesConsents");
}

std::string GetPublisherCustomPurposesLegitimateInterests() {
    return Store().GetString("IABTCF_PublisherCustomPurposesLegitimateInterests");
}

std::string GetHumanReadableTCString() {
    std::string text;
    // Generic because the getters return both numbers and texts; with no id stored, the first line
    // reads "IABTCF_CmpSdkID: -1".
    const auto add = [&](const char* key, const auto& value) { text += fmt::format("{}: {}\n", key, value); };
    add("IABTCF_CmpSdkID", GetCmpSdkID());
    add("IABTCF_CmpSdkVersion", GetCmpSdkVersion());
    add("IABTCF_PolicyVersion", GetPolicyVersion());
    add("IABTCF_gdprApplies", GetGDPRApplicability());
    add("IABTCF_PublisherCC", GetPublisherCC());
    add("IABTCF_PurposeOneTreatment", GetPurposeOneTreatment());
    add("IABTCF_UseNonStandardTexts", GetUseNonStandardTexts());
    add("IABTCF_TCString", GetTCString());
    add("IABTCF_VendorConsents", GetVendorConsents());
    add("IABTCF_VendorLegitimateInterests", GetVendorLegitimateInterests());
    add("IABTCF_PurposeConsents", GetPurposeConsents());
    add("IABTCF_PurposeLegitimateInterests", GetPurposeLegitimateInterests());
    add("IABTCF_SpecialFeaturesOptIns", GetSpecialFeaturesOptIns());
    // The label leaves out the 0 that ends the key actually read.
    add("IABTCF_PublisherRestrictions", GetPublisherRestrictions(0));
    add("IABTCF_PublisherConsent", GetPublisherConsent());
    add("IABTCF_PublisherLegitimateInterests", GetPublisherLegitimateInterests());
    add("IABTCF_PublisherCustomPurposesConsents", GetPublisherCustomPurposesConsents());
    add("IABTCF_PublisherCustomPurposesLegitimateInterests", GetPublisherCustomPurposesLegitimateInterests());
    return text;
}

}  // namespace kivo::CMPDataAccess
