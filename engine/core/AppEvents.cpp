/*
 * Holds the one process-wide AppEvents, built on the first Get() call.
 */
#include "engine/core/AppEvents.h"

namespace eng {

AppEvents& AppEvents::Get() {
    static AppEvents events;
    return events;
}

}  // namespace eng
