#pragma once
#include <cstdint>
#include <string>

#include "platform/Audio.h"
#include "platform/desktop/SoftwareMixer.h"

namespace plat {

// Sound out through SDL: a mono float stream at 44.1 kHz, filled by the software mixer on
// SDL's audio thread. When no device opens (a machine without sound), voices are accepted
// and dropped, and the reason is kept for the log.
class SdlAudioOut : public AudioOut {
public:
    static constexpr int kRate = 44100;

    SdlAudioOut() : mixer_(kRate) {}
    ~SdlAudioOut() override;
    SdlAudioOut(const SdlAudioOut&) = delete;
    SdlAudioOut& operator=(const SdlAudioOut&) = delete;

    // Needs SDL's audio subsystem started. False with the reason when no device opened.
    bool Open(std::string& error);
    void Submit(std::span<const AudioVoice> voices) override { mixer_.Submit(voices); }
    bool IsOpen() const { return device_ != 0; }
    // Stops the stream; must come before SDL shuts down.
    void Close();

private:
    static void Callback(void* self, std::uint8_t* stream, int bytes);
    SoftwareMixer mixer_;
    std::uint32_t device_ = 0;
};

}  // namespace plat
