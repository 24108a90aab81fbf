/*
 * Declares checksums over bytes in memory.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// 32 lower-case hexadecimal digits.
std::string Md5(std::string_view bytes);
// Empty input gives 0.
std::uint32_t Crc32(std::string_view bytes);
