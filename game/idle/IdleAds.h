#pragma once
#include <functional>

// The interstitial shown when the player leaves the idle area. The idle area asks here rather
// than holding the ad manager's show call itself, so whoever wires the ads in decides what
// "show an interstitial" does; until something is installed a request is logged once and
// shows nothing.
class IdleAds {
public:
    using Show = std::function<void()>;
    // nullptr puts the default (log and show nothing) back.
    static void SetInterstitialShow(Show show);
    static void ShowInterstitialAd();
};
