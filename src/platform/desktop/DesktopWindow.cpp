/*
 * Opens the window, turns its events into the game's input, and shows pictures whose texture pages
 * are decoded on other threads. Poll passes each event through Translate, which answers with input
 * or only changes the window's state. Present starts on a picture's new pages, uploads those that
 * are decoded, and lets the canvas draw once none is awaited. The picture last shown links the
 * two: Present skips an equal one, and a window event forgets it. StartDrawing must come first,
 * since Present draws with the renderer and Poll scales positions by its size.
 */
#include "platform/desktop/DesktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "base/Error.h"
#include "platform/desktop/Canvas.h"

namespace {

constexpr float kPinchPerNotch = 1.15f;
constexpr int kSmallestSide = 320;

std::optional<InputEvent> KeyOf(const SDL_KeyboardEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  // Asked before repeats are dropped, so a held Backspace keeps sending events, while the other
  // keys count once for each press.
  if (event.keysym.sym == SDLK_BACKSPACE) return KeyEvent{Key::Backspace, down};
  if (event.repeat) return std::nullopt;
  switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyEvent{Key::Back, down};
    case SDLK_RETURN: return KeyEvent{Key::Enter, down};
    case SDLK_p: return KeyEvent{Key::P, down};
    case SDLK_LCTRL: return KeyEvent{Key::LeftControl, down};
    case SDLK_LALT: return KeyEvent{Key::LeftAlt, down};
    case SDLK_LSHIFT: return KeyEvent{Key::LeftShift, down};
    default: return std::nullopt;
  }
}

}  // namespace

DesktopWindow::DesktopWindow(const Options& options) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Without this a finger would arrive twice, as itself and as the mouse's touch 0.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Error("Cannot open a window: {}", SDL_GetError());
  // SDL may settle for its offscreen driver where no display is found. That counts as a failure
  // unless the environment named a driver.
  if (!SDL_getenv("SDL_VIDEODRIVER") && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
    throw Error("Cannot open a window: there is no display");
  }
  const Uint32 flags =
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window = {SDL_CreateWindow("Lindwood", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height,
                             flags),
            SDL_DestroyWindow};
  if (!window) throw Error("Cannot open a window: {}", SDL_GetError());
  SDL_SetWindowMinimumSize(window.get(), kSmallestSide, kSmallestSide);
}

DesktopWindow::~DesktopWindow() = default;

void DesktopWindow::StartDrawing() {
  if (renderer) return;
  // Textures hold on to the renderer, and the renderer to its window.
  renderer = {SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC),
              [window = window](SDL_Renderer* ending) { SDL_DestroyRenderer(ending); }};
  if (!renderer) throw Error("Cannot draw: {}", SDL_GetError());
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
  canvas = std::make_unique<Canvas>(renderer.get(), [this](const Texture& texture) { return Upload(texture); });
}

void DesktopWindow::SetIcon(const Image& icon) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.pixels.data()), icon.width, icon.height, 32,
                                         icon.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window.get(), surface);
  SDL_FreeSurface(surface);
}

glm::ivec2 DesktopWindow::pixelSize() const {
  glm::ivec2 size;
  SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
  return size;
}

// On a high-density display the window is measured in points: at 800 points and 1600 pixels
// across, an x of 100 becomes 200.
Vec2 DesktopWindow::ToPixels(int x, int y) const {
  glm::ivec2 points;
  SDL_GetWindowSize(window.get(), &points.x, &points.y);
  return Vec2(x, y) * Vec2(pixelSize()) / Vec2(points);
}

std::vector<InputEvent> DesktopWindow::Poll(double seconds) {
  std::vector<InputEvent> input;
  SDL_Event event;
  // Only the first event is waited for; the rest are taken without delay. The wait is rounded up,
  // so 0.4 ms becomes 1 and not 0, which would keep the caller spinning.
  for (int got = SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(std::max(seconds, 0.0) * 1000))); got;
       got = SDL_PollEvent(&event)) {
    if (auto translated = Translate(event)) input.push_back(*std::move(translated));
  }
  return input;
}

