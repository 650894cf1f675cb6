/*
 * Measures the frame rate from end-of-frame times and draws it as text. Frame must be called once
 * per frame with times that do not go back; the average and the recent rate come from what it
 * gathers.
 */
#include "apps/glazumo/FrameRate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/DrawList.h"

namespace glz {

void FrameRate::Frame(double seconds) {
    // The first call just sets the starting point. Calls at 0, 0.25 and 0.5 s count two frames in
    // the window and give 2 / 0.5 = 4.
    if (frames_ == 0) first_ = windowStart_ = seconds;
    else ++windowFrames_;
    ++frames_;
    last_ = seconds;
    if (seconds - windowStart_ >= kWindow) {
        recent_ = windowFrames_ / (seconds - windowStart_);
        windowStart_ = seconds;
        windowFrames_ = 0;
    }
}

double FrameRate::Average() const {
    double span = last_ - first_;
    // N frame ends enclose N - 1 intervals.
    return frames_ >= 2 && span > 0 ? (frames_ - 1) / span : 0.0;
}

void AddFrameRateText(plat::DrawList& list, double framesPerSecond) {
    char text[32];
    int n = std::snprintf(text, sizeof text, "%.0f fps", std::max(0.0, std::round(framesPerSecond)));
    const float w = static_cast<float>(std::max(list.screenWidth, 1));
    const float h = static_cast<float>(std::max(list.screenHeight, 1));
    // Legible at any window size: about a fortieth of the height, never below 14 pixels.
    const float px = std::max(14.0f, h / 40.0f), margin = px * 0.5f;
    // With y counted upwards, a height of 800 gives px 20 and margin 10, so the band spans 762 to
    // 790.
    const plat::DrawVec2 bottomLeft{margin, h - margin - px * 1.4f}, topRight{std::min(w, margin + px * 6.0f), h - margin};

    plat::UiItem back;  // a dark band behind the text, so it reads over any scene
    back.corners[0] = bottomLeft;
    back.corners[1] = {topRight.x, bottomLeft.y};
    back.corners[2] = topRight;
    back.corners[3] = {bottomLeft.x, topRight.y};
    back.color = {0, 0, 0, 0.55f};
    list.ui.push_back(back);

    plat::UiItem label = back;
    label.kind = plat::UiItem::Kind::Text;
    label.color = {1, 1, 1, 1};
    label.fontPixels = px;
    label.align = plat::TextAlign::MiddleCenter;
    // Must be read before the append, as it marks where this text starts in the shared characters.
    label.textFirst = static_cast<std::uint32_t>(list.chars.size());
    label.textCount = static_cast<std::uint32_t>(n);
    list.chars.append(text, static_cast<std::size_t>(n));
    list.ui.push_back(label);
}

}  // namespace glz
