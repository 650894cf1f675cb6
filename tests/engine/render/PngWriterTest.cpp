#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/desktop/PngWriter.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t U32(const Bytes& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

Bytes Of(std::string_view s) { return Bytes(s.begin(), s.end()); }

TEST(PngWriterTest, ChecksumsMatchTheirPublishedCheckValues) {
    EXPECT_EQ(plat::Crc32(Of("123456789")), 0xCBF43926u);
    EXPECT_EQ(plat::Crc32(Of("IEND")), 0xAE426082u);  // every PNG ends with these bytes
    EXPECT_EQ(plat::Adler32(Of("Wikipedia")), 0x11E60398u);
}

struct Chunk {
    std::string type;
    Bytes data;
};

// Reads the chunks back, checking each CRC on the way.
std::vector<Chunk> ReadChunks(const Bytes& png) {
    std::vector<Chunk> out;
    std::size_t at = 8;
    while (at + 12 <= png.size()) {
        std::uint32_t len = U32(png, at);
        Bytes typeAndData(png.begin() + static_cast<long>(at + 4), png.begin() + static_cast<long>(at + 8 + len));
        EXPECT_EQ(U32(png, at + 8 + len), plat::Crc32(typeAndData)) << "chunk at " << at;
        out.push_back({std::string(typeAndData.begin(), typeAndData.begin() + 4), Bytes(typeAndData.begin() + 4, typeAndData.end())});
        at += 12 + len;
    }
    EXPECT_EQ(at, png.size());
    return out;
}

// Undoes the zlib stream of stored blocks the writer makes.
Bytes Inflate(const Bytes& z) {
    EXPECT_EQ((z[0] * 256 + z[1]) % 31, 0) << "zlib header check";
    Bytes out;
    std::size_t at = 2;
    bool last = false;
    while (!last) {
        last = z[at] & 1;
        EXPECT_EQ(z[at] >> 1, 0) << "stored block";
        std::size_t len = z[at + 1] | (z[at + 2] << 8);
        EXPECT_EQ(len ^ 0xFFFF, std::size_t(z[at + 3] | (z[at + 4] << 8)));
        out.insert(out.end(), z.begin() + static_cast<long>(at + 5), z.begin() + static_cast<long>(at + 5 + len));
        at += 5 + len;
    }
    EXPECT_EQ(U32(z, at), plat::Adler32(out));
    return out;
}

TEST(PngWriterTest, RoundTripsPixelsThroughHeaderChunksAndStoredBlocks) {
    const int w = 3, h = 2;
    Bytes rgba;
    for (int i = 0; i < w * h * 4; ++i) rgba.push_back(static_cast<std::uint8_t>(i * 7));
    Bytes png = plat::EncodePng(w, h, rgba);

    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(Bytes(png.begin(), png.begin() + 8), (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    std::vector<Chunk> chunks = ReadChunks(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(U32(chunks[0].data, 0), 3u);
    EXPECT_EQ(U32(chunks[0].data, 4), 2u);
    EXPECT_EQ(chunks[0].data[8], 8);  // bits per channel
    EXPECT_EQ(chunks[0].data[9], 6);  // RGBA
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");

    Bytes raw = Inflate(chunks[1].data);
    ASSERT_EQ(raw.size(), std::size_t(h * (1 + w * 4)));
    for (int y = 0; y < h; ++y) {
        EXPECT_EQ(raw[static_cast<std::size_t>(y * (1 + w * 4))], 0) << "no filter on row " << y;
        for (int i = 0; i < w * 4; ++i)
            EXPECT_EQ(raw[static_cast<std::size_t>(y * (1 + w * 4) + 1 + i)], rgba[static_cast<std::size_t>(y * w * 4 + i)]);
    }
}

TEST(PngWriterTest, LargeImagesSplitIntoSeveralStoredBlocks) {
    const int w = 200, h = 100;  // 80,100 bytes of scanlines: two blocks
    Bytes rgba(static_cast<std::size_t>(w * h * 4), 0x5A);
    Bytes png = plat::EncodePng(w, h, rgba);
    std::vector<Chunk> chunks = ReadChunks(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(Inflate(chunks[1].data).size(), std::size_t(h * (1 + w * 4)));
}

TEST(PngWriterTest, RefusesAnImageWithoutEnoughPixels) {
    EXPECT_TRUE(plat::EncodePng(2, 2, Bytes(15)).empty());
    EXPECT_TRUE(plat::EncodePng(0, 2, Bytes(16)).empty());
}

}  // namespace
