#pragma once

#include <map>

#include "board/views/GemView.h"
#include "engine/templates/Templates.h"

struct QueueData;

// The board's layer of gem views: the only way in which the board shows what happens to a gem. It also draws the
// blasts, which do no damage of their own.
class GemsLayer : public Component {
public:
  using CellCallback = std::function<void(CellData*)>;
  // An entry of a special queue. An effect that is given one marks it on arrival instead of calling back.
  using QueueEntry = std::shared_ptr<QueueData>;

  static constexpr float COLOR_BLAST_TIME_PER_CELL = 0.13f;
  static constexpr float CLEW_BLAST_TIME_PER_CELL = 0.2f;

  void Fields(FieldList& fields) override;

  // The views of the gems that are on the board.
  std::map<GemPtr, Ref<GemView>> gemViews;

  // FindView answers none where ViewOf throws.
  Ref<GemView> FindView(const GemPtr& gem) const;
  GemView& ViewOf(const GemPtr& gem) const;

  // ---- Making and dropping views. Gems are taken by value, since callers pass a `cell->gem` that may change.

  void Create();
  void LoadFromSave(LevelData& level);
  void AddGem(GemPtr gem, int row, int col);
  // None for a mouse, which gets a creature instead.
  Ref<GemView> CreateGemView(GemPtr gem, int col, int row);
  void Clear();
  // Takes a gem that was filled in under a pet out of the level, with its view and its cell's view.
  void DestroyGem(GemView& view);

  // These do nothing for a gem without a view.
  void BlowGem(GemPtr gem);
  void CarryOutRune(GemPtr gem) { BlowGem(std::move(gem)); }
  void BirdFly(GemPtr gem);
  void NutFlyOutAndRemove(GemPtr gem, Action onClearCallback);
  void SilentRemoveGem(GemPtr gem);

  // ---- Looks.

  void VisibleSelection(const GemPtr& target, bool visible) { ViewOf(target).ShowSelection(visible); }
  void ShowHint(const GemPtr& gem);
  void ShowTransformation(const GemPtr& gem) { ViewOf(gem).ShowTransformation(); }
  void TransformColor(GemPtr oldGem, GemPtr newGem);

  // ---- Motion.

  void AnimateSwap(GemPtr primaryGem, GemPtr secondaryGem, Action callback, bool backMode, float timeAdjustment);
  void AnimateSwap(GemPtr primaryGem, Action callback, bool backMode, float timeAdjustment);
  void AnimateMovingGemsSwap(GemPtr primaryGem, GemPtr secondaryGem, Action callback);
  void DropDownGem(CellData* targetCell, CellCallback callback, CellData* callbackCellData);
  void DropPortalGem(CellData* sourceCell, CellData* targetCell, CellCallback colorTransformFunc, CellCallback callback,
                     CellData* callbackCellData);
  void LandGem(const GemPtr& target);
  void BounceGem(const GemPtr& target, float landSpeed);
  // `centerY` counts downwards. With no gem to move, the callback runs at once.
  void WhirlInShuffleGems(int centerX, int centerY, Action callback);
  void WhirlOutShuffleGems(int centerX, int centerY, Action callback);

  // ---- Blasts.

  void BlowLine(CellData* mainCell, bool isVertical);
  void BlowCross(CellData* mainCell);
  void BlowTripleCross(CellData* mainCell);
  void BlowBomb(CellData* mainCell);
  void BlowBigBomb(CellData* mainCell);
  void ShowColorBombBlast(CellData* startCell, CellData* targetCell, CellCallback callback, bool blastRay,
                          bool oneBlast, float speedCoef, QueueEntry data);
  void ShowClewBlast(CellData* startCell, const ColorPtr& clewColor, CellData* targetCell, CellCallback callback,
                     QueueEntry data);
  void BlowCoin(CellData* coinCell, int deltaRow, int deltaCol, int destRow, int destCol);
  // Pauses the board, and leaves it to the callback to resume it.
  void BlowTimerBomb(Action callBack, const GemPtr& gem);
  void AnimateGhostFireHit(CellData* targetCell, Action callback);

protected:
  void OnFirstFrame() override;

private:
  GemView& TakeView();
  Ref<GemView> Unlist(const GemPtr& gem);
  void Whirl(Vec2 center, bool outwards, Action callback);
  void GlintOneGem();

  Node& AddEffect(const Node& effect, Vec3 position, Vec3 scale);
  void SendTrails(std::string_view trail, CellData* mainCell, bool isVertical);

  Prefab gemViewPrefab;
  std::vector<Ref<GemView>> gemViewList;  // Every view that was ever made.
  std::size_t lastGlint = 0;
};
