#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Picture.h"

struct SDL_Renderer;
struct SDL_Texture;

// Where the window's pictures are drawn. On a software renderer, which draws with the processor, drawing is most of
// the cost of a screen where little moves: where the renderer is known to keep the last picture in the window's
// buffer (Mesa's, on X11), a picture is drawn again only where it differs from it. Elsewhere pictures are drawn whole.
class Canvas {
public:
  using Upload = std::function<SDL_Texture*(const Texture&)>;

  Canvas(SDL_Renderer* renderer, Upload upload);

  // Draws the picture over the one shown, and shows it. An empty picture shown stands for one unknown, or spoilt.
  // With LINDWOOD_CHECK_REDRAWS in the environment, each picture drawn in part is drawn whole too, and an error is
  // logged where the two differ, or where the buffer did not keep the last picture.
  void Show(const Picture& shown, const Picture& picture);

private:
  enum class Stage { Kept, Whole, InPart };

  // Draws the parts of a picture within these boxes, or all of it.
  void Draw(const Picture& picture, const std::vector<Rect>* boxes);
  void Check(const Picture& picture, Stage stage);

  SDL_Renderer* renderer;
  Upload upload;
  std::function<bool()> kept;  // Whether the window's buffer holds the last picture, where that can be known.
  bool checking;
  glm::ivec2 output{0};                   // The window buffer's size at the last picture.
  std::vector<std::vector<Rect>> shapes;  // The boxes of each batch's triangles.
  std::vector<int> indices;
  std::vector<std::uint32_t> drawn;  // The last picture as drawn whole.
  int checks = 0;
};
