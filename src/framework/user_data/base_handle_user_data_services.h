#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ordered_map.h"
#include "framework/logging/log_service.h"
#include "framework/user_data/handle_user_data_services.h"

namespace kivo {

/// The caching and the JSON form of records, over a store that a subclass supplies.
class BaseHandleUserDataServices : public IHandleUserDataServices, public engine::Owner {
public:
    static constexpr std::string_view UserDataPrefix = "LD-";
    /// The text of a record that could not be read is kept under its key with this after it.
    static constexpr std::string_view kDamagedSuffix = ".damaged";

    static std::string KeyOf(const engine::Type& type);

    using IHandleUserDataServices::Load;
    using IHandleUserDataServices::Save;
    engine::Task<> Save(engine::Instance record, bool force) override;
    engine::Task<std::vector<engine::Instance>> Load(std::vector<const engine::Type*> types) override;
    engine::Task<> SaveAll() override;
    void Rebind(engine::Instance record) override;

protected:
    /// Pairs of key and text.
    using Jsons = std::vector<std::pair<std::string, std::string>>;

    explicit BaseHandleUserDataServices(ILogService& logService) : logService_(logService) {}

    virtual engine::Task<> SaveJsons(Jsons jsons) = 0;
    /// An empty text for a key without a value.
    virtual engine::Task<std::vector<std::string>> LoadJsons(std::vector<std::string> keys) = 0;

private:
    engine::Instance Build(const engine::Type& type, const std::string& text, Jsons& damaged);
    void Report(std::string_view text);

    ILogService& logService_;
    engine::OrderedMap<std::string, engine::Instance> userDataCache_;

    DESCRIBE(BaseHandleUserDataServices, (IHandleUserDataServices))
};

}  // namespace kivo
