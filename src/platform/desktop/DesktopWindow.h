#pragma once

#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "platform/InputEvent.h"
#include "platform/Picture.h"
#include "platform/host/Options.h"

class Canvas;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

// The new pages of a picture, decoded at once on threads of their own: a scene's first picture needs several, and
// the game's first can be started on before the window is open.
class PageLoads {
public:
  PageLoads() = default;
  // Starts on the pages that can be loaded anywhere and are not uploaded yet, if there are at least two.
  explicit PageLoads(const Picture& picture);

  // Starts on those of the picture's pages that can be loaded anywhere and are neither uploaded nor started on.
  void Add(const Picture& picture);

private:
  friend class DesktopWindow;
  std::vector<std::pair<std::shared_ptr<const Texture>, std::future<Image>>> pages;
};

// A resizable window that shows pictures and reports what the player does.
class DesktopWindow {
public:
  // Throws if there is no display.
  explicit DesktopWindow(const Options& options);
  ~DesktopWindow();
  // Makes the renderer, which takes a while: the game's first picture can be started on before. Throws on failure.
  void StartDrawing();

  void SetIcon(const Image& icon);
  // Takes the events that have come, first waiting up to this long for one.
  std::vector<InputEvent> Poll(double seconds);
  // These need the renderer.
  // Does nothing, and answers false, if the window shows this picture already, or while pages of the picture are
  // still decoded: the game goes on meanwhile, and the picture of the moment is drawn once they are uploaded.
  bool Present(Picture picture);
  // Waits for the pages and uploads them.
  void Upload(PageLoads loads);
  // Waits for the pages that are still decoded, and lets them go: their loading reads from the game's packages, which
  // must outlive it.
  void Settle();

  glm::ivec2 pixelSize() const;  // The renderer's.
  bool minimized() const { return hidden; }
  bool closed() const { return closeRequested; }

private:
  std::optional<InputEvent> Translate(const SDL_Event& event);
  Vec2 ToPixels(int x, int y) const;
  SDL_Texture* Upload(const Texture& texture);
  void Upload(const Texture& texture, const Image& image);
  // Uploads the pages that are decoded by now. Answers whether any of this picture's are not.
  bool UploadReady(const Picture& picture);
  // Makes the renderer give back the memory of the textures destroyed since it last drew.
  void ReleaseDestroyed();

  std::shared_ptr<SDL_Window> window;
  std::shared_ptr<SDL_Renderer> renderer;
  std::unique_ptr<Canvas> canvas;
  Picture shown;
  PageLoads loading;
  // Set by a texture's destruction, from whichever owner lets go of it last.
  std::shared_ptr<bool> destroyed = std::make_shared<bool>(false);
  bool hidden = false, closeRequested = false;
};
