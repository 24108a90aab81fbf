#pragma once

#include <array>
#include <optional>

#include "engine/render/Painter.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Widget.h"

// A text in one of the styles of content/styles.xml; `color` tints its letters. With no width it is as wide as its
// text; with a width it wraps; with a height too it shrinks until it fits. Its size is known at once.
class Label : public Widget {
public:
  // Turns a key into the player's language. The game sets it.
  static inline std::function<std::string(const std::string& key)> translate;

  void Fields(FieldList& fields) override;
  // Final, as what it paints is remembered from its own fields alone.
  void Paint(Painter& painter) const final;
  void Prefetch() const final {
    ScenePool::Prefetch(this, sizeof(Label));
    memo.Prefetch();
  }

  // The text of `key`, looked up whenever it is asked for, until a text is set.
  std::string text() const;
  void SetText(std::string text);
  void SetKey(std::string textKey);

  Vec2 printedSize() const { return Layout().printedSize(); }
  // The size at which the text fits.
  float printedFontSize() const { return Layout().fontSize; }

  std::string style = "body";
  float fontSize = 0;          // 0 takes the style's.
  std::optional<Pivot> align;  // Where the text lies in its box; by default at the pivot.
  std::optional<Color> ink;    // Replaces the style's outline and shadow colour.

protected:
  Vec2 Measure() const override;

private:
  // A letter as it is painted: its place in the node's space, and how far up the text's shading its bottom and top
  // reach.
  struct Letter {
    std::shared_ptr<const Texture> page;
    Quad quad;
    Rect uv;
    float low, high;
  };
  // The shadow, the outline and the face.
  using Passes = std::array<std::vector<Letter>, 3>;

  const TextLayout& Layout() const;
  // The letters are placed again only when the layout, the box or the alignment has changed since the last picture.
  const Passes& Placed(const TextStyle& look) const;
  std::vector<Letter> Place(const Rect& area, Vec2 lean, float spread, float drop) const;
  static void PaintLetters(Painter& painter, const std::vector<Letter>& letters, Color bottom, Color top);

  std::string ownText, key;
  mutable TextLayout layout;
  mutable std::tuple<std::string, std::string, float, Vec2> laidOutFor;
  mutable int layouts = 0;  // Counts the layouts made, to tell when the letters must be placed again.
  mutable Passes placed;
  mutable std::optional<std::tuple<int, Rect, Vec2>> placedFor;
  mutable std::optional<std::tuple<int, Rect, Vec2, Color, std::optional<Color>>> paintedFrom;
  mutable Painter::Memo memo;
};
