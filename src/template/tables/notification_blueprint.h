#pragma once

#include <string>
#include <vector>

#include "framework/tables/blueprint_reader_by_row.h"

namespace veyra {

/// A local notification to schedule.
struct VeyraNotificationRecord {
    std::string Id;
    /// It is sent only strictly between these two hours of the day.
    std::vector<int> HourRangeShow;
    /// Hours, minutes and seconds from scheduling to firing.
    std::vector<int> TimeToShow;
    bool RandomAble = false;
    std::string Title;
    /// The id of a `VeyraNotificationDataRecord`, or "Random".
    std::string Body;

    static auto Attributes() { return kivo::CsvHeaderKeyAttribute{"Id"}; }
    DESCRIBE(VeyraNotificationRecord, (), Id, HourRangeShow, TimeToShow, RandomAble, Title, Body)
};

struct VeyraNotificationBlueprint : kivo::GenericBlueprintReaderByRow<std::string, VeyraNotificationRecord> {
    static auto Attributes() { return kivo::BlueprintReaderAttribute{"VeyraNotification", true}; }
    DESCRIBE(VeyraNotificationBlueprint, (GenericBlueprintReaderByRow))
};

/// The text of a notification.
struct VeyraNotificationDataRecord {
    std::string Id;
    std::string Title;
    std::string Body;
    /// May be picked for a notification whose body is "Random".
    bool RandomAble = false;

    static auto Attributes() { return kivo::CsvHeaderKeyAttribute{"Id"}; }
    DESCRIBE(VeyraNotificationDataRecord, (), Id, Title, Body, RandomAble)
};

struct VeyraNotificationDataBlueprint
    : kivo::GenericBlueprintReaderByRow<std::string, VeyraNotificationDataRecord> {
    static auto Attributes() { return kivo::BlueprintReaderAttribute{"VeyraNotificationData", true}; }
    DESCRIBE(VeyraNotificationDataBlueprint, (GenericBlueprintReaderByRow))
};

}  // namespace veyra