std::optional<InputEvent> DesktopWindow::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      return TouchEvent{0, event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                        ToPixels(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION: return TouchEvent{0, TouchPhase::Moved, ToPixels(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
      // Two notches give 1.3225 and one the other way about 0.87, so opposite turns cancel out.
      return PinchEvent{std::pow(kPinchPerNotch, event.wheel.preciseY),
                        ToPixels(event.wheel.mouseX, event.wheel.mouseY)};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
      // Fingers start at 1, since 0 is the mouse, and the mask keeps SDL's 64-bit number within an
      // int. Their positions are shares of the window from 0 to 1, so they are scaled by its
      // pixels directly.
      return TouchEvent{1 + static_cast<int>(event.tfinger.fingerId & 0xffffff), phase,
                        Vec2(event.tfinger.x, event.tfinger.y) * Vec2(pixelSize())};
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: return KeyOf(event.key);
    case SDL_TEXTINPUT: return TextEvent{event.text.text};
    case SDL_QUIT: closeRequested = true; break;
    case SDL_WINDOWEVENT:
      hidden = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0;
      shown = {};  // Whatever happened to the window may have spoilt what it shows.
      break;
    default: break;
  }
  return std::nullopt;
}

namespace {

std::vector<std::shared_ptr<const Texture>> NewPages(const Picture& picture) {
  std::vector<std::shared_ptr<const Texture>> found;
  for (const Batch& batch : picture.batches) {
    const std::shared_ptr<const Texture>& texture = batch.texture;
    if (texture && texture->loadsAnywhere && !texture->uploaded && !std::ranges::count(found, texture))
      found.push_back(texture);
  }
  return found;
}

}  // namespace

PageLoads::PageLoads(const Picture& picture) {
  if (NewPages(picture).size() >= 2) Add(picture);
}

void PageLoads::Add(const Picture& picture) {
  for (std::shared_ptr<const Texture>& page : NewPages(picture)) {
    // A page already being decoded is not started on twice. The loads are launched as async
    // because a deferred one never reports itself ready, and Upload would wait for it without end.
    if (std::ranges::none_of(pages, [&](const auto& load) { return load.first == page; }))
      pages.emplace_back(page, std::async(std::launch::async, page->load));
  }
}

void DesktopWindow::Upload(PageLoads loads) {
  // Each as soon as it is decoded, while the others still are.
  constexpr std::chrono::milliseconds kGlance(1);
  for (auto& pages = loads.pages; !pages.empty();) {
    // Only the first load is waited for, and that for a millisecond; the others are just asked. A
    // pass that finds nothing thus rests briefly instead of spinning.
    const auto ready = std::ranges::find_if(pages, [&](auto& load) {
      return load.second.wait_for(&load == &pages.front() ? kGlance : std::chrono::milliseconds(0)) ==
             std::future_status::ready;
    });
    if (ready == pages.end()) continue;
    if (!ready->first->uploaded) Upload(*ready->first, ready->second.get());
    pages.erase(ready);
  }
}

SDL_Texture* DesktopWindow::Upload(const Texture& texture) {
  // Reached from the canvas while it draws, for pages that were not decoded ahead, such as those
  // that cannot be loaded on another thread.
  if (!texture.uploaded) Upload(texture, texture.load());
  return static_cast<SDL_Texture*>(texture.uploaded.get());
}

void DesktopWindow::Upload(const Texture& texture, const Image& image) {
  SDL_Texture* made =
      SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  SDL_UpdateTexture(made, nullptr, image.pixels.data(), image.width * static_cast<int>(sizeof(Pixel)));
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  // The deleter shares the renderer and the flag, so both are still there for a texture that is
  // let go of after the window.
  texture.uploaded = std::shared_ptr<SDL_Texture>(made, [owner = renderer, destroyed = destroyed](SDL_Texture* ending) {
    SDL_DestroyTexture(ending);
    *destroyed = true;
  });
}

void DesktopWindow::ReleaseDestroyed() {
  // A renderer may keep the textures of its last drawing until it draws again, and when a scene is replaced that is
  // only once all the new scene's pages are loaded: the old scene's would be held beside them. Drawing nothing
  // without a texture, at once, makes it let go of them.
  if (!std::exchange(*destroyed, false)) return;
  const SDL_Vertex nothing[3] = {};
  SDL_RenderGeometry(renderer.get(), nullptr, nothing, 3, nullptr, 0);
  SDL_RenderFlush(renderer.get());
}

void DesktopWindow::Settle() {
  for (auto& load : loading.pages) load.second.wait();
  // The decoded images are dropped without being uploaded; a later Present would start on those
  // pages anew.
  loading.pages.clear();
}

bool DesktopWindow::UploadReady(const Picture& picture) {
  bool waiting = false;
  // Each load is asked once per call, and leaves the list when its image is taken, as a future
  // gives its result only once. Loads still running stay, but only those this picture needs hold
  // it back.
  std::erase_if(loading.pages, [&](auto& load) {
    const bool needed =
        std::ranges::any_of(picture.batches, [&](const Batch& batch) { return batch.texture == load.first; });
    if (load.second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      waiting = waiting || needed;
      return false;
    }
    // A page that this picture no longer shows is dropped, and loaded again if it is needed after all.
    Image image = load.second.get();
    if (needed && !load.first->uploaded) Upload(*load.first, image);
    return true;
  });
  return waiting;
}

bool DesktopWindow::Present(Picture picture) {
  // The canvas hands the vertices to SDL as they lie in memory.
  static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));
  // Comes before the early returns, so memory is given back even while nothing is drawn.
  ReleaseDestroyed();
  if (picture == shown) return false;
  // A scene's first picture brings several new pages, which take longer to decode than a frame lasts.
  loading.Add(picture);
  // The picture shown stays as it was, so the next call tries again. With three new pages, two of
  // them decoded, those two are uploaded now, and the window keeps its old picture until a call
  // finds the third.
  if (UploadReady(picture)) return false;
  canvas->Show(shown, picture);
  shown = std::move(picture);
  return true;
}
