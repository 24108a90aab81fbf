#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/InputEvent.h"
#include "platform/Picture.h"
#include "platform/host/Options.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

// A resizable window that shows pictures and reports what the player does.
class DesktopWindow {
public:
  // Throws if there is no display.
  explicit DesktopWindow(const Options& options);

  void SetIcon(const Image& icon);
  // Takes the events that have come, first waiting up to this long for one.
  std::vector<InputEvent> Poll(double seconds);
  // Does nothing if the window shows this picture already.
  void Present(Picture picture);

  glm::ivec2 pixelSize() const;
  bool minimized() const { return hidden; }
  bool closed() const { return closeRequested; }

private:
  std::optional<InputEvent> Translate(const SDL_Event& event);
  Vec2 ToPixels(int x, int y) const;
  SDL_Texture* Upload(const Texture& texture);

  std::shared_ptr<SDL_Window> window;
  std::shared_ptr<SDL_Renderer> renderer;
  Picture shown;
  bool hidden = false, closeRequested = false;
};
