/*
 * Holds the fields of a Yandex impression, which YandexAdsWrapper::HandleImpression fills from
 * JSON text and turns into a revenue event.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/describe.h"

namespace kivo {

struct YandexNetworkImpressionData {
    std::string name;
    std::string adapter;
    std::string ad_unit_id;

    DESCRIBE(YandexNetworkImpressionData, (), name, adapter, ad_unit_id)
};

/// The client's JSON account of an impression.
struct YandexImpressionData {
    std::string currency;
    // The amount that is reported; HandleImpression does not read revenue or currency.
    double revenueUSD = 0;
    std::string precision;
    double revenue = 0;
    std::string requestId;
    std::string blockId;
    std::string adType;
    std::string ad_unit_id;
    // Needed for reporting despite being optional: HandleImpression throws and logs an error when
    // it is empty.
    std::optional<YandexNetworkImpressionData> network;

    DESCRIBE(YandexImpressionData, (), currency, revenueUSD, precision, revenue, requestId, blockId, adType,
             ad_unit_id, network)
};

}  // namespace kivo
