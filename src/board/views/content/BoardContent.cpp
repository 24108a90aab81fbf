/*
 * Sets up the pools of clips from which the board's gems, shells, blocks and effects are drawn. A
 * pool is named by a set of clips and a clip name, often built from an id, as in "gem_3". Elements
 * and their art are numbered differently, so GetCellID and GetShellID translate between them,
 * while the maps stay keyed by element id. Constructors only name the art; Preload and FillShells
 * make clips ahead, and Clear empties the pools but keeps the records.
 */
#include "board/views/content/BoardContent.h"

#include <fmt/format.h>

#include "level/catalogs/CellElementLibrary.h"
#include "level/catalogs/ColorLibrary.h"

namespace {

using Shells = std::map<int, ShellContent>;

// Null for an element that was never added. The pointer leads into the map itself and stays good
// while the entry exists, even if its content is reassigned.
ShellContent* FindIn(Shells& shells, const CellElementLibItem& lib) {
  const auto entry = shells.find(lib.id);
  return entry == shells.end() ? nullptr : &entry->second;
}

// An element without art is added too, under an empty art id, so finding a record does not prove
// that there is something to show. When an id occurs twice, the later element replaces the earlier
// one.
void AddTo(Shells& shells, const std::vector<ElementPtr>& elements) {
  for (const ElementPtr& lib : elements) {
    shells.insert_or_assign(lib->id, ShellContent(ClipSets::Tiles(), CellContent::GetCellID(*lib)));
  }
}

// Makes only the front parts ahead, `count` of them for each shell in the map, not `count` in
// total.
void FillParts(Shells& shells, int count) {
  for (auto& [id, shell] : shells) shell.partsFront.Fill(count);
}

void ClearAll(Shells& shells) {
  for (auto& [id, shell] : shells) shell.Clear();
}

}  // namespace

GemContent::GemContent(const Node& clips, int id)
    : gemHelper(&clips, fmt::format("gem_{}", id)),
      partsFrontHelper(&clips, fmt::format("parts_front_{}", id)),
      partsBackHelper(&clips, fmt::format("parts_back_{}", id)) {}

ColorContent::ColorContent(const ColorLibItem& color)
    : gem(ClipSets::Gems(), color.id),
      clew(ClipSets::Gems(), color.id),
      bird(ClipSets::Gems(), color.id),
      timerbomb(ClipSets::Gems(), color.id) {
  // Every colour gets a record of its own for each coloured shell, so one element id leads to
  // different art in different colours.
  for (const ElementPtr& lib : CellElementLibrary::instance->colorShellItems()) {
    shellDict.insert_or_assign(lib->id, ShellContent(ClipSets::Tiles(), GetShellID(*lib, color)));
  }
}

// Two consecutive art ids belong to each colour: colour 1 gives 18 and 19 for elements 16 and 17,
// colour 2 gives 20 and 21, and colour 6 ends at 28 and 29. Thus no two pairs collide. Other
// colours or elements get an empty id.
std::string ColorContent::GetShellID(const CellElementLibItem& lib, const ColorLibItem& color) {
  const bool hasArt = color.id >= 1 && color.id <= 6 && (lib.id == 16 || lib.id == 17);
  return hasArt ? std::to_string(2 * color.id + lib.id) : "";
}

ShellContent* ColorContent::GetShell(const CellElementLibItem& lib) { return FindIn(shellDict, lib); }
void ColorContent::FillShells(int count) { FillParts(shellDict, count); }

void ColorContent::Clear() {
  gem.Clear();
  clew.Clear();
  bird.Clear();
  timerbomb.Clear();
  ClearAll(shellDict);
}

// The three art ids used here are also the ones that GetCellID gives for elements 6, 9 and 3.
CellContent::CellContent()
    : gemGenerator(&ClipSets::Tiles(), fmt::format("shell_{}", GENERATOR_ID)),
      fogShell(&ClipSets::Tiles(), fmt::format("shell_{}", FOG_ID)),
      fetterShell(&ClipSets::Tiles(), fmt::format("shell_{}", FETTER_ID)),
      fetterPartsFront(&ClipSets::Tiles(), fmt::format("parts_front_{}", FETTER_ID)) {
  const CellElementLibrary& elements = *CellElementLibrary::instance;
  AddTo(shellDict, elements.shellItems());
  // Pearl shells share the map with plain ones, so GetShell finds both. Blocks are kept apart and
  // need GetBlock.
  AddTo(shellDict, elements.shellPearlItems());
  AddTo(blockDict, elements.blockItems());
}

