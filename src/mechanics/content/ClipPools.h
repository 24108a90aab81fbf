#pragma once

#include "app/clips/MovieClipController.h"

// The holders of the clip pools of the board's pieces. `Clear` parks every clip that a holder's pools have made.

struct MovableGarbageContent {
  MovableGarbageContent();
  void Clear() { movableGarbageHelper.Clear(); }

  MovieClipPoolHelper movableGarbageHelper;
};

struct AntilineGarbageContent {
  AntilineGarbageContent();
  void Clear() { antilineGarbageHelper.Clear(); }

  MovieClipPoolHelper antilineGarbageHelper;
};

struct RuneContent {
  RuneContent(const Node& clips, const std::string& id);
  void Clear() { runeHelper.Clear(); }

  MovieClipPoolHelper runeHelper;
};

struct ShellContent {
  ShellContent(const Node& clips, const std::string& id);
  void Clear();

  MovieClipPoolHelper shell, partsFront;
};

struct ClewContent {
  ClewContent(const Node& clips, int id);
  void Clear();

  MovieClipPoolHelper gemHelper, blastHelper;
};

struct TimerBombContent {
  TimerBombContent(const Node& clips, int id);
  void Clear() { timerbomb.Clear(); }

  MovieClipPoolHelper timerbomb;
};

struct BirdContent {
  BirdContent(const Node& clips, int id);
  void Clear();

  MovieClipPoolHelper bird, boom;
};

// The templates that hold the clips.
namespace ClipSets {

const Node& Gems();
const Node& Tiles();
const Node& Effects();

}  // namespace ClipSets
