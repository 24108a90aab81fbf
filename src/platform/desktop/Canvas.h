#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Picture.h"

struct SDL_Renderer;
struct SDL_Texture;

// Where the window's pictures are drawn. A picture is drawn again only where it differs from the last one: on a
// software renderer, which draws with the processor, the drawing is most of the cost of a screen where little moves.
// The rest of the last picture is kept in the window's own buffer where the renderer is known to keep it from one
// picture to the next (Mesa's software renderer, on X11), and else in a texture, which is then shown whole.
class Canvas {
public:
  using Upload = std::function<SDL_Texture*(const Texture&)>;

  Canvas(SDL_Renderer* renderer, Upload upload);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Draws the picture over the one shown, and shows it. An empty picture shown stands for one unknown, or spoilt.
  void Show(const Picture& shown, const Picture& picture);

  // With LINDWOOD_CHECK_REDRAWS in the environment, each picture drawn in part is drawn whole too, and an error is
  // logged where the two differ, or where the buffer did not keep the last picture.

private:
  struct Buffer;

  // Draws the parts of a picture within these boxes, or all of it, on the current target.
  void Draw(const Picture& picture, const std::vector<Rect>* boxes);
  enum class Stage { Kept, Whole, InPart };
  void Check(const Picture& picture, Stage stage);
  bool Resize(int width, int height);

  SDL_Renderer* renderer;
  Upload upload;
  std::unique_ptr<Buffer> buffer;
  std::vector<std::vector<Rect>> shapes;  // The boxes of each batch's triangles.
  std::vector<int> indices;
  bool checking = false;
  std::vector<std::uint32_t> drawn;  // The last picture as drawn whole.
  int checks = 0, failures = 0;
};
