#pragma once

// Loads the saved profile once per process and writes it back on every focus change, on quit
// and on unload. Nothing else in the game saves the profile.
class SaveDataProgress {
public:
    // True until the profile has been loaded in this process.
    static inline bool isFirstTime = true;

    // Loads "GameData" into GameConstants::Instance(), or stores the defaults when there is
    // none, and registers the save triggers. Only the first call in a process does anything.
    static void LoadData();
    // Writes GameConstants::Instance() to "GameData".
    static void SaveData();
    // Registered on focus changes: saves on gaining and on losing focus alike, once loaded.
    static void OnApplicationFocus(bool hasFocus);

    // Test hook: unregisters the save triggers, sets isFirstTime back to true and drops the
    // current profile, as at process start.
    static void ResetForTests();
};
