/*
 * Binds the pools of each kind of board piece to clips by name within a template. Most names are a
 * fixed prefix plus the piece's id, so the clips in the template must be named to match. The two
 * garbage holders use the Tiles set with a fixed clip, while the others take their set from the
 * caller.
 */
#include "mechanics/content/ClipPools.h"

#include <fmt/format.h>

#include "engine/templates/Templates.h"

const Node& ClipSets::Gems() { return Templates::Get("Gems/gems"); }
const Node& ClipSets::Tiles() { return Templates::Get("SpecialTiles/specialTiles"); }
const Node& ClipSets::Effects() { return Templates::Get("SpecialEffects/effects"); }

MovableGarbageContent::MovableGarbageContent() : movableGarbageHelper(&ClipSets::Tiles(), "shell_11") {}

AntilineGarbageContent::AntilineGarbageContent() : antilineGarbageHelper(&ClipSets::Tiles(), "shell_17") {}

RuneContent::RuneContent(const Node& clips, const std::string& id) : runeHelper(&clips, "rune_" + id) {}

ShellContent::ShellContent(const Node& clips, const std::string& id)
    : shell(&clips, "shell_" + id), partsFront(&clips, "parts_front_" + id) {}

// A pool added to this holder has to be cleared here as well.
void ShellContent::Clear() {
  shell.Clear();
  partsFront.Clear();
}

// The number is written without padding: id 3 gives "klubok_gem_3" and "klubok_blast_3".
ClewContent::ClewContent(const Node& clips, int id)
    : gemHelper(&clips, fmt::format("klubok_gem_{}", id)), blastHelper(&clips, fmt::format("klubok_blast_{}", id)) {}

void ClewContent::Clear() {
  gemHelper.Clear();
  blastHelper.Clear();
}

TimerBombContent::TimerBombContent(const Node& clips, int id) : timerbomb(&clips, fmt::format("bomb_{}", id)) {}

BirdContent::BirdContent(const Node& clips, int id)
    : bird(&clips, fmt::format("bird_{}", id)), boom(&clips, fmt::format("bird_boom_{}", id)) {}

void BirdContent::Clear() {
  bird.Clear();
  boom.Clear();
}
