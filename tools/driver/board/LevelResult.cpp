// What the level scene decided when play ended.

#include "driver/Driver.h"
#include "levelscene/LevelScene.h"

namespace {

// The show operation that the end of play called, or null while the board plays.
Json DescribeResult(Driver&) {
  if (LevelScene::resultShown.empty()) return nullptr;
  return LevelScene::resultShown;
}

const Driver::StateMember kResult{"levelResult", DescribeResult};

}  // namespace
