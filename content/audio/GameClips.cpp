#include "content/audio/GameClips.h"

#include "content/audio/SynthBuffer.h"
#include "game/flow/GameManager.h"

namespace content {

namespace {
constexpr int kRate = kClipSampleRate;
constexpr float kEffectPeak = 0.8f;
constexpr float kMusicPeak = 0.55f;

// A short soft blip with a bright overtone: a tap on glass.
void ButtonClick(SynthBuffer& b) {
    b.AddTone(0, 0.08f, 1400, 1300, Wave::Sine, 1.0f, {0.002f, 45, 0.01f});
    b.AddTone(0, 0.05f, 2800, 2800, Wave::Sine, 0.3f, {0.001f, 80, 0.01f});
}

// A hiss with a falling swish under it: a blade through something soft.
void KnifeCut(SynthBuffer& b) {
    b.AddNoise(0, 0.22f, 1.0f, {0.004f, 14, 0.03f}, 0x6b6e6966u, 0.35f, true);
    b.AddTone(0, 0.16f, 2400, 600, Wave::Sine, 0.35f, {0.003f, 12, 0.03f});
}

// A quick upward chirp: something lands on the stack.
void StackAdd(SynthBuffer& b) {
    b.AddTone(0, 0.14f, 520, 1180, Wave::Sine, 1.0f, {0.003f, 10, 0.04f});
    b.AddTone(0, 0.10f, 1040, 2360, Wave::Triangle, 0.2f, {0.003f, 18, 0.03f});
}

// A rising major arpeggio that rings out on the octave.
void LevelComplete(SynthBuffer& b) {
    const int notes[] = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (int i = 0; i < 4; ++i) {
        float start = 0.11f * static_cast<float>(i);
        float length = i == 3 ? 0.8f : 0.3f;
        float hz = NoteHz(notes[i]);
        b.AddTone(start, length, hz, hz, Wave::Triangle, 0.6f, {0.006f, 3.5f, 0.08f});
        b.AddTone(start, length, hz * 2, hz * 2, Wave::Sine, 0.15f, {0.006f, 6, 0.08f});
    }
}

// Three falling notes and a sagging last one: the run is over.
void LevelFail(SynthBuffer& b) {
    const int notes[] = {67, 64, 60};  // G4 E4 C4
    for (int i = 0; i < 3; ++i) {
        float hz = NoteHz(notes[i]);
        b.AddTone(0.18f * static_cast<float>(i), 0.26f, hz, hz, Wave::Triangle, 0.7f,
                  {0.008f, 4, 0.06f});
    }
    b.AddTone(0.54f, 0.46f, NoteHz(59), NoteHz(55), Wave::Triangle, 0.7f, {0.01f, 2.5f, 0.15f});
}

// Three soft low thumps with a little crunch in each: munching.
void ChewingSound(SynthBuffer& b) {
    for (int i = 0; i < 3; ++i) {
        float start = 0.12f * static_cast<float>(i);
        b.AddTone(start, 0.1f, 190, 120, Wave::Sine, 0.8f, {0.004f, 25, 0.02f});
        b.AddNoise(start, 0.08f, 0.5f, {0.002f, 35, 0.02f}, 0x63686577u + static_cast<unsigned>(i),
                   0.15f, false);
    }
}

// A two-note bell going up a fifth: a part is sold.
void Pass(SynthBuffer& b) {
    b.AddTone(0, 0.2f, NoteHz(81), NoteHz(81), Wave::Sine, 0.7f, {0.002f, 14, 0.03f});
    b.AddTone(0.08f, 0.34f, NoteHz(88), NoteHz(88), Wave::Sine, 0.8f, {0.002f, 9, 0.05f});
    b.AddTone(0.08f, 0.2f, NoteHz(100), NoteHz(100), Wave::Sine, 0.15f, {0.002f, 20, 0.03f});
}

// A cluster of high, wavering tones that swells and fades, over a cold hiss: frost.
void Freeze(SynthBuffer& b) {
    const float partials[] = {1975, 2349, 2637, 3136};
    for (int i = 0; i < 4; ++i) {
        float hz = partials[i];
        b.AddTone(0.03f * static_cast<float>(i), 0.4f, hz, hz * 1.015f, Wave::Sine, 0.35f,
                  {0.06f, 4, 0.15f});
    }
    b.AddNoise(0, 0.5f, 0.25f, {0.1f, 3, 0.2f}, 0x66726f7au, 0.6f, true);
}

// A hollow downward whoop: something is snatched away.
void Thief(SynthBuffer& b) {
    b.AddTone(0, 0.34f, 950, 260, Wave::SoftSquare, 0.8f, {0.01f, 3, 0.06f});
}

// Four bars of C, Am, F, G: a soft pad, a plucked bass and a gentle arpeggio. Every note ends
// inside the loop, so the last sample meets the first at silence.
constexpr float kBar = 1.5f;
constexpr int kBars = 4;
void Music(SynthBuffer& b) {
    const int chords[kBars][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    for (int bar = 0; bar < kBars; ++bar) {
        float start = kBar * static_cast<float>(bar);
        for (int note : chords[bar]) {
            float hz = NoteHz(note);
            b.AddTone(start, kBar, hz, hz, Wave::Triangle, 0.16f, {0.25f, 0.4f, 0.35f});
        }
        float bass = NoteHz(chords[bar][0] - 12);
        b.AddTone(start, kBar * 0.9f, bass, bass, Wave::Sine, 0.4f, {0.01f, 1.5f, 0.2f});
        for (int step = 0; step < 6; ++step) {
            float hz = NoteHz(chords[bar][step % 3] + 12);
            b.AddTone(start + 0.25f * static_cast<float>(step), 0.24f, hz, hz, Wave::Sine, 0.18f,
                      {0.01f, 8, 0.05f});
        }
    }
}

// How a clip is made: its length and loudness are known up front, so the clip's length can be
// read long before (or without ever) mixing its parts.
struct Recipe {
    const char* name;
    float seconds;
    float peak;
    void (*mix)(SynthBuffer&);
};

eng::AudioClipRef LazyClip(const Recipe& r) {
    return eng::AudioClip::Lazy(r.name, kRate, SynthBuffer::SampleCountFor(kRate, r.seconds), [r] {
        SynthBuffer b(kRate, r.seconds);
        r.mix(b);
        return b.Finish(r.peak);
    });
}
}  // namespace

GameClips MakeGameClips() {
    GameClips c;
    c.s_buttonClick = LazyClip({"s_buttonClick", 0.08f, kEffectPeak, ButtonClick});
    c.s_knifeCut = LazyClip({"s_knifeCut", 0.22f, kEffectPeak, KnifeCut});
    c.s_stackAdd = LazyClip({"s_stackAdd", 0.14f, kEffectPeak, StackAdd});
    c.s_levelComplete = LazyClip({"s_levelComplete", 1.2f, kEffectPeak, LevelComplete});
    c.s_levelFail = LazyClip({"s_levelFail", 1.0f, kEffectPeak, LevelFail});
    c.s_music = LazyClip({"s_music", kBar * kBars, kMusicPeak, Music});
    c.s_chewingSound = LazyClip({"s_chewingSound", 0.36f, kEffectPeak, ChewingSound});
    c.s_pass = LazyClip({"s_pass", 0.42f, kEffectPeak, Pass});
    c.s_freeze = LazyClip({"s_freeze", 0.5f, kEffectPeak, Freeze});
    c.s_thief = LazyClip({"s_thief", 0.34f, kEffectPeak, Thief});
    return c;
}

const GameClips& SharedGameClips() {
    static const GameClips clips = MakeGameClips();
    return clips;
}

std::vector<std::pair<std::string, eng::AudioClipRef>> ClipsByName(const GameClips& c) {
    return {{"s_buttonClick", c.s_buttonClick}, {"s_knifeCut", c.s_knifeCut},
            {"s_stackAdd", c.s_stackAdd},       {"s_levelComplete", c.s_levelComplete},
            {"s_levelFail", c.s_levelFail},     {"s_music", c.s_music},
            {"s_chewingSound", c.s_chewingSound}, {"s_pass", c.s_pass},
            {"s_freeze", c.s_freeze},           {"s_thief", c.s_thief}};
}

void AssignClips(GameManager& m, const GameClips& c) {
    m.s_buttonClick = c.s_buttonClick;
    m.s_knifeCut = c.s_knifeCut;
    m.s_stackAdd = c.s_stackAdd;
    m.s_levelComplete = c.s_levelComplete;
    m.s_levelFail = c.s_levelFail;
    m.s_music = c.s_music;
    m.s_chewingSound = c.s_chewingSound;
    m.s_pass = c.s_pass;
    m.s_freeze = c.s_freeze;
    m.s_thief = c.s_thief;
}

}  // namespace content
