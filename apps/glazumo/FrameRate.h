#pragma once

namespace plat {
struct DrawList;
}

namespace glz {

// Frames a second, from the time at the end of each frame: the average over the whole run
// (for the line printed at exit) and the rate over the last half second or so (shown with --fps).
class FrameRate {
public:
    static constexpr double kWindow = 0.5;  // seconds between updates of the recent rate

    void Frame(double seconds);
    int Frames() const { return frames_; }
    // Seconds from the end of the first frame to the end of the last.
    double Seconds() const { return frames_ > 0 ? last_ - first_ : 0.0; }
    // 0 until two frames have ended.
    double Average() const;
    // The rate over the last whole window; until one has passed, the average so far.
    double Recent() const { return recent_ > 0 ? recent_ : Average(); }

private:
    int frames_ = 0;
    double first_ = 0, last_ = 0;
    double windowStart_ = 0;
    int windowFrames_ = 0;
    double recent_ = 0;
};

// Adds "N fps" to the top-left corner of the list's screen, over everything else.
void AddFrameRateText(plat::DrawList& list, double framesPerSecond);

}  // namespace glz
