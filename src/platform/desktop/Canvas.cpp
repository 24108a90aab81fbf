#include "platform/desktop/Canvas.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Log.h"

namespace {

constexpr int kWholeShare = 3;  // Of four: a picture that changed over more of the window is drawn whole.

SDL_Rect Whole(const Rect& box) {
  const glm::ivec2 corner(box.min), size(box.size());
  return {corner.x, corner.y, size.x, size.y};
}

float Area(const Rect& box) { return box.width() * box.height(); }

template <typename Call>
bool Find(Call& call, const char* name) {
  call = reinterpret_cast<Call>(SDL_GL_GetProcAddress(name));
  return call != nullptr;
}

// Mesa's software renderer on X11 shows a picture by copying the window's back buffer, which so keeps the picture for
// the next, unless it says otherwise through the buffer's age. A graphics card's driver may hand back any buffer, and
// draws whole pictures cheaply. Mesa's GLX tells which renderer it is. Answers nothing where the buffer is not known
// to be kept, and else whether it holds the last picture now.
std::function<bool()> KeptBackBuffer(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name != std::string_view("opengl") ||
      SDL_GetCurrentVideoDriver() != std::string_view("x11"))
    return nullptr;
  using Display = void;
  using Drawable = unsigned long;
  Display* (*currentDisplay)() = nullptr;
  void* (*currentContext)() = nullptr;
  int (*queryContext)(Display*, void*, int, int*) = nullptr;
  const char* (*extensions)(Display*, int) = nullptr;
  int (*rendererInteger)(int, unsigned*) = nullptr;
  if (!Find(currentDisplay, "glXGetCurrentDisplay") || !Find(currentContext, "glXGetCurrentContext") ||
      !Find(queryContext, "glXQueryContext") || !Find(extensions, "glXQueryExtensionsString"))
    return nullptr;
  constexpr int kScreen = 0x800C;  // GLX_SCREEN
  Display* display = currentDisplay();
  void* context = currentContext();
  int screen = 0;
  if (!display || !context || queryContext(display, context, kScreen, &screen) != 0) return nullptr;
  const char* found = extensions(display, screen);
  const auto has = [list = std::string_view(found ? found : "")](std::string_view name) {
    for (std::string_view rest = list; !rest.empty();) {
      const std::size_t end = std::min(rest.find(' '), rest.size());
      if (rest.substr(0, end) == name) return true;
      rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
  };
  constexpr int kAccelerated = 0x8186;  // GLX_RENDERER_ACCELERATED_MESA
  unsigned accelerated = 1;
  if (!has("GLX_MESA_query_renderer") || !Find(rendererInteger, "glXQueryCurrentRendererIntegerMESA") ||
      !rendererInteger(kAccelerated, &accelerated) || accelerated)
    return nullptr;
  if (!has("GLX_EXT_buffer_age")) return [] { return true; };
  Drawable (*currentDrawable)() = nullptr;
  void (*queryDrawable)(Display*, Drawable, int, unsigned*) = nullptr;
  if (!Find(currentDrawable, "glXGetCurrentDrawable") || !Find(queryDrawable, "glXQueryDrawable")) return nullptr;
  return [=] {
    constexpr int kBackBufferAge = 0x20F4;  // GLX_BACK_BUFFER_AGE_EXT
    unsigned age = 0;
    queryDrawable(currentDisplay(), currentDrawable(), kBackBufferAge, &age);
    return age == 1;
  };
}

}  // namespace

Canvas::Canvas(SDL_Renderer* renderer, Upload upload)
    : renderer(renderer),
      upload(std::move(upload)),
      kept(KeptBackBuffer(renderer)),
      checking(SDL_getenv("LINDWOOD_CHECK_REDRAWS") != nullptr) {}

