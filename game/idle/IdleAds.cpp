/*
 * Keeps one process-wide callback and runs it on each request; while it is empty, the first
 * request is logged and later ones pass silently.
 */
#include "game/idle/IdleAds.h"

#include "engine/core/Log.h"

namespace {
// A function-local static is built on first use, so installing a show does not depend on the
// initialisation order of globals.
IdleAds::Show& Installed() {
    static IdleAds::Show show;
    return show;
}
}  // namespace

void IdleAds::SetInterstitialShow(Show show) { Installed() = std::move(show); }

void IdleAds::ShowInterstitialAd() {
    if (const Show& show = Installed()) {
        show();
        return;
    }
    static bool logged = false;
    if (!logged) {
        logged = true;
        eng::Log::Info("IdleAds: no interstitial show is installed; leaving the idle area shows no ad");
    }
}
