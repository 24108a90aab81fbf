#pragma once

#include <optional>

#include "base/Error.h"
#include "board/views/content/BoardContent.h"

// The registry of the board's art. It outlives the scenes, and so do the pooled clips that are parked under its node.
// Building it creates no art.
class ContentHelper : public Component {
public:
  static inline Ref<ContentHelper> instance;

  // Needs the catalogs.
  void Init();
  // Gems are plain sprites, so there is nothing to make ahead.
  void PreloadGems(int) {}
  // Parks every clip; the registry stays built.
  void Clear();

  // Null for a colour that the catalog lacks.
  ColorContent* GetColor(const ColorPtr& color);
  RuneContent& GetRune(int gemID) { return runeDict.at(gemID); }
  static std::string GetRuneID(int id);

  // Absent before Init.
  std::optional<SpecialEffectsContent> specialEffect;
  std::optional<CellContent> cellContent;
  std::optional<MovableGarbageContent> movableGarbageContent;
  std::optional<AntilineGarbageContent> antilineGarbageContent;
  // The same, or a clear error before Init.
  SpecialEffectsContent& Effects() { return Loaded(specialEffect); }
  CellContent& Cells() { return Loaded(cellContent); }

protected:
  void OnCreate() override;

private:
  template <class Content>
  static Content& Loaded(std::optional<Content>& content) {
    if (!content) throw Error("the board's art is used before it is set up");
    return *content;
  }

  std::map<int, ColorContent> colorDict;
  std::map<int, RuneContent> runeDict;
};