void Canvas::Show(const Picture& last, const Picture& picture) {
  // The window may have changed size since the picture was made, and its buffer with it.
  glm::ivec2 size;
  SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
  const bool sameSize = std::exchange(output, size) == size;
  const bool known = kept && sameSize && last.width == picture.width && last.height == picture.height && kept();
  const Rect screen{{0, 0}, {picture.width, picture.height}};
  std::vector<Rect> boxes;
  if (known) {
    // A page let go since it was drawn may come back with other pixels, as the letters' pages do.
    std::vector<const Texture*> reloaded;
    for (const Batch& batch : picture.batches)
      if (batch.texture && !batch.texture->uploaded) reloaded.push_back(batch.texture.get());
    boxes = ChangedAreas(last, picture, reloaded);
  }
  float changed = 0;
  for (const Rect& box : boxes) changed += Area(box);
  const bool whole = !known || changed * 4 > Area(screen) * kWholeShare;
  if (known && boxes.empty()) return;  // What changed cannot be seen.

  if (checking && known) Check(picture, Stage::Kept);
  Draw(picture, whole ? nullptr : &boxes);
  if (checking) Check(picture, whole ? Stage::Whole : Stage::InPart);
  SDL_RenderPresent(renderer);
}

void Canvas::Draw(const Picture& picture, const std::vector<Rect>* boxes) {
  constexpr Pixel kBack = Picture::kBackground;
  SDL_SetRenderDrawColor(renderer, kBack.r, kBack.g, kBack.b, kBack.a);
  const auto draw = [&](const Batch& batch, const Rect& clip, const int* indices, std::size_t count) {
    const SDL_Rect scissor = Whole(clip);
    SDL_RenderSetClipRect(renderer, &scissor);
    SDL_RenderGeometry(renderer, batch.texture ? upload(*batch.texture) : nullptr,
                       reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                       static_cast<int>(batch.vertices.size()), indices, static_cast<int>(count));
  };
  if (!boxes) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderClear(renderer);
    for (const Batch& batch : picture.batches) draw(batch, batch.clip, batch.indices.data(), batch.indices.size());
    return;
  }
  // Each box is cleared and drawn again with what reaches into it.
  shapes.resize(picture.batches.size());
  std::vector<Rect> reach(picture.batches.size());
  for (std::size_t i = 0; i < picture.batches.size(); ++i) {
    BoxesOf(picture.batches[i], shapes[i]);
    if (!shapes[i].empty()) reach[i] = shapes[i].front();
    for (const Rect& shape : shapes[i]) reach[i] = reach[i].Union(shape);
  }
  for (const Rect& box : *boxes) {
    const SDL_Rect whole = Whole(box);
    SDL_RenderSetClipRect(renderer, &whole);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer, &whole);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    for (std::size_t i = 0; i < picture.batches.size(); ++i) {
      const Batch& batch = picture.batches[i];
      const Rect clip = batch.clip.Intersection(box);
      if (!reach[i].Overlaps(clip)) continue;
      TrianglesWithin(batch, shapes[i], clip, indices);
      if (!indices.empty()) draw(batch, clip, indices.data(), indices.size());
    }
  }
}

// Compares what the buffer holds with the last picture drawn whole, or with this one drawn whole over it.
void Canvas::Check(const Picture& picture, Stage stage) {
  const auto read = [&] {
    std::vector<Uint32> pixels(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), picture.width * 4);
    return pixels;
  };
  const auto compare = [&](const std::vector<Uint32>& found, const std::vector<Uint32>& meant, const char* what) {
    if (found.size() != meant.size()) return;  // The picture changed size.
    for (std::size_t i = 0; i < found.size(); ++i) {
      // The alpha of the window's buffer is not shown.
      if (((found[i] ^ meant[i]) & 0xffffff) == 0) continue;
      Log::Error("{} differs from the whole at {}, {}: {:06x} in place of {:06x}", what,
                 i % static_cast<std::size_t>(picture.width), i / static_cast<std::size_t>(picture.width),
                 found[i] & 0xffffff, meant[i] & 0xffffff);
      return;
    }
  };
  const std::vector<Uint32> part = read();
  if (stage == Stage::Kept) {
    compare(part, drawn, "The picture kept in the window's buffer");
    return;
  }
  if (stage == Stage::Whole) {
    drawn = part;
    return;
  }
  Draw(picture, nullptr);
  std::vector<Uint32> whole = read();
  compare(part, whole, "A picture drawn in part");
  if (++checks % 60 == 1) Log::Info("Redraws checked: {} pictures drawn in part, each the same as drawn whole", checks);
  drawn = std::move(whole);
}
