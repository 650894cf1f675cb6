#pragma once
#include <cstdint>

#include "engine/components/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace eng {

// Plays one clip at a time. The source keeps the play state and position; the platform's
// mixer reads the playing sources each audio block and renders them. The position advances
// with real frame time times pitch, so pausing the game's time scale does not pause sound.
class AudioSource : public Cloneable<AudioSource, Behaviour> {
public:
    static constexpr const char* kTypeName = "AudioSource";

    AudioClipRef clip;
    float volume = 1.0f;
    float pitch = 1.0f;  // clamped to [-3, 3] when read
    bool loop = false;
    bool playOnAwake = false;  // starts when the source becomes active and enabled
    bool mute = false;         // still advances, heard as silence

    // Plays the clip from the start; a play still running is cut.
    void Play();
    // Stops and rewinds.
    void Stop();
    // Holds the position; UnPause (or Resume) continues from it.
    void Pause();
    void UnPause();
    void Resume() { UnPause(); }

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    float time() const { return time_; }
    void SetTime(float seconds);
    // Bumps on every Play, so a mixer can tell a new play of the same clip from the old one.
    std::uint32_t PlaySerial() const { return playSerial_; }
    float EffectivePitch() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Advance(float dt);

    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    std::uint32_t playSerial_ = 0;
};

}  // namespace eng
