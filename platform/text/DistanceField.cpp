#include "platform/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace plat::text {

namespace {

constexpr float kFar = 1e20f;

// The squared distance from each cell to the nearest seed along one line: the lower envelope
// of the parabolas rooted at each cell, f[q] + (x - q)^2.
struct Line1d {
    std::vector<float> d, z;
    std::vector<int> v;

    void Run(float* f, int n, int stride) {
        d.resize(static_cast<std::size_t>(n));
        v.resize(static_cast<std::size_t>(n));
        z.resize(static_cast<std::size_t>(n) + 1);
        auto F = [&](int q) { return f[static_cast<std::ptrdiff_t>(q) * stride]; };
        auto Meet = [&](int q, int p) {  // where the parabolas of q and p cross
            return ((F(q) + static_cast<float>(q * q)) - (F(p) + static_cast<float>(p * p))) / static_cast<float>(2 * (q - p));
        };
        std::size_t k = 0;
        v[0] = 0, z[0] = -kFar, z[1] = kFar;
        for (int q = 1; q < n; ++q) {
            float s = Meet(q, v[k]);
            while (s <= z[k]) s = Meet(q, v[--k]);  // z[0] is below every crossing, so k stays >= 0
            ++k;
            v[k] = q, z[k] = s, z[k + 1] = kFar;
        }
        k = 0;
        for (int q = 0; q < n; ++q) {
            while (z[k + 1] < static_cast<float>(q)) ++k;
            int p = v[k];
            d[static_cast<std::size_t>(q)] = static_cast<float>((q - p) * (q - p)) + F(p);
        }
        for (int q = 0; q < n; ++q) f[static_cast<std::ptrdiff_t>(q) * stride] = d[static_cast<std::size_t>(q)];
    }
};

// Squared distances from every pixel to the nearest pixel where `seed` holds.
std::vector<float> SquaredDistances(const std::vector<std::uint8_t>& coverage, int w, int h, bool seedInside) {
    std::vector<float> f(coverage.size());
    for (std::size_t i = 0; i < f.size(); ++i) f[i] = ((coverage[i] >= 128) == seedInside) ? 0 : kFar;
    Line1d line;
    for (int x = 0; x < w; ++x) line.Run(f.data() + x, h, w);
    for (int y = 0; y < h; ++y) line.Run(f.data() + static_cast<std::ptrdiff_t>(y) * w, w, 1);
    return f;
}

}  // namespace

std::vector<std::uint8_t> DistanceField(const std::vector<std::uint8_t>& coverage, int w, int h, int k,
                                        float spread) {
    std::vector<float> toInside = SquaredDistances(coverage, w, h, true);
    std::vector<float> toOutside = SquaredDistances(coverage, w, h, false);
    const int fw = w / k, fh = h / k;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(fw) * static_cast<std::size_t>(fh));
    // A texel's middle is the middle of its k x k fine pixels: the mean of their distances.
    for (int ty = 0; ty < fh; ++ty)
        for (int tx = 0; tx < fw; ++tx) {
            float sum = 0;
            for (int y = ty * k; y < (ty + 1) * k; ++y)
                for (int x = tx * k; x < (tx + 1) * k; ++x) {
                    std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
                    sum += coverage[i] >= 128 ? std::sqrt(toOutside[i]) - 0.5f : 0.5f - std::sqrt(toInside[i]);
                }
            float d = sum / static_cast<float>(k * k);
            float v = std::clamp(0.5f + d / (2 * spread), 0.0f, 1.0f);
            out[static_cast<std::size_t>(ty * fw + tx)] = static_cast<std::uint8_t>(v * 255.0f + 0.5f);
        }
    return out;
}

}  // namespace plat::text
