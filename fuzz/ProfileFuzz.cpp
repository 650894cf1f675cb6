// The saved profile (game/state): the input is the "GameData" text the store holds at
// launch. Loading must never fail, and what the game saves afterwards must read back whole.
#include <cstdint>
#include <string>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "fuzz/FuzzSupport.h"
#include "game/state/PrefKeys.h"
#include "game/state/ProfileDocument.h"
#include "game/state/SaveDataProgress.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using glz::fuzz::Check;
    glz::fuzz::QuietLog();
    const std::string_view text = glz::fuzz::Text(data, size);

    // The document alone: whatever it holds, the profile read from it writes a sound one.
    const ProfileDocument::Result read = ProfileDocument::Read(text);
    Check(ProfileDocument::Read(ProfileDocument::Write(read.profile)).outcome == ProfileDocument::Outcome::Read,
          "a profile read from any text writes a document that reads back");

    // The launch: load from the store, then the save that follows.
    eng::MemoryPreferenceStore store;
    eng::PlayerPrefs::SetStore(&store);
    store.SetString(PrefKeys::GameData, text);
    SaveDataProgress::ResetForTests();
    SaveDataProgress::LoadData();
    SaveDataProgress::SaveData();
    Check(ProfileDocument::Read(store.GetString(PrefKeys::GameData)).outcome == ProfileDocument::Outcome::Read,
          "the profile saved after any load reads back");
    SaveDataProgress::ResetForTests();
    eng::PlayerPrefs::SetStore(nullptr);
    return 0;
}
