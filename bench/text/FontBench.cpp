// What the desktop game spends on its font before the first frame: reading and checking the
// faces and baking their glyphs into the distance-field atlas.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/text/FontBuild.h"
#include "platform/text/FontCheck.h"
#include "platform/text/FontLoad.h"

namespace {

std::vector<std::uint8_t> Read(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

const char* const kRegular = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf";
const char* const kBold = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";

// Both Comfortaa faces, as the game loads them.
void BM_FontBakeComfortaa(benchmark::State& state) {
    std::vector<std::uint8_t> regular = Read(kRegular), bold = Read(kBold);
    if (regular.empty() || bold.empty()) return state.SkipWithError("fonts-comfortaa is not installed");
    for (auto _ : state) {
        plat::text::Font f;
        std::string error;
        if (!plat::text::BuildFont(regular, &bold, f, error)) return state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(f.atlas.pixels.data());
    }
}
BENCHMARK(BM_FontBakeComfortaa)->Unit(benchmark::kMillisecond);

// The checks alone, which run before stb_truetype reads a byte.
void BM_FontCheck(benchmark::State& state) {
    std::vector<std::uint8_t> regular = Read(kRegular);
    if (regular.empty()) return state.SkipWithError("fonts-comfortaa is not installed");
    for (auto _ : state) {
        plat::text::FontFacts facts;
        std::string error;
        benchmark::DoNotOptimize(plat::text::CheckFont(regular, facts, error));
    }
}
BENCHMARK(BM_FontCheck)->Unit(benchmark::kMicrosecond);

// The fallback when no font file is found.
void BM_FontBuiltIn(benchmark::State& state) {
    for (auto _ : state) {
        plat::text::Font f = plat::text::BuiltInFont();
        benchmark::DoNotOptimize(f.atlas.pixels.data());
    }
}
BENCHMARK(BM_FontBuiltIn)->Unit(benchmark::kMillisecond);

}  // namespace
