#pragma once

#include <memory>
#include <vector>

// The level model's types by name, for headers that only pass them on.

struct BaseLevelCondition;
struct BoostLibItem;
struct CellElementLibItem;
struct ColorLibItem;
struct GemLibItem;
struct LevelLibItem;
struct ZoneLibItem;
class CellData;
class CellListData;
class GemData;
class GemListData;
class LevelData;
struct LevelDataSaver;

// Records are shared because they outlive a catalog update. Compare them by id.
using BoostPtr = std::shared_ptr<const BoostLibItem>;
using ColorPtr = std::shared_ptr<const ColorLibItem>;
using ConditionPtr = std::shared_ptr<const BaseLevelCondition>;
using ElementPtr = std::shared_ptr<const CellElementLibItem>;
using GemKindPtr = std::shared_ptr<const GemLibItem>;
using LevelPtr = std::shared_ptr<const LevelLibItem>;
using ZonePtr = std::shared_ptr<const ZoneLibItem>;

// Gems are shared because queues and views still use them after they have left the board.
using GemPtr = std::shared_ptr<GemData>;
using GemList = std::vector<GemPtr>;

// A cell keeps its address for the whole level.
using CellList = std::vector<CellData*>;
using CellMatrix = std::vector<CellList>;
