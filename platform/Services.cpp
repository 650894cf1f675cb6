/*
 * Hands out the process's device and haptics, each lookup returning the installed object or, while
 * its pointer is null, a headless one.
 */
#include "platform/Services.h"

#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/LoggingHaptics.h"

namespace plat {

namespace {

HeadlessDevice& DefaultDevice() {
    static HeadlessDevice device;
    return device;
}

LoggingHaptics& DefaultHaptics() {
    static LoggingHaptics haptics;
    return haptics;
}

// Returns the pointer itself by reference, so the setter can replace what later lookups read.
Device*& CurrentDevice() {
    static Device* device = nullptr;
    return device;
}

Haptics*& CurrentHaptics() {
    static Haptics* haptics = nullptr;
    return haptics;
}

}  // namespace

Device& Services::GetDevice() { return CurrentDevice() ? *CurrentDevice() : DefaultDevice(); }
// Stores the address and deletes nothing; the caller keeps the object alive.
void Services::SetDevice(Device* device) { CurrentDevice() = device; }
Haptics& Services::GetHaptics() { return CurrentHaptics() ? *CurrentHaptics() : DefaultHaptics(); }
void Services::SetHaptics(Haptics* haptics) { CurrentHaptics() = haptics; }

}  // namespace plat
