// glz_png_probe FILE WIDTH HEIGHT MIN_COLOURS: decodes a screenshot and checks that it is a
// drawn frame: the size asked for, and at least MIN_COLOURS distinct colours in its middle
// third, where the scene lies (a clear colour with a few flat UI panels has a handful; lit,
// fogged and smoothed shapes have hundreds).
#include <cstdio>
#include <cstdlib>
#include <set>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: glz_png_probe FILE WIDTH HEIGHT MIN_COLOURS\n");
        return 2;
    }
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(argv[1], &w, &h, &channels, 4);
    if (!pixels) {
        std::fprintf(stderr, "%s does not decode as a PNG: %s\n", argv[1], stbi_failure_reason());
        return 1;
    }
    const int wantW = std::atoi(argv[2]), wantH = std::atoi(argv[3]), minColours = std::atoi(argv[4]);
    std::set<unsigned> colours;
    for (int y = h / 3; y < 2 * h / 3; ++y)
        for (int x = 0; x < w; ++x) {
            const stbi_uc* p = pixels + (static_cast<long>(y) * w + x) * 4;
            colours.insert(unsigned(p[0]) << 16 | unsigned(p[1]) << 8 | p[2]);
        }
    stbi_image_free(pixels);
    std::printf("%s: %d x %d, %zu colours in the middle third\n", argv[1], w, h, colours.size());
    if (w != wantW || h != wantH) return 1;
    return static_cast<int>(colours.size()) >= minColours ? 0 : 1;
}
