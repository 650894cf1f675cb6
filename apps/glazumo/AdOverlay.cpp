/*
 * Draws the simulated ad networks' ads over a frame by appending boxes and text to its draw list.
 * Small ads go in first, then the full-screen ad with its countdown and close button, so list
 * order decides what covers what. Sizes are given in points and scaled by screen width, and y
 * grows upward from the bottom edge. Nothing is kept between frames: what shows follows from the
 * networks' state and the time passed in.
 */
#include "apps/glazumo/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/sim/ads/SimAdNetworks.h"

namespace glz {
namespace {

void Box(plat::DrawList& list, ScreenRect r, plat::DrawColor color) {
    plat::UiItem q;
    q.corners[0] = {r.left, r.bottom};
    q.corners[1] = {r.right, r.bottom};
    q.corners[2] = {r.right, r.top};
    q.corners[3] = {r.left, r.top};
    q.color = color;
    list.ui.push_back(q);
}

// The text goes into the list's shared character buffer and the item keeps only an offset and a
// byte count, so the offset must be taken before appending. With 11 characters already stored, the
// next label starts at 11.
void Label(plat::DrawList& list, ScreenRect r, const std::string& text, float px, plat::DrawColor color, bool bold = false) {
    plat::UiItem t;
    t.kind = plat::UiItem::Kind::Text;
    t.corners[0] = {r.left, r.bottom};
    t.corners[2] = {r.right, r.top};
    t.color = color;
    t.fontPixels = px;
    t.bold = bold;
    t.align = plat::TextAlign::MiddleCenter;
    t.textFirst = static_cast<std::uint32_t>(list.chars.size());
    t.textCount = static_cast<std::uint32_t>(text.size());
    list.chars += text;
    list.ui.push_back(t);
}

// Real ad sizes are in density-independent points on a 360-point-wide phone.
float Points(const plat::DrawList& list) { return static_cast<float>(std::max(list.screenWidth, 1)) / 360.0f; }

// On a 1080-pixel-wide screen a point is 3 pixels, so the banner is 960 by 150 and spans x 60 to
// 1020.
void Banner(plat::DrawList& list, float bottom, const char* text, plat::DrawColor back) {
    const float pt = Points(list), w = static_cast<float>(list.screenWidth);
    const float width = std::min(w, 320 * pt), height = 50 * pt;
    const ScreenRect r{(w - width) / 2, bottom, (w + width) / 2, bottom + height};
    Box(list, r, back);
    Label(list, r, text, 16 * pt, {0.1f, 0.1f, 0.1f, 1}, true);
}

void Mrec(plat::DrawList& list) {
    const float pt = Points(list), w = static_cast<float>(list.screenWidth), h = static_cast<float>(list.screenHeight);
    const ScreenRect r{(w - 300 * pt) / 2, (h - 250 * pt) / 2, (w + 300 * pt) / 2, (h + 250 * pt) / 2};
    Box(list, r, {0.85f, 0.88f, 0.95f, 1});
    // Inset by 2 points, so the darker box beneath shows as a border.
    Box(list, {r.left + 2 * pt, r.bottom + 2 * pt, r.right - 2 * pt, r.top - 2 * pt}, {0.95f, 0.96f, 1, 1});
    Label(list, r, "Test MREC 300x250", 18 * pt, {0.15f, 0.2f, 0.35f, 1}, true);
}

std::string Countdown(const plat::sim::ScreenAd& ad, double now) {
    const double onScreen = now - ad.shownAt;
    char line[64];
    if (!ad.rewarded) {
        // Rounding up keeps a part second visible: 29.2 s into a 30 s ad reads 1 s, and the text
        // changes at exactly 30.
        const double left = std::ceil(ad.length - onScreen);
        if (left <= 0) return "Ad over - close the ad";
        std::snprintf(line, sizeof line, "Ad ends in %.0f s", left);
        return line;
    }
    if (ad.rewardGranted) return "Reward earned - close the ad";
    // The granted flag, not the clock, ends this countdown, so it holds at 0 until the flag is
    // set.
    std::snprintf(line, sizeof line, "Reward in %.0f s", std::max(0.0, std::ceil(ad.rewardAfter - onScreen)));
    return line;
}

}  // namespace

// A 44-point square, 12 points in from the top and right edges. The scale must match Points.
ScreenRect CloseButton(int screenWidth, int screenHeight) {
    const float pt = static_cast<float>(std::max(screenWidth, 1)) / 360.0f;
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    return {w - 56 * pt, h - 56 * pt, w - 12 * pt, h - 12 * pt};
}

// Returns the close button's rectangle, or a default one when no full-screen ad is active. The
// time must be on the same clock as the ad's shownAt.
ScreenRect AddAdOverlay(plat::DrawList& list, const plat::sim::SimAdNetworks& ads, double now) {
    const float pt = Points(list);
    if (ads.MrecVisible()) Mrec(list);
    if (ads.BannerVisible()) Banner(list, 0, "Test Banner", {1.0f, 0.92156863f, 0.015686275f, 1});
    // Sits on top of the plain banner when both show; the 50 points must match the height in
    // Banner.
    if (ads.CollapsibleBannerVisible())
        Banner(list, ads.BannerVisible() ? 50 * pt : 0, "Test Banner (collapsible)", {0.75f, 0.85f, 0.95f, 1});
    const plat::sim::ScreenAd& ad = ads.Screen();
    if (!ad.active) return {};

    const float w = static_cast<float>(list.screenWidth), h = static_cast<float>(list.screenHeight);
    Box(list, {0, 0, w, h}, {0.08f, 0.08f, 0.1f, 0.97f});
    Label(list, {0, h * 0.5f, w, h * 0.62f}, "Test Ad", 48 * pt, {1, 1, 1, 1}, true);
    Label(list, {0, h * 0.42f, w, h * 0.5f}, Countdown(ad, now), 18 * pt, {0.85f, 0.85f, 0.9f, 1});
    Label(list, {0, h * 0.36f, w, h * 0.42f}, ad.sdk == "second" ? "second network" : "mediation network", 14 * pt,
          {0.6f, 0.6f, 0.65f, 1});
    const ScreenRect close = CloseButton(list.screenWidth, list.screenHeight);
    Box(list, close, {0.9f, 0.9f, 0.92f, 1});
    Label(list, close, "X", 24 * pt, {0.1f, 0.1f, 0.1f, 1}, true);
    return close;
}

}  // namespace glz
