#pragma once

#include <optional>

#include "base/Ref.h"
#include "level/LevelTypes.h"
#include "level/catalogs/ColorLibrary.h"
#include "level/catalogs/GemLibrary.h"
#include "mechanics/bubbles/BubbleSaveData.h"

class BubbleController;
struct CustomFillColorStruct;
struct GemDataSaver;

// Anything that occupies a cell and moves with the board. It is made empty and then given a kind by a loader.
class GemData : public std::enable_shared_from_this<GemData> {
public:
  GemData() = default;
  GemData(const GemData&) = delete;
  GemData& operator=(const GemData&) = delete;
  virtual ~GemData() = default;

  // A new gem, loaded: `GemData::Make(&GemData::LoadBird, color)`.
  template <class Loader, class... Args>
  static GemPtr Make(Loader loader, Args&&... args) {
    auto gem = std::make_shared<GemData>();
    std::invoke(loader, *gem, std::forward<Args>(args)...);
    return gem;
  }

  GemKindPtr libItem;  // Null after Cleanup, and for an emptied nut.
  ColorPtr color;      // Null for colourless kinds.
  bool isVertical = false;
  int blowRadius = 0;
  CellData* cell = nullptr;
  bool isFixed = false;  // It rests in its cell.
  float fallSpeed = 0;
  bool containsExtraTime = false;
  bool IsNut = false;
  int turnsTillExplosion = 0;

  Ref<BubbleController> bubbleController;
  std::optional<BubbleSaveData> bubbleSaveData;  // Waits for the gem's next look.
  bool bubbleForStart = false;                   // The level record asked for a bubble on this gem.

  // Kept for diagnosis; no rule reads them.
  bool denyScore = false, isPregenerated = true, skipNextturnsTillExplosionUpdate = false;
  int lastTransformTimeStamp = 0;

  // 0 for no kind or colour.
  int kindId() const { return libItem ? libItem->id : 0; }
  int colorId() const { return color ? color->id : 0; }
  bool isColored() const { return libItem && libItem->isColored; }
  bool isRune() const { return libItem && libItem->isGuidable; }

  void LoadSimple(ColorPtr newColor, bool withExtraTime);
  void LoadMovableGarbage();
  void LoadAntilineGarbage();
  void LoadBird(ColorPtr newColor);
  void LoadTimerBomb(ColorPtr newColor);
  void LoadClew(ColorPtr newColor);
  void LoadColorBomb();
  void LoadCoin();
  void LoadRune(GemKindPtr runeGemLibItem);
  void loadNut(int nutLibItemID);
  void LoadFromCustomFillStruct(const CustomFillColorStruct& customFillStruct);
  // These turn the gem's view into pet food, and leave its kind alone.
  GemData& LoadSphere();
  GemData& LoadCrystall();

  // Changes the kind in place. A colour bomb loses its colour, and a bomb gets radius 1.
  virtual void Transform(GemKindPtr targetLibItem, bool vertical);
  void ChangeColor(ColorPtr newColor) { color = std::move(newColor); }
  void ExtendBlowRadius() { blowRadius = 2; }
  // The cells' own `gem` is the caller's business.
  void SwapCellWith(GemData& other) { std::swap(cell, other.cell); }
  // Drops the cell, the kind and the colour.
  void Cleanup();
  void RestoreFromSave(const GemDataSaver& savedGem);

  // A hit lock keeps damage off a gem that is being resolved; a cell lock keeps it from falling.
  void AddHitLock() { ++hitLockCount; }
  void RemoveHitLock() { --hitLockCount; }
  bool isHitLocked() const { return hitLockCount > 0; }
  void AddCellLock() { ++cellLockCount; }
  void RemoveCellLock() { --cellLockCount; }
  bool isCellLocked() const { return cellLockCount > 0; }
  void AddColorLock() { ++colorLockCount; }
  void RemoveColorLock() { --colorLockCount; }
  bool isColorLocked() const { return colorLockCount > 0; }

private:
  void LoadKind(int kind, ColorPtr newColor);

  int hitLockCount = 0, colorLockCount = 0, cellLockCount = 0;
  std::shared_ptr<const GemLibrary> gemLibrary = GemLibrary::instance;
};
