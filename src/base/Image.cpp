#include "base/Image.h"

#include <SDL_image.h>
#include <libdeflate.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "base/Error.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr int kLongestSide = 8192;

void InitCodecs() { [[maybe_unused]] static const int once = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
  const auto* byte = reinterpret_cast<const unsigned char*>(bytes.data() + at);
  return std::uint32_t{byte[0]} << 24 | std::uint32_t{byte[1]} << 16 | std::uint32_t{byte[2]} << 8 | byte[3];
}

std::uint8_t Paeth(int left, int up, int upLeft) {
  const int byLeft = std::abs(up - upLeft), byUp = std::abs(left - upLeft), byUpLeft = std::abs(left + up - 2 * upLeft);
  return static_cast<std::uint8_t>(byLeft <= byUp && byLeft <= byUpLeft ? left : byUp <= byUpLeft ? up : upLeft);
}

// Undoes the filters of the rows as inflated, each led by its filter's number, in place: a pixel is written a little
// before where it was read, and the rows end up packed from the start.
bool Unfilter(std::uint8_t* rows, std::size_t width, std::size_t height) {
  const std::size_t rowBytes = width * sizeof(Pixel), stride = rowBytes + 1;
  const std::vector<std::uint8_t> none(rowBytes);
  for (std::size_t y = 0; y < height; ++y) {
    const std::uint8_t filter = rows[y * stride];
    const std::uint8_t* in = rows + y * stride + 1;
    std::uint8_t* row = rows + y * rowBytes;
    const std::uint8_t* up = y > 0 ? row - rowBytes : none.data();
    constexpr std::size_t left = sizeof(Pixel);
    switch (filter) {
      case 0: std::memmove(row, in, rowBytes); break;
      case 1:
        std::memmove(row, in, left);  // The first rows overlap what they are read from.
        for (std::size_t i = left; i < rowBytes; ++i) row[i] = in[i] + row[i - left];
        break;
      case 2:
        for (std::size_t i = 0; i < rowBytes; ++i) row[i] = in[i] + up[i];
        break;
      case 3:
        for (std::size_t i = 0; i < left; ++i) row[i] = in[i] + up[i] / 2;
        for (std::size_t i = left; i < rowBytes; ++i) row[i] = in[i] + (row[i - left] + up[i]) / 2;
        break;
      case 4:
        for (std::size_t i = 0; i < left; ++i) row[i] = in[i] + up[i];
        for (std::size_t i = left; i < rowBytes; ++i) row[i] = in[i] + Paeth(row[i - left], up[i], up[i - left]);
        break;
      default: return false;
    }
  }
  return true;
}

// The pages of the art are PNG files of eight-bit RGBA, which are read here some times faster than by the general
// decoder. Anything else, and anything damaged, is left to the general decoder, which also says what is wrong.
std::optional<Image> DecodeRgbaPng(std::string_view bytes) {
  constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  constexpr std::string_view kRgbaOfEightBits("\x08\x06\x00\x00\x00", 5);  // No interlacing either.
  constexpr std::size_t kChunkFrame = 12;                                  // Length, type and checksum.
  if (!bytes.starts_with(kSignature)) return std::nullopt;
  std::uint32_t width = 0, height = 0;
  std::string compressed;
  for (std::size_t at = kSignature.size(); at + kChunkFrame <= bytes.size();) {
    const std::uint32_t length = BigEndian(bytes, at);
    if (length > bytes.size() - at - kChunkFrame) return std::nullopt;
    const std::string_view type = bytes.substr(at + 4, 4), data = bytes.substr(at + 8, length);
    at += kChunkFrame + length;
    if (type == "IHDR") {
      if (length != 13 || data.substr(8) != kRgbaOfEightBits) return std::nullopt;
      width = BigEndian(data, 0);
      height = BigEndian(data, 4);
      if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return std::nullopt;
    } else if (type == "IDAT") {
      if (width == 0) return std::nullopt;
      compressed.append(data);
    } else if (type == "IEND") {
      break;
    } else if (type[0] >= 'A' && type[0] <= 'Z') {
      return std::nullopt;  // A chunk that matters to the pixels, such as a palette.
    }
  }
  if (width == 0 || compressed.empty()) return std::nullopt;

  // The rows are inflated into the pixels' own memory, which has room for their filters' numbers too.
  const std::size_t rowsBytes = (width * sizeof(Pixel) + 1) * height;
  std::vector<Pixel> pixels((rowsBytes + sizeof(Pixel) - 1) / sizeof(Pixel));
  auto* rows = reinterpret_cast<std::uint8_t*>(pixels.data());
  const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  if (!inflater || libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(), rows, rowsBytes,
                                              nullptr) != LIBDEFLATE_SUCCESS) {
    return std::nullopt;
  }
  if (!Unfilter(rows, width, height)) return std::nullopt;
  pixels.resize(std::size_t{width} * height);
  Image image;
  image.width = static_cast<int>(width);
  image.height = static_cast<int>(height);
  image.pixels = std::move(pixels);
  return image;
}

}  // namespace

Image Image::Decode(std::string_view bytes) {
  InitCodecs();
  if (bytes.empty()) throw Error("not a picture: no data");
  if (std::optional<Image> page = DecodeRgbaPng(bytes)) return *std::move(page);
  const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  Surface surface(IMG_isJPG(stream.get()) ? IMG_LoadJPG_RW(stream.get()) : IMG_LoadPNG_RW(stream.get()),
                  SDL_FreeSurface);
  if (!surface) throw Error("not a picture: {}", IMG_GetError());
  if (surface->w > kLongestSide || surface->h > kLongestSide) throw Error("the picture is too large");
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) throw Error("not a picture: {}", SDL_GetError());
  }
  Image image(surface->w, surface->h);
  SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * sizeof(Pixel));
  return image;
}

std::string Image::EncodePng() const {
  InitCodecs();
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                           width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  // More than PNG needs even for noise.
  std::string bytes(pixels.size() * (sizeof(Pixel) + 1) + 4096, '\0');
  const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
    throw Error("Cannot write a PNG: {}", IMG_GetError());
  bytes.resize(SDL_RWtell(stream.get()));
  return bytes;
}
