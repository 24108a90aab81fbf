/*
 * Gives an empty gem its kind, colour and special settings, changes the kind later, and restores
 * or clears the gem. Most loaders go through LoadKind, which looks the kind up by id in the gem
 * catalog. Each gem takes hold of that catalog when it is constructed, so the catalog must be
 * loaded before the first gem is made. Nothing here touches a cell's own `gem` or the counters of
 * GemListData.
 */
#include "level/gems/GemData.h"

#include "app/util/QVExtension.h"
#include "level/LevelDataSaver.h"
#include "level/Surroundings.h"
#include "level/records/CellRecords.h"
#include "mechanics/nuts/NutManager.h"

void GemData::LoadKind(int kind, ColorPtr newColor) {
  libItem = gemLibrary->GetItem(kind);
  color = std::move(newColor);
}

void GemData::LoadSimple(ColorPtr newColor, bool withExtraTime) {
  LoadKind(GemLibrary::ID_SIMPLE, std::move(newColor));
  containsExtraTime = withExtraTime;
}

void GemData::LoadMovableGarbage() { LoadKind(GemLibrary::ID_MOVABLE_GARBAGE, nullptr); }
void GemData::LoadAntilineGarbage() { LoadKind(GemLibrary::ID_ANTILINE_GARBAGE, nullptr); }
void GemData::LoadBird(ColorPtr newColor) { LoadKind(GemLibrary::ID_BIRD, std::move(newColor)); }
void GemData::LoadTimerBomb(ColorPtr newColor) { LoadKind(GemLibrary::ID_TIMER_BOMB, std::move(newColor)); }
void GemData::LoadClew(ColorPtr newColor) { LoadKind(GemLibrary::ID_CLEW, std::move(newColor)); }
// This loader and the next two set only the kind and leave the colour as it was, which is null on
// a new gem.
void GemData::LoadColorBomb() { libItem = gemLibrary->colorBombItem(); }
void GemData::LoadCoin() { libItem = gemLibrary->coinItem(); }
void GemData::LoadRune(GemKindPtr runeGemLibItem) { libItem = std::move(runeGemLibItem); }

void GemData::loadNut(int nutLibItemID) {
  LoadKind(nutLibItemID, NutManager::Instance().GetVirtulColorForNut(nutLibItemID));
  IsNut = true;
}

void GemData::LoadFromCustomFillStruct(const CustomFillColorStruct& customFillStruct) {
  // A bubble in the record is not a kind for the gem itself: id 23 loads a simple gem and sets
  // this flag. Id 0 loads a simple gem without it.
  bubbleForStart = customFillStruct.gem == GemLibrary::ID_BUBBLE;
  libItem =
      gemLibrary->GetItem(customFillStruct.gem == 0 || bubbleForStart ? GemLibrary::ID_SIMPLE : customFillStruct.gem);
  // isColored() reads the kind, so `libItem` has to be set before this line.
  if (isColored()) color = ColorLibrary::instance->GetItem(customFillStruct.color);
  if (customFillStruct.isLine()) isVertical = customFillStruct.isVerticalLine;
  if (customFillStruct.isBomb()) blowRadius = 1;
}

GemData& GemData::LoadSphere() {
  // shared_from_this needs a gem that a shared_ptr already owns, as Make ensures; on any other gem
  // it throws.
  Surroundings::ShowAsSphere(shared_from_this());
  return *this;
}

GemData& GemData::LoadCrystall() {
  Surroundings::ShowAsCrystal(shared_from_this());
  return *this;
}

void GemData::Transform(GemKindPtr targetLibItem, bool vertical) {
  lastTransformTimeStamp = QVExtension::GetTimestamp();
  libItem = std::move(targetLibItem);
  isVertical = vertical;
  // The tests read the field, because the parameter has been moved from by now. Kinds other than
  // the bomb keep the old blow radius.
  if (GemLibrary::IsColorBombItem(libItem)) color = nullptr;
  if (GemLibrary::IsBombItem(libItem)) blowRadius = 1;
}

void GemData::Cleanup() {
  cell = nullptr;
  libItem = nullptr;
  color = nullptr;
}

void GemData::RestoreFromSave(const GemDataSaver& savedGem) {
  libItem = savedGem.libItem;
  // This links the gem to its cell one way only; GemListData::SetGemToCell makes the cell point
  // back.
  cell = savedGem.cell;
  color = savedGem.color;
  isVertical = savedGem.isVertical;
  blowRadius = savedGem.blowRadius;
  turnsTillExplosion = savedGem.turnsTillExplosion;
  bubbleSaveData = savedGem.bubbleSaveData;
}
