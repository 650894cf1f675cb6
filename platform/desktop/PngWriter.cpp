/*
 * Packs RGBA pixels into a PNG held in memory, then writes that to disk in one go. An empty vector
 * stands for failure between the two steps, so WritePng leaves an existing file untouched when the
 * encoding fails.
 */
#include "platform/desktop/PngWriter.h"

#include <fstream>
#include <limits>
#include <system_error>

// The encoder's code is compiled here and nowhere else in the program.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC  // its symbols stay private to this file
#define STBI_WRITE_NO_STDIO     // the file is written below, so any path works
#include <stb/stb_image_write.h>

namespace plat {

namespace {

void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba) {
    constexpr int kChannels = 4;
    // Keeps rowBytes within the int that the encoder takes as its stride.
    if (width <= 0 || height <= 0 || width > std::numeric_limits<int>::max() / kChannels) return {};
    const std::size_t rowBytes = static_cast<std::size_t>(width) * kChannels;
    // Counts whole rows by dividing, since width * height * 4 could overflow. At width 2 a row is
    // 8 bytes: 24 bytes hold 3 rows, 23 only 2, so height 3 is refused.
    if (rgba.size() / rowBytes < static_cast<std::size_t>(height)) return {};

    std::vector<std::uint8_t> png;
    int ok = stbi_write_png_to_func(&Append, &png, width, height, kChannels, rgba.data(),
                                    static_cast<int>(rowBytes));
    if (!ok) png.clear();
    return png;
}

bool WritePng(const std::filesystem::path& path, int width, int height,
              std::span<const std::uint8_t> rgba) {
    std::vector<std::uint8_t> png = EncodePng(width, height, rgba);
    if (png.empty()) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes what is still buffered, so a failed write may show only now; good() has to
    // be read after it.
    file.close();
    if (file.good()) return true;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return false;
}

}  // namespace plat
