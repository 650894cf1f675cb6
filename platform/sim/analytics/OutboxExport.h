#pragma once
#include <string>

#include "platform/sim/analytics/Outbox.h"

namespace plat {

// One outbox row as a JSON line:
//   {"seq":3,"service":"event_analytics","time":"...","event":"Level_Start","parameters":{"Level":1}}
// The event analytics rows carry "parameters", the others "payload" (the received JSON, or
// the received text as a JSON string when it is not JSON); "warning" only when there is one.
std::string OutboxRowJson(const OutboxRow& row);

// One row as a line for people: time, service, event, then the parameters or payload.
std::string OutboxRowText(const OutboxRow& row);

}  // namespace plat
