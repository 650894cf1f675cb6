#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/components/AudioClip.h"

class GameManager;

namespace content {

// Every clip the game plays, under the names of the manager's clip fields. They are made by
// our own code, mono at kClipSampleRate; nothing is read from disk. Each clip's samples are
// made the first time the sound output asks for them (see eng::AudioClip), so building a
// scene makes none, and a headless run none at all.
struct GameClips {
    eng::AudioClipRef s_buttonClick, s_knifeCut, s_stackAdd, s_levelComplete, s_levelFail,
        s_music, s_chewingSound, s_pass, s_freeze, s_thief;
};

inline constexpr int kClipSampleRate = 22050;

// A fresh set, none of whose samples are made yet; the same samples every time.
GameClips MakeGameClips();
// The set made once for the process (clips are immutable and shared by every world).
const GameClips& SharedGameClips();
// The clips with their field names, in the order of the fields.
std::vector<std::pair<std::string, eng::AudioClipRef>> ClipsByName(const GameClips& clips);
// Puts every clip into the manager's field of the same name.
void AssignClips(GameManager& manager, const GameClips& clips);

}  // namespace content
