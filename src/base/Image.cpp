#include "base/Image.h"

#include <SDL_image.h>

#include <memory>

#include "base/Error.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr int kLongestSide = 8192;

void InitCodecs() { [[maybe_unused]] static const int once = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

}  // namespace

Image Image::Decode(std::string_view bytes) {
  InitCodecs();
  if (bytes.empty()) throw Error("not a picture: no data");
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
