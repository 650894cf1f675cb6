#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace plat {

// Screenshots as PNG files: 8-bit RGBA, encoded by stb_image_write (deflate-compressed).

// `rgba` holds width * height * 4 bytes, the top row first. Empty when the size is not
// positive or there are too few pixels.
std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba);
// Writes the file; false (and nothing half-written kept) when it cannot.
bool WritePng(const std::filesystem::path& path, int width, int height,
              std::span<const std::uint8_t> rgba);

}  // namespace plat
