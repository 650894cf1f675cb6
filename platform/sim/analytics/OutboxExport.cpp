/*
 * Turns stored rows into single lines, either JSON for programs or spaced text for people.
 */
#include "platform/sim/analytics/OutboxExport.h"

#include <nlohmann/json.hpp>

namespace plat {

namespace {
using Json = nlohmann::ordered_json;

Json Payload(const std::string& text) {
    // With exceptions turned off, text that fails to parse comes back as a discarded value, which
    // is then replaced by the raw text as a JSON string.
    Json parsed = Json::parse(text, nullptr, false);
    return parsed.is_discarded() ? Json(text) : parsed;
}
}  // namespace

std::string OutboxRowJson(const OutboxRow& row) {
    Json j{{"seq", row.seq}, {"service", OutboxServiceName(row.service)}, {"time", row.time}, {"event", row.event}};
    j[row.service == OutboxService::EventAnalytics ? "parameters" : "payload"] = Payload(row.payload);
    if (!row.warning.empty()) j["warning"] = row.warning;
    // Without the replace handler, dump would throw on bytes that are not UTF-8.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string OutboxRowText(const OutboxRow& row) {
    std::string line = row.time + "  " + OutboxServiceName(row.service) + "  " + row.event + "  " + row.payload;
    if (!row.warning.empty()) line += "  [warning: " + row.warning + "]";
    return line;
}

}  // namespace plat
