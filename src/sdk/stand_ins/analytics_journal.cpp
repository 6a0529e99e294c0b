/*
 * Appends analytics calls to a file as lines of JSON, opening it on the first write and trimming
 * it when it grows too large.
 */
#include "sdk/stand_ins/analytics_journal.h"

#include <nlohmann/json.hpp>

#include "engine/core/console.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"

namespace sdk {

void AnalyticsJournal::Write(std::string_view service, std::string_view name,
                             const engine::Json& parameters) {
    // A stream that has failed stays failed, so later calls end here. One that is not yet opened
    // still passes.
    if (!file_) return;
    if (!file_.is_open()) {
        path_ = engine::System<engine::Device>().DataPath() / "analytics.jsonl";
        file_.open(path_, std::ios::app);
    }
    const engine::Json line{{"service", service}, {"name", name}, {"parameters", parameters}};
    file_ << line.dump(-1, ' ', false, engine::Json::error_handler_t::replace) + '\n' << std::flush;
    if (file_ && file_.tellp() > static_cast<std::streamoff>(kLargestSize)) DropOlderHalf();
    if (!file_) engine::LogWarning("Cannot write " + path_.string());
}

void AnalyticsJournal::DropOlderHalf() {
    std::ifstream old(path_);
    // Begins 524,288 bytes before the end, then skips to the next newline so that the first line
    // kept is whole.
    old.seekg(-static_cast<std::streamoff>(kLargestSize / 2), std::ios::end);
    old.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    const std::string newer(std::istreambuf_iterator<char>(old), {});
    // Opening empties the file, so the newer half must be read before this.
    file_ = std::ofstream(path_);
    file_ << newer << std::flush;
}

}  // namespace sdk
