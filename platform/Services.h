#pragma once

namespace plat {

class Device;
class Haptics;

// The device services the process is using. Backends install theirs at start-up; until then
// (and in tests) the headless ones answer. Passing nullptr puts the headless one back.
struct Services {
    static Device& GetDevice();
    static void SetDevice(Device* device);
    static Haptics& GetHaptics();
    static void SetHaptics(Haptics* haptics);
};

}  // namespace plat
