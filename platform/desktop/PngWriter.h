#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace plat {

// A small PNG encoder: 8-bit RGBA, no filtering, the image data in stored (uncompressed)
// deflate blocks. Screenshots are for looking at, not for shipping, so size does not matter.

// CRC-32 as PNG chunks use it (polynomial 0xEDB88320), continuing from `crc`.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);
// Adler-32 as the zlib stream inside PNG uses it.
std::uint32_t Adler32(std::span<const std::uint8_t> bytes);

// `rgba` holds width * height * 4 bytes, the top row first.
std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba);
// Writes the file; false (and nothing half-written kept) when it cannot.
bool WritePng(const std::filesystem::path& path, int width, int height,
              std::span<const std::uint8_t> rgba);

}  // namespace plat
