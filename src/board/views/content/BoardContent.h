/*
 * Groups the clip pools and prefabs that the board draws from into records for a gem, a colour,
 * the cells and the special effects. A colour's record is built from its catalog item, while those
 * of the cells and effects exist once and read what they need from the catalogs and clip sets.
 * Pools can be filled ahead and cleared again without rebuilding the record, whereas prefabs are
 * plain paths to templates and take no part in either.
 */
#pragma once

#include <map>

#include "engine/templates/Templates.h"
#include "level/LevelTypes.h"
#include "mechanics/content/ClipPools.h"

// The records of the board's content registry.

struct GemContent {
  GemContent(const Node& clips, int id);
  // Only whole gems are made ahead; the pools of front and back parts are left as they are.
  void Preload(int count) { gemHelper.Fill(count); }
  void Clear() { gemHelper.Clear(); }

  MovieClipPoolHelper gemHelper, partsFrontHelper, partsBackHelper;
};

// All that comes in one colour.
struct ColorContent {
  explicit ColorContent(const ColorLibItem& color);
  static std::string GetShellID(const CellElementLibItem& lib, const ColorLibItem& color);
  // Null when the element is not a coloured shell. The result belongs to this record, so callers
  // must not delete it.
  ShellContent* GetShell(const CellElementLibItem& lib);
  void FillShells(int count);
  void Clear();

  GemContent gem;
  ClewContent clew;
  BirdContent bird;
  TimerBombContent timerbomb;
  std::map<int, ShellContent> shellDict;  // By element id.
};

// Keeps art that does not depend on a colour. Generator, fog and fetter have fixed pools of their
// own; other shells and blocks are looked up by element.
struct CellContent {
  // Ids of the art, not of the elements.
  static constexpr int GENERATOR_ID = 10, FOG_ID = 6, FETTER_ID = 5;

  CellContent();
  static std::string GetCellID(const CellElementLibItem& lib);
  ShellContent* GetShell(const CellElementLibItem& lib);
  ShellContent* GetBlock(const CellElementLibItem& lib);
  static Node& GetFloor();
  // A rune receiver has no art of its own: it shares the floor's template, so a change to that
  // template shows in both.
  static Node& GetRuneReceiver() { return GetFloor(); }
  void Preload();
  void Clear();

  MovieClipPoolHelper gemGenerator, fogShell, fetterShell, fetterPartsFront;
  Prefab inputPortal{"SpecialTiles/portal_blue"};
  Prefab outputPortal{"SpecialTiles/portal_red"};
  Prefab outputColorConverterPortal{"SpecialTiles/portal_grey"};
  // Two maps, so that a block's id is not found by GetShell, nor a shell's by GetBlock.
  std::map<int, ShellContent> shellDict, blockDict;  // By element id.
};

struct SpecialEffectsContent {
  SpecialEffectsContent();
  void Preload();
  void Clear();

  // Looked up by path at each call, unlike the prefabs below, which are members of the record.
  static Node& extraTime() { return Templates::Get("SpecialEffects/extraTime/ExtraTime"); }
  static Node& timerBomb() { return Templates::Get("SpecialEffects/timerBomb/timerBomb"); }

  MovieClipPoolHelper boom, explosion;
  MovieClipPoolHelper bombFront, bombBoom, bombBigBoom;
  MovieClipPoolHelper lineFront, lineTransform, lineBoom1, lineOver1, lineBoom3, lineOver3;
  MovieClipPoolHelper colorBombToken, colorBombPartsFront, colorBombPartsBack, colorBombBlast;

  Prefab timerBombBoom{"Gems/TimerBoom"};
  Prefab boostGhostFireHit{"SpecialEffects/GhostFire"};
  Prefab boostMovingGemsHand{"SpecialEffects/MovindGems"};
  Prefab boostFireDrops{"SpecialEffects/FireDrops"};
  Prefab boostMagicWave{"SpecialEffects/MagicWave"};
  Prefab MagicWaveKommet{"SpecialEffects/Kommet"};
};
