#pragma once

// Loads the saved profile once per process and writes it back on every focus change, on quit
// and on unload. Nothing else in the game saves the profile. When the player may be leaving
// (focus lost, pause, quit, unload) the preference store is also flushed to lasting storage.
class SaveDataProgress {
public:
    // True until the profile has been loaded in this process.
    static inline bool isFirstTime = true;

    // Loads "GameData" into GameConstants::Instance(), or stores the defaults when there is
    // none, and registers the save triggers. Only the first call in a process does anything.
    static void LoadData();
    // Writes GameConstants::Instance() to "GameData"; logs "Data Saved." only when the
    // document reached lasting storage.
    static void SaveData();
    // Registered on focus changes: saves on gaining and on losing focus alike, once loaded.
    static void OnApplicationFocus(bool hasFocus);

    // Unregisters the save triggers, sets isFirstTime back to true, drops the current profile
    // and forgets which clamped values were reported, as at process start: for tests, and
    // between runs of a fuzz target that loads a profile again and again.
    static void ResetForTests();
};
