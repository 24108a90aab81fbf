/*
 * Shows blasts, rays, comets and hits as effects of their own beside the gems, and moves them with
 * tweens. Cells become positions through BoardSpace, and where an effect travels to a target cell
 * its time grows with the distance. Most effects are added under the layer's parent by AddEffect
 * and destroyed when their flight ends, while the clew blast borrows a clip from its colour's pool
 * and returns it. The colour bomb's ray and the clew blast tell the caller of their arrival
 * through ReportArrival.
 */
#include <cmath>

#include "app/audio/AudioManager.h"
#include "board/PlayPanel.h"
#include "board/views/BoardSpace.h"
#include "board/views/GemsLayer.h"
#include "board/views/content/ContentHelper.h"
#include "board/views/effects/Effects.h"
#include "engine/motion/Tween.h"
#include "engine/sprites/Sprite.h"
#include "level/grid/CellData.h"

namespace {

constexpr float kBlastDepth = -10;

// The rotation that points a node's x axis from one cell at another.
float Heading(const CellData* from, const CellData* to) {
  // Degrees, counted from the x axis towards y: a target to the right gives 0, one straight up in
  // y gives 90. Two equal cells give 0.
  const Vec2 way = BoardSpace::At(to) - BoardSpace::At(from);
  return glm::degrees(std::atan2(way.y, way.x));
}

// The entry takes precedence: when there is one, the callback is not run, even if it is set.
void ReportArrival(const GemsLayer::QueueEntry& data, const GemsLayer::CellCallback& callback, CellData* cell) {
  if (data) {
    data->MarkArrived();
  } else {
    Call(callback, cell);
  }
}

const SpecialEffectsContent& Effects() { return ContentHelper::instance->Effects(); }

}  // namespace

// Makes the effect a sibling of this layer's node, not a child, so `position` and `scale` are in
// the space of the layer's parent.
Node& GemsLayer::AddEffect(const Node& effect, Vec3 position, Vec3 scale) {
  Node& added = Instantiate(effect, node().parent());
  added.position = position;
  added.scale = scale;
  return added;
}

// Sends two copies of the trail in opposite directions from the cell. Each goes a fixed 500 units
// whatever the size of the board, and destroys itself on arrival.
void GemsLayer::SendTrails(std::string_view trail, CellData* mainCell, bool isVertical) {
  constexpr float kReach = 500, kDelay = 0.2f, kSeconds = 0.6f;
  const Vec3 start = BoardSpace::At(mainCell, kBlastDepth);
  for (const float sign : {1.f, -1.f}) {
    const Vec3 way = isVertical ? Vec3(0, sign, 0) : Vec3(sign, 0, 0);
    Node& fire = AddEffect(Templates::Get(trail), start, GemView::SCALE_VECTOR);
    // An upward way (0, 1) gives 0 and leaves the picture as drawn; a way to the right (1, 0)
    // gives -90, a quarter turn clockwise.
    fire.rotation = glm::degrees(std::atan2(-way.x, way.y));  // It is drawn heading up.
    auto& flight = TweenTo<PositionTween>(fire, start + way * kReach, kSeconds);
    flight.delay = kDelay;
    flight.onFinished.Add(&fire, [&fire] { Destroy(fire); });
  }
}

void GemsLayer::BlowLine(CellData* mainCell, bool isVertical) {
  AudioManager::instance->Play("destroy_1_lines");
  SendTrails("SpecialEffects/polosatic_Fire", mainCell, isVertical);
}

void GemsLayer::BlowCross(CellData* mainCell) {
  BlowLine(mainCell, false);
  BlowLine(mainCell, true);
}

// Sends the trails directly instead of through BlowLine, so its own sound is played, and only once
// for both directions.
void GemsLayer::BlowTripleCross(CellData* mainCell) {
  AudioManager::instance->Play("destroy_3_lines");
  for (const bool isVertical : {true, false}) SendTrails("SpecialEffects/polosatic_3Fire", mainCell, isVertical);
}

// The clip is a child of the gem's own view, so the cell must still hold a gem with a view; ViewOf
// throws otherwise.
void GemsLayer::BlowBomb(CellData* mainCell) { PlayOnce(ViewOf(mainCell->gem).node().Child("bomb_boom")); }
void GemsLayer::BlowBigBomb(CellData* mainCell) { PlayOnce(ViewOf(mainCell->gem).node().Child("bomb_big_boom")); }

