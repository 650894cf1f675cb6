#pragma once
#include <cstdint>
#include <vector>

namespace plat::text {

// Turns a glyph's coverage, drawn `k` times finer than the field, into a signed distance
// field of (w / k) x (h / k) texels: each texel holds 0.5 + d / (2 x spread) as a byte, d being
// how far its middle lies inside the outline (negative outside), both in fine pixels. Exact
// Euclidean distances between pixel middles (Felzenszwalb and Huttenlocher's transform), with
// the outline halfway between an inside and an outside pixel. w and h are multiples of k.
std::vector<std::uint8_t> DistanceField(const std::vector<std::uint8_t>& coverage, int w, int h, int k,
                                        float spread);

}  // namespace plat::text
