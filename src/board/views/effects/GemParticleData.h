#pragma once

#include "base/Ref.h"

class Sprite;

// One shard of a broken thing: it jumps out, slows sideways, falls and fades.
class GemParticleData {
public:
  using OnDone = std::function<void(Sprite& sp, int origX, int origY, GemParticleData& shard)>;

  // Takes two draws of the level's seeded source.
  void Load(Sprite& sprite, OnDone whenDone);
  // One physics step; true on the last. A shard whose sprite has gone never finishes.
  bool Process();

private:
  Ref<Sprite> sp;
  float speedX = 0, speedY = 0, accX = 0, accY = 0, dx = 0, dy = 0;
  OnDone onDone;
  int origX = 0, origY = 0;
  int timeout = 0;  // Steps left.
};
