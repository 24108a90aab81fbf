/*
 * Fills and empties the registry from which the board takes its art. OnCreate publishes the
 * instance and makes its node the place where pooled clips are parked, so it must run before Init
 * or Clear can park anything. Init then builds one record per colour and guidable gem, followed by
 * the shared ones.
 */
#include "board/views/content/ContentHelper.h"

#include "engine/scene/Scene.h"
#include "engine/templates/Fields.h"
#include "level/catalogs/ColorLibrary.h"
#include "level/catalogs/GemLibrary.h"

REGISTER_COMPONENT(ContentHelper);

void ContentHelper::OnCreate() {
  instance = this;
  MovieClipPoolHelper::parking = node();
  Scene::KeepAcrossLoads(node());
}

void ContentHelper::Init() {
  // On a repeated Init the old records still own pools, so their clips are parked before the
  // records are replaced below.
  Clear();
  for (const ColorPtr& color : ColorLibrary::instance->items)
    colorDict.insert_or_assign(color->id, ColorContent(*color));
  for (const int id : GemLibrary::instance->guidableGemList()) {
    runeDict.insert_or_assign(id, RuneContent(ClipSets::Gems(), GetRuneID(id)));
  }
  specialEffect.emplace();
  cellContent.emplace();
  movableGarbageContent.emplace();
  antilineGarbageContent.emplace();
}

void ContentHelper::Clear() {
  for (auto& [id, color] : colorDict) color.Clear();
  for (auto& [id, rune] : runeDict) rune.Clear();
  if (specialEffect) specialEffect->Clear();
  if (cellContent) cellContent->Clear();
  if (movableGarbageContent) movableGarbageContent->Clear();
  if (antilineGarbageContent) antilineGarbageContent->Clear();
}

// A null colour is allowed and answers null as well.
ColorContent* ContentHelper::GetColor(const ColorPtr& color) {
  const auto entry = color ? colorDict.find(color->id) : colorDict.end();
  return entry == colorDict.end() ? nullptr : &entry->second;
}

// Translates a gem's id into that of its rune art. Other gems get an empty id, but still a record
// if the library lists them.
std::string ContentHelper::GetRuneID(int id) {
  switch (id) {
    case 6: return "1";
    case 10: return "2";
    case 11: return "3";
    default: return "";
  }
}
