// The preference store (engine/prefs): the input is the file prefs.db in the data folder,
// opened as the game opens it at launch. The folder is writable, so whatever the file holds
// the game must get a store that keeps its values (a damaged file is moved aside and a fresh
// one started); it gives back what was written, and still holds it when opened again.
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/prefs/OpenPreferenceStore.h"
#include "fuzz/FuzzSupport.h"

namespace {

using glz::fuzz::Check;

void CheckWritten(const eng::PreferenceStore& store, const char* what) {
    Check(store.GetString("GameData") == "{\"currentLevel\":3}", what);
    Check(store.GetInt("Sound", -1) == 1, what);
    Check(store.GetFloat("Volume", -1.0f) == 0.5f, what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    glz::fuzz::QuietLog();
    const auto folder = glz::fuzz::ScratchFolder() / "data";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    glz::fuzz::WriteFile(folder / eng::kPreferenceFileName, glz::fuzz::Text(data, size));

    {
        auto store = eng::OpenPreferenceStore(folder);
        Check(store != nullptr, "a store is always opened");
        Check(store->IsPersistent(), "a writable data folder gives a store that keeps its values");
        // What a launch reads first, whatever the file held.
        (void)store->GetString("GameData");
        (void)store->GetInt("Sound", 1);
        (void)store->HasKey("Music");
        store->SetString("GameData", "{\"currentLevel\":3}");
        store->SetInt("Sound", 1);
        store->SetFloat("Volume", 0.5f);
        CheckWritten(*store, "a store gives back what was written");
        store->Flush();
    }
    {
        auto store = eng::OpenPreferenceStore(folder);
        Check(store->IsPersistent(), "a store that was kept opens again");
        CheckWritten(*store, "a store opened again holds what was written");
    }
    return 0;
}