// The two numberings agree for some ids only: element 4 has art 4, but element 3 has art 5 and
// element 7 has art 3. An element missing from the table, such as 5, gets an empty id.
std::string CellContent::GetCellID(const CellElementLibItem& lib) {
  static const std::map<int, int> kArtIds{{1, 1}, {2, 2},  {3, 5},  {4, 4},   {6, 10}, {7, 3},
                                          {9, 6}, {10, 7}, {11, 8}, {12, 12}, {14, 13}};
  return kArtIds.contains(lib.id) ? std::to_string(kArtIds.at(lib.id)) : "";
}

ShellContent* CellContent::GetShell(const CellElementLibItem& lib) { return FindIn(shellDict, lib); }
ShellContent* CellContent::GetBlock(const CellElementLibItem& lib) { return FindIn(blockDict, lib); }
Node& CellContent::GetFloor() { return Templates::Get("CellElements/special_tile/special_tile"); }

// The counts are for each pool, so the cost grows with the number of shells and blocks in the
// catalog.
void CellContent::Preload() {
  fetterPartsFront.Fill(20);
  FillParts(shellDict, 30);
  FillParts(blockDict, 30);
}

void CellContent::Clear() {
  for (MovieClipPoolHelper* pool : {&gemGenerator, &fogShell, &fetterShell, &fetterPartsFront}) pool->Clear();
  ClearAll(shellDict);
  ClearAll(blockDict);
}

// Pools come from two sets, Gems and Effects, and a clip is named within its set, so a name must
// be changed together with the art.
SpecialEffectsContent::SpecialEffectsContent()
    : boom(&ClipSets::Gems(), "boom"),
      explosion(&ClipSets::Gems(), "explosion"),
      bombFront(&ClipSets::Effects(), "bomb_front"),
      bombBoom(&ClipSets::Effects(), "bomb_boom"),
      bombBigBoom(&ClipSets::Effects(), "bomb_big_boom"),
      lineFront(&ClipSets::Effects(), "polosatik_front"),
      lineTransform(&ClipSets::Effects(), "polosatik_transform"),
      lineBoom1(&ClipSets::Effects(), "polosatik_boom1"),
      lineOver1(&ClipSets::Effects(), "polosatik_over1"),
      lineBoom3(&ClipSets::Effects(), "polosatik_boom3"),
      lineOver3(&ClipSets::Effects(), "polosatik_over3"),
      colorBombToken(&ClipSets::Gems(), "token_gem"),
      colorBombPartsFront(&ClipSets::Gems(), "token_parts_front"),
      colorBombPartsBack(&ClipSets::Gems(), "token_parts_back"),
      colorBombBlast(&ClipSets::Gems(), "token_blast") {}

// Each number applies to every pool in its loop. The front and transform clips of lines and the
// parts of the colour bomb are not made ahead.
void SpecialEffectsContent::Preload() {
  for (MovieClipPoolHelper* pool : {&boom, &colorBombBlast}) pool->Fill(50);
  explosion.Fill(10);
  for (MovieClipPoolHelper* pool : {&bombFront, &bombBoom, &lineOver1, &lineBoom1, &colorBombToken}) pool->Fill(5);
  bombBigBoom.Fill(3);
  for (MovieClipPoolHelper* pool : {&lineOver3, &lineBoom3}) pool->Fill(1);
}

void SpecialEffectsContent::Clear() {
  // The list is kept by hand and names every pool of the struct. A pool that is added to the
  // struct must be added here too, or its clips are not parked.
  for (MovieClipPoolHelper* pool :
       {&boom, &explosion, &bombFront, &bombBoom, &bombBigBoom, &lineFront, &lineTransform, &lineBoom1, &lineOver1,
        &lineBoom3, &lineOver3, &colorBombToken, &colorBombPartsFront, &colorBombPartsBack, &colorBombBlast}) {
    pool->Clear();
  }
}
