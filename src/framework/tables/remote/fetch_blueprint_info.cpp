#include "framework/tables/remote/fetch_blueprint_info.h"

#include "engine/core/console.h"
#include "engine/core/json.h"
#include "engine/device/http.h"
#include "framework/user_data/handle_user_data_services.h"

namespace kivo {
namespace {

struct Answer {
    struct Envelope {
        std::optional<BlueprintInfoData> blueprint;
        DESCRIBE(Envelope, (), blueprint)
    };

    Envelope data;
    DESCRIBE(Answer, (), data)
};

}  // namespace

engine::Task<BlueprintInfoData> FetchBlueprintInfo::GetBlueprintInfo(std::string fetchUri) {
    try {
        const std::string text = co_await engine::HttpGet(this, {.url = fetchUri});
        Answer answer;
        engine::ReadJsonText(engine::RefTo(answer), text);
        if (!answer.data.blueprint)
            throw engine::FormatError("The table service's answer has no data.blueprint");
        co_return *answer.data.blueprint;
    } catch (const engine::Error&) {
        engine::LogException(std::current_exception());
    }
    co_return *co_await handleUserDataServices_.Load<BlueprintInfoData>();
}

}  // namespace kivo
