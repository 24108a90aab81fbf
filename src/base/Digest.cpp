/*
 * Computes MD5 with OpenSSL and CRC-32 with zlib, each in one call.
 */
#include "base/Digest.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <array>

#include "base/Error.h"

std::string Md5(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw Error("MD5 is not available");
  }
  // The format applies to each byte, so 10 gives "0a" and the length stays fixed.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::uint32_t Crc32(std::string_view bytes) {
  return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}
