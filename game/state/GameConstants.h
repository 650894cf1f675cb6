#pragma once
#include <vector>

// State that outlives a scene. The instance fields are the saved profile (one current object,
// written to the preference store as the "GameData" document by SaveDataProgress); the static
// fields are the run, power-up and ad flags that live only while the process runs.
class GameConstants {
public:
    // Saved, in this order and with these names (the document keeps both).
    bool ReviewShown = false;
    int showRateUsAt = 2;
    bool MaxAdmobImpression = true;
    bool AdsRemoved = false;
    int Counter = 0;
    std::vector<int> UnlockedItems;
    bool Haptic = true;
    bool Sound = true;
    bool Music = true;
    bool checkInternet = true;
    int currentLevel = 1;
    int totalCash = 100;
    int adAfterLevel = 2;
    int mrecAfterLevel = 3;
    int midAdAfterLevel = 3;
    int metaAfterLevel = 3;
    int metaAdAfterLevel = 3;
    bool adAfterMeta = true;
    bool showGameAds = true;
    int CollapsibleAdGap = 2;
    int appLaucnhCount = 0;
    int remoteLaucnhCount = 1;

    // Not saved: set from remote configuration each session, and 0 after every load.
    int moveCamera = 0;

    // The current profile; created with the defaults above when there is none.
    static GameConstants& Instance();
    static void SetInstance(GameConstants profile);
    // Drops the current profile, so the next Instance() starts from the defaults again.
    static void ClearInstance();

    // Process-wide values, at their process-start values.
    static inline float maxPlayerSpeed = 15.0f;
    static inline bool IsPlayerMoving = false;
    static inline bool LevelStarted = false;
    static inline bool LevelLoaded = false;
    static inline bool onBar = false;
    static inline int addBarCone = 0;
    static inline bool magnetAd = false;
    static inline bool revive = false;
    static inline bool canShowAppOpen = true;
    static inline bool isMaxInitialized = false;
    static inline bool isAdmobInitialized = false;
    static inline bool isMaxRewardedAdReady = false;
    static inline bool isMaxInterstitialAdReady = false;
    static inline bool isAdmobRewardedAdReady = false;
    static inline bool isAdmobInterstitialAdReady = false;
    static inline int memorySize = 1024;
    static inline bool magnetRecieved = false;
    static inline bool shieldRecieved = false;
    static inline float shieldTime = 10.0f;
    static inline int scoreToAdd = 0;
    static inline bool isTrucking = false;
    static inline bool truckAd = false;
    static inline bool appLounchAd = true;

    // Resets the run values before the gameplay scene starts, then copies the device-memory
    // threshold for the mediation ad SDK from the preference store.
    static void InitializeConstants();

    // Test hook: puts every process-wide value back to its process-start value.
    static void ResetProcessValues();
};
