#pragma once

#include <string>

/// What a consent platform has stored under the keys of the IAB's Transparency and Consent Framework 2.
namespace kivo::CMPDataAccess {

int GetCmpSdkID();
int GetCmpSdkVersion();
int GetPolicyVersion();
int GetGDPRApplicability();
std::string GetPublisherCC();
int GetPurposeOneTreatment();
int GetUseNonStandardTexts();
std::string GetTCString();
std::string GetVendorConsents();
std::string GetVendorLegitimateInterests();
std::string GetPurposeConsents();
std::string GetPurposeLegitimateInterests();
std::string GetSpecialFeaturesOptIns();
std::string GetPublisherRestrictions(int purposeId);
std::string GetPublisherConsent();
std::string GetPublisherLegitimateInterests();
std::string GetPublisherCustomPurposesConsents();
std::string GetPublisherCustomPurposesLegitimateInterests();

/// A line for each value, with the restrictions of purpose 0.
std::string GetHumanReadableTCString();

}  // namespace kivo::CMPDataAccess
