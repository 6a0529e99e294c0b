#pragma once

#include "framework/user_data/base_handle_user_data_services.h"

namespace kivo {

/// Keeps the records in the device's preferences. Every operation has ended by the time it returns.
class HandleLocalUserDataServices final : public BaseHandleUserDataServices {
public:
    explicit HandleLocalUserDataServices(ILogService& logService) : BaseHandleUserDataServices(logService) {}

private:
    engine::Task<> SaveJsons(Jsons jsons) override;
    engine::Task<std::vector<std::string>> LoadJsons(std::vector<std::string> keys) override;

    DESCRIBE(HandleLocalUserDataServices, (BaseHandleUserDataServices))
};

}  // namespace kivo