void GemsLayer::ShowColorBombBlast(CellData* startCell, CellData* targetCell, CellCallback callback, bool blastRay,
                                   bool oneBlast, float speedCoef, QueueEntry data) {
  constexpr float kRayLength = 512, kRayThickness = 0.7f;
  // Without a ray nothing is drawn and the callback runs before this method returns. `oneBlast`
  // decides which of the two cells it is given.
  if (!blastRay) return Call(callback, oneBlast ? startCell : targetCell);
  // A ray to its own cell would have no length and no direction, so the arrival is reported at
  // once.
  if (startCell == targetCell) return ReportArrival(data, callback, targetCell);

  const float cells = CellData::GetNormalDistance(startCell, targetCell);
  // The ray starts at zero scale and is stretched to its full size by the tween below.
  Node& ray =
      AddEffect(Templates::Get("SpecialEffects/ColorBomb_Ray"), BoardSpace::At(startCell, kBlastDepth), Vec3(0));
  ray.rotation = Heading(startCell, targetCell);
  // The x scale makes the ray's 512 units span the distance: the length of the way in board units,
  // divided by the length at scale 1.
  const Vec3 fullSize{cells * BoardSpace::kCellSize / kRayLength, kRayThickness, 1};
  // Three cells at a `speedCoef` of 1 take 3 * 0.13 = 0.39 seconds, and at 2 half of that. The
  // coefficient is a divisor, so it must not be zero.
  TweenTo<ScaleTween>(ray, fullSize, cells * COLOR_BLAST_TIME_PER_CELL / speedCoef)
      .onFinished.Add(this, [=, this, &ray, data = std::move(data), callback = std::move(callback)] {
        Destroy(ray);
        AddEffect(Templates::Get("SpecialEffects/RayHit"), BoardSpace::At(targetCell, kBlastDepth), Vec3(1));
        ReportArrival(data, callback, targetCell);
      });
}

void GemsLayer::ShowClewBlast(CellData* startCell, const ColorPtr& clewColor, CellData* targetCell,
                              CellCallback callback, QueueEntry data) {
  constexpr float kDepth = -5;
  // Looks the colour up anew at each use, so that no reference into the registry is held during
  // the flight. GetColor answers null for an unknown colour, so `clewColor` must be one that the
  // catalog has.
  const auto pool = [clewColor]() -> auto& { return ContentHelper::instance->GetColor(clewColor)->clew.blastHelper; };
  const Ref<MovieClip> clip = pool().Pop();
  Node& blast = clip->node();
  // A pooled clip may come from an earlier flight, so its parent, scale, position and rotation are
  // all set before it plays.
  blast.SetParent(node().parent());
  blast.scale = GemView::SCALE_VECTOR;
  blast.position = BoardSpace::At(startCell, kDepth);
  blast.rotation = Heading(startCell, targetCell);
  clip->Play();

  const float seconds = CellData::GetNormalDistance(startCell, targetCell) * CLEW_BLAST_TIME_PER_CELL;
  TweenTo<PositionTween>(blast, BoardSpace::At(targetCell, kDepth), seconds)
      .onFinished.Add(this, [=, data = std::move(data), callback = std::move(callback)] {
        // The arrival is reported while the clip is still out of the pool, so a blast that the
        // callback starts cannot be given this same clip.
        ReportArrival(data, callback, targetCell);
        pool().Push(*clip);
      });
}

// The deltas only choose the way the comet faces, with the row taking precedence over the column.
// The path itself comes from the coin's cell and the destination.
void GemsLayer::BlowCoin(CellData* coinCell, int deltaRow, int deltaCol, int destRow, int destCol) {
  constexpr float kDepth = -9;
  Node& comet = AddEffect(*Effects().MagicWaveKommet, BoardSpace::At(coinCell, kDepth), {100, 100, 1});
  // It is drawn heading left.
  comet.rotation = deltaRow < 0 ? -90.f : deltaRow > 0 ? 90.f : deltaCol > 0 ? -180.f : 0.f;
  // Row and column steps are added, which is the true distance only along a row or a column. From
  // row 4, column 2 to row 4, column 7 makes 5 cells.
  const int cells = std::abs(destRow - coinCell->row) + std::abs(destCol - coinCell->col);
  // Despite its name the constant is a time per cell: a larger value makes the comet slower.
  const float seconds = static_cast<float>(cells) * PlayPanel::COIN_HIT_WAVE_SPEED;
  TweenTo<PositionTween>(comet, BoardSpace::At(destRow, destCol, kDepth), seconds).onFinished.Add(&comet, [&comet] {
    // The hit takes its place from the comet, so it must be shown before the comet is destroyed.
    ShowEffect("SpecialEffects/RayHit", comet);
    Destroy(comet);
  });
}

// The gem must still have both a view and a cell, since one is asked for the bomb's picture to
// hide and the other for the place of the explosion.
void GemsLayer::BlowTimerBomb(Action callBack, const GemPtr& gem) {
  constexpr float kSeconds = 1.25f;
  ViewOf(gem).node().Child("timer_bomb").SetActive(false);
  AddEffect(*Effects().timerBombBoom, BoardSpace::At(gem->cell, kBlastDepth), {100, 100, 0});
  PlayPanel::instance->Pause();
  After(kSeconds, std::move(callBack));
}

void GemsLayer::AnimateGhostFireHit(CellData* targetCell, Action callback) {
  constexpr float kSeconds = 0.5f;
  constexpr Vec3 kAboveCell{0, 15, -100};
  const Ref<Node> fire = AddEffect(*Effects().boostGhostFireHit, BoardSpace::At(targetCell) + kAboveCell, {50, 50, 1});
  fire->FindBelow<Sprite>()->depth = 1;
  // The fire is removed before the callback runs, half a second after the hit began.
  After(kSeconds, [=] {
    Destroy(fire);
    Call(callback);
  });
}
