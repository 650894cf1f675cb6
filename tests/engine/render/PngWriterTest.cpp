/*
 * Encodes known pixels with plat::EncodePng or plat::WritePng, decodes the result with stb_image
 * and compares the bytes. Pattern makes the input and Decode brings the output back to the same
 * RGBA layout, so the two buffers can be compared directly. Bad sizes and an absent folder are
 * checked through the empty result or false that they return.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <vector>

#include "platform/desktop/PngWriter.h"

// The test decodes with stb_image, a decoder independent of the writer's encoder.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Decoded {
    int width = 0, height = 0;
    Bytes rgba;
};

// Four channels are requested whatever the file stores, so the result lines up with Pattern's. On
// failure rgba stays empty. The pixels are copied because stb_image's buffer has to be released
// with stbi_image_free.
Decoded Decode(const Bytes& png) {
    Decoded d;
    int channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &d.width, &d.height,
                                            &channels, 4);
    if (!pixels) return d;
    d.rgba.assign(pixels, pixels + static_cast<std::size_t>(d.width) * static_cast<std::size_t>(d.height) * 4);
    stbi_image_free(pixels);
    return d;
}

// Every pixel different from its neighbours and its channels different from each other, so a
// swapped row, column or channel shows.
Bytes Pattern(int w, int h) {
    // Values wrap at 256: pixel (1, 0) is 37, 96, 155, 214, and pixel (2, 1) is 175, 234, 37, 96.
    Bytes rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) rgba.push_back(static_cast<std::uint8_t>(x * 37 + y * 101 + c * 59));
    return rgba;
}

struct SizeCase {
    const char* name;
    int width, height;
};

// GoogleTest finds this through the argument's type, so it must stay in SizeCase's namespace.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.width << " x " << c.height; }

class PngRoundTrip : public testing::TestWithParam<SizeCase> {};

TEST_P(PngRoundTrip, DecodesToTheSamePixelsTopRowFirst) {
    const SizeCase& c = GetParam();
    Bytes rgba = Pattern(c.width, c.height);
    Decoded d = Decode(plat::EncodePng(c.width, c.height, rgba));
    // The sizes are checked first because 2 x 9 and 9 x 2 have equally many bytes.
    ASSERT_EQ(d.width, c.width);
    ASSERT_EQ(d.height, c.height);
    EXPECT_EQ(d.rgba, rgba);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Sizes, PngRoundTrip,
                         testing::Values(SizeCase{"OnePixel", 1, 1}, SizeCase{"Wide", 7, 2}, SizeCase{"Tall", 2, 9},
                                         SizeCase{"Larger", 96, 64}),
                         [](const testing::TestParamInfo<SizeCase>& p) { return std::string(p.param.name); });

TEST(PngWriterTest, RefusesAnImageWithoutEnoughPixels) {
    // 2 x 2 pixels need 2 * 2 * 4 = 16 bytes, so 15 is one short.
    EXPECT_TRUE(plat::EncodePng(2, 2, Bytes(15)).empty());
    EXPECT_FALSE(plat::EncodePng(2, 2, Bytes(16)).empty());
    EXPECT_TRUE(plat::EncodePng(0, 2, Bytes(16)).empty());
    EXPECT_TRUE(plat::EncodePng(2, -1, Bytes(16)).empty());
}

TEST(PngWriterTest, WritesAFileThatDecodesAndReportsAFolderThatIsNotThere) {
    const auto dir = std::filesystem::path(testing::TempDir()) / "glz_png_writer";
    std::filesystem::create_directories(dir);
    const auto file = dir / "shot.png";
    Bytes rgba = Pattern(5, 3);
    ASSERT_TRUE(plat::WritePng(file, 5, 3, rgba));
    // Binary mode keeps the platform from translating line-end bytes inside the PNG.
    std::ifstream in(file, std::ios::binary);
    Bytes png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(Decode(png).rgba, rgba);

    EXPECT_FALSE(plat::WritePng(dir / "no_such_folder" / "shot.png", 5, 3, rgba));
    // A failed write must not create the folder on its way.
    EXPECT_FALSE(std::filesystem::exists(dir / "no_such_folder"));
    std::filesystem::remove_all(dir);
}

}  // namespace
